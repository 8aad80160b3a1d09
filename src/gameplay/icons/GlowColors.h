#pragma once
// The glow rules of the player's two colours: a black colour lends its place
// to the other, and two black colours glow white.

#include "engine/base/Types.h"

namespace gameplay {

inline constexpr engine::Color3B kGlowWhite{255, 255, 255};

inline bool isBlack(engine::Color3B c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// The main colour unless it is black; then the second; then white.
inline engine::Color3B mainGlowColor(engine::Color3B main, engine::Color3B second) {
    if (!isBlack(main)) return main;
    return isBlack(second) ? kGlowWhite : second;
}

// The second colour unless it is black; then the main; then white.
inline engine::Color3B secondGlowColor(engine::Color3B main, engine::Color3B second) {
    return mainGlowColor(second, main);
}

}  // namespace gameplay
