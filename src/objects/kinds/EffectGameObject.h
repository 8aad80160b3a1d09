#pragma once
// The game object of every trigger: an invisible marker that, when the play
// layer activates it, changes a colour channel, the enter effect, the ghost
// trail, or moves, pulses, fades, toggles or spawns a group.

#include <vector>

#include "objects/core/GameObject.h"
#include "platform/toolbox/HSVValue.h"

namespace objects {

// What a trigger does when it fires; saved after the base keys.
struct TriggerSettings {
    engine::Color3B tintColor = engine::colors::kWhite;
    float effectDuration = 0.5f;
    float targetOpacity = 1;
    int targetID = 0;
    bool tintGround = false;
    bool copyPlayerColor1 = false, copyPlayerColor2 = false;
    bool customColorBlend = false;
    engine::Vec2 moveCommandPos;
    int moveCommandEasing = 0;
    bool moveLockX = false, moveLockY = false;
    float fadeInTime = 0, holdTime = 0, fadeOutTime = 0;
    int pulseMode = 0;
    int pulseTargetType = 0;
    platform::HSVValue hsvValue;
    int copyColorIdx = 0;
    bool copyOpacity = false;
    bool groupMainOnly = false, groupSecondaryOnly = false;
    bool enableGroup = false;
    float spawnDelay = 0;
};

// Working values the layers keep on a trigger while running or pre-computing; never saved.
struct TriggerWork {
    float effectSpawnPos = 0;
    int effectOrder = 0;
    class EffectGameObject* nextObject = nullptr;  // not owned
    engine::Color3B fromColor, toColor;
    float fromOpacity = 0, toOpacity = 0;
    float startTime = 0;
    bool wasProcessed = false;
};

class EffectGameObject : public GameObject {
  public:
    static EffectGameObject* create(std::string_view frame);
    bool init(std::string_view frame);

    void customSetup() override;
    void customObjectSetup(const ObjectKeys& keys) override;
    void writeSaveString(fmt::memory_buffer& out) override;
    void triggerObject() override;
    float spawnXPosition() override;

    TriggerSettings& settings() { return settings_; }
    const TriggerSettings& settings() const { return settings_; }
    TriggerWork& work() { return work_; }
    const TriggerWork& work() const { return work_; }

    int getTargetID() const { return settings_.targetID; }
    void setTargetID(int id) { settings_.targetID = id; }
    bool getCustomColorBlend() const { return settings_.customColorBlend; }
    void setCustomColorBlend(bool b) { settings_.customColorBlend = b; }
    int getCustomColorIdx() const { return colors().customColorIdx; }
    void setCustomColorIdx(int c) { colors().customColorIdx = c; }
    // The channel a colour trigger drives.
    int getTargetColorIndex() const;
    // A channel a colour trigger changes, with the blending and opacity it gives it.
    struct ColorTarget {
        int channel;
        bool blend;
        float opacity;
    };
    // The channels a colour trigger changes when it fires: the background
    // trigger may tint the ground too.
    std::vector<ColorTarget> colorTargets() const;
    // A toggle trigger tints its marker by the state it sets.
    void updateSpecialColor();

  protected:
    // Reads the touch and spawn keys every trigger has.
    void readActivationKeys(const ObjectKeys& keys);
    void writeActivationKeys(fmt::memory_buffer& out);

  private:
    TriggerSettings settings_;
    TriggerWork work_;
};

}  // namespace objects
