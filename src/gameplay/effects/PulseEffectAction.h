#pragma once
// One running pulse: a rise, hold and fall of strength that tints a channel
// or a group toward a fixed colour or an HSV-shifted colour.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "platform/toolbox/HSVValue.h"

namespace gameplay {

enum class PulseEffectType : int { Hsv = 1, Color = 2 };

struct PulseEffectAction {
    float fadeIn = 0;
    float hold = 0;
    float fadeOut = 0;
    float elapsed = 0;
    int target = 0;  // channel id, or group id for a group pulse
    float strength = 0;
    engine::Color3B targetColor = engine::colors::kWhite;
    int type = 0;  // a PulseEffectType
    platform::HSVValue hsv;
    int copyColorIndex = 0;  // channel an HSV pulse shifts; 0: the pulsed colour itself
    bool mainOnly = false;
    bool secondaryOnly = false;

    static PulseEffectAction create(float fadeIn, float hold, float fadeOut, int target, int type,
                                    engine::Color3B color, platform::HSVValue hsv, int copyColorIndex,
                                    bool mainOnly, bool secondaryOnly);

    static float valueForDelta(float t, float fadeIn, float hold, float fadeOut);
    void step(float dt);
    bool isFinished() const { return elapsed >= fadeIn + hold + fadeOut; }
    // Whether a group pulse reaches the main (true) or the detail colour of an object.
    bool appliesTo(bool mainPart) const;

    std::string getSaveString() const;
    static std::optional<PulseEffectAction> createFromString(std::string_view text);
};

}  // namespace gameplay
