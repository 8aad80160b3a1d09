#pragma once
// The settings that head every level string: how play starts (vehicle,
// speed, mini size, dual mode, flipped gravity), the two-player flag, the
// song offset and fades, the background, ground, ground-line and font art,
// the song's guideline string, the editor's last colour page and the level's
// colour channels. Its text form, the level header, is the first element of
// a level string; a start position writes the same header in its limited
// form (start keys only).
//
// Headers come from other players' levels, so reading never fails: what
// does not parse reads as 0 and channel entries that do not fit the channel
// tables are left out.

#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"
#include "state/seams/LevelColorChannels.h"

namespace state {

class ZVGameLevel;

// The vehicle a level starts in; any other stored value plays as the cube.
enum class StartMode : int { Cube = 0, Ship = 1, Ball = 2, Bird = 3, Dart = 4, Robot = 5 };

class LevelSettingsObject : public engine::Node {
  public:
    // Defaults, with the background, ground, second ground and line channels.
    static LevelSettingsObject* create();
    static LevelSettingsObject* objectFromString(std::string_view header);
    // Null gives the defaults of `create`.
    static LevelSettingsObject* objectFromDict(const engine::Dictionary* dict);

    bool init() override;
    std::string getSaveString() const;
    // The oldest header form: channel colours as separate integer keys.
    void setupColorsFromLegacyMode(const engine::Dictionary* dict);
    // Moves the running song to the offset when the offset is positive.
    void offsetMusic() const;

    LevelColorChannels* getColorManager() const { return colorManager_.get(); }
    void setColorManager(LevelColorChannels* manager) { colorManager_ = manager; }
    ZVGameLevel* getLevel() const { return level_.get(); }
    // Not retained; reads null once the level is gone.
    void setLevel(ZVGameLevel* level);

  private:
    void readColors(const engine::Dictionary* dict);
    void readChannelStrings(const engine::Dictionary* dict);

    engine::Ref<LevelColorChannels> colorManager_;
    engine::Weak<ZVGameLevel> level_;
    ZV_PROPERTY(int, StartMode, startMode_) = 0;
    ZV_PROPERTY(int, StartSpeed, startSpeed_) = 0;
    ZV_PROPERTY(bool, StartMiniMode, startMiniMode_) = false;
    ZV_PROPERTY(bool, StartDualMode, startDualMode_) = false;
    ZV_PROPERTY(bool, TwoPlayerMode, twoPlayerMode_) = false;
    ZV_PROPERTY(float, SongOffset, songOffset_) = 0;
    ZV_PROPERTY(bool, FadeIn, fadeIn_) = false;
    ZV_PROPERTY(bool, FadeOut, fadeOut_) = false;
    ZV_PROPERTY(int, BGIdx, bgIdx_) = 0;
    ZV_PROPERTY(int, GIdx, gIdx_) = 0;
    ZV_PROPERTY(int, FontIdx, fontIdx_) = 0;
    ZV_PROPERTY(bool, IsLimited, isLimited_) = false;
    ZV_PROPERTY(bool, GravityFlipped, gravityFlipped_) = false;
    // The guideline string: marker times and kinds joined by "~".
    ZV_PROPERTY(std::string, SongString, songString_);
    ZV_PROPERTY(bool, SongChanged, songChanged_) = false;
    ZV_PROPERTY(int, LastColorPage, lastColorPage_) = 0;
    ZV_PROPERTY(int, GLineIdx, gLineIdx_) = 0;
};

}  // namespace state
