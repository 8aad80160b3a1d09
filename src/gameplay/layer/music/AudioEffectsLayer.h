#pragma once
// The music level of an official song, made from the song's beat markers
// ("time~weight~time~weight..."): at each marker the level jumps up by an
// amount that depends on the weight, then decays back to 0.1. The play layer
// advances it once a frame and reads its audio scale; custom songs use live
// metering instead.

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionTween.h"
#include "engine/render/LayerColor.h"

namespace gameplay {

class AudioEffectsLayer : public engine::LayerColor, public engine::ActionTweenDelegate {
  public:
    static constexpr float kRestScale = 0.1f;
    static constexpr float kMaxScale = 1.1f;
    static constexpr float kRiseSeconds = 0.05f, kFallSeconds = 0.2f;
    static constexpr int kBeatTag = 0;

    static AudioEffectsLayer* create(std::string_view markers);
    using engine::LayerColor::init;
    bool init(std::string_view markers);

    // A restart: every marker is pending again from time 0.
    void resetAudioVars();
    // Time passes; at most one due marker fires.
    void audioStep(float dt);
    void triggerEffect(float weight);
    void goingDown() { goingDown_ = true; }
    void updateTweenAction(float value, const std::string& key) override;
    float getAudioScale() const { return audioScale_; }
    // In practice mode the markers pass without beats.
    void setPracticeMode(bool on) { practice_ = on; }
    std::size_t pendingCount() const { return pending_.size() - next_; }

    // Where the markers stand, by value; a beat's rise and fall running at the
    // time does not come back (the scale stays where it was).
    struct Snapshot {
        std::size_t next = 0;
        float elapsed = 0, lastPeak = 0, audioScale = kRestScale;
        bool goingDown = false;
    };
    Snapshot snapshot() const { return {next_, elapsed_, lastPeak_, audioScale_, goingDown_}; }
    void restore(const Snapshot& s);

  private:
    std::vector<std::string> markers_;
    std::vector<std::string> pending_;
    std::size_t next_ = 0;
    float elapsed_ = 0;
    float lastPeak_ = 0;
    bool goingDown_ = false;
    float audioScale_ = kRestScale;
    bool practice_ = false;
};

}  // namespace gameplay
