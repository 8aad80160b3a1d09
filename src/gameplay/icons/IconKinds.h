#pragma once
// The icon kinds as data: the frame prefix of each kind, its highest id and
// how the icon picture sits when shown on its own. The player vehicle and
// the stand-alone icon both read it.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/base/Types.h"

namespace gameplay {

enum class IconKind : int { Cube = 0, Ship = 1, Ball = 2, Ufo = 3, Wave = 4, Robot = 5 };

struct IconKindInfo {
    const char* prefix;
    int count;  // ids run from 1 to count
    float scale;
    engine::Vec2 offset;
};

inline constexpr std::array<IconKindInfo, 6> kIconKinds{{
    {"player", 64, 1.0f, {0, 0}},
    {"ship", 25, 1.0f, {0, 0}},
    {"player_ball", 18, 0.88f, {0, 0}},
    {"bird", 18, 1.0f, {0, -7}},
    {"dart", 13, 1.0f, {0, 0}},
    {"robot", 6, 1.0f, {0, 0}},
}};

// Any value outside the table counts as a cube.
inline IconKind iconKindFromInt(int kind) {
    return kind >= 0 && kind < static_cast<int>(kIconKinds.size()) ? static_cast<IconKind>(kind)
                                                                   : IconKind::Cube;
}
inline const IconKindInfo& iconKindInfo(IconKind kind) {
    return kIconKinds[static_cast<std::size_t>(kind)];
}

// "<prefix>_<id>_<layer>001.png" with the id in two digits; layer "" for the
// main picture, "2_" for the second colour, "3_" for the dome, "glow_".
inline std::string iconFrame(const char* prefix, int id, const char* layer = "") {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s_%02d_%s001.png", prefix, id, layer);
    return buffer;
}

inline constexpr int kMaxRobotId = 6;
inline int clampIconId(int id, int low, int high) {
    return std::clamp(id, low, high);
}

}  // namespace gameplay
