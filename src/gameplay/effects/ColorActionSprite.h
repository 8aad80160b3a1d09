#pragma once
// The display state of one colour channel, never drawn: its base colour and
// opacity as the fade or the copy left them, and the active colour after
// pulses and copies, which objects read.

#include "engine/base/Types.h"

namespace gameplay {

inline constexpr int kFullOpacity = 255;

struct ColorActionSprite {
    int channel = 0;
    engine::Color3B color = engine::colors::kWhite;
    int opacity = kFullOpacity;  // 0-255
    engine::Color3B activeColor = engine::colors::kWhite;
    engine::Color3B queuedColorChange = engine::colors::kWhite;
};

}  // namespace gameplay
