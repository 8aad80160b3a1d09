#pragma once
// Places shared by the garage and its pages.

#include <algorithm>

#include "engine/core/Director.h"

namespace screens {

inline constexpr float kGarageGridDrop = 36;
// Room kept between a page arrow's centre and the screen's side.
inline constexpr float kArrowEdgeRoom = 16;

// The centre of the icon grid and of its frame.
inline engine::Vec2 garageGridCentre() {
    engine::Size win = engine::Director::get()->getWinSize();
    return {win.width / 2, win.height / 2 - kGarageGridDrop};
}

// The arrows stand `wanted` from the middle, closer on narrow screens so
// that they stay on screen at 4:3.
inline float fittedArrowDistance(float wanted) {
    engine::Director* director = engine::Director::get();
    float half = (director->getScreenRight() - director->getScreenLeft()) / 2;
    return std::min(wanted, half - kArrowEdgeRoom);
}

}  // namespace screens
