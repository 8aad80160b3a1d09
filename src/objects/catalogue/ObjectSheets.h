#pragma once
// The sprite sheets that hold the level objects' frames: the game sheets, the
// second batch's sheet, the glows and the fires. The loading screen, the
// editor's palette and the tools that draw objects load them through here.

#include <span>
#include <string_view>

namespace objects {

std::span<const std::string_view> objectSheets();

// Loads every object sheet at the director's content scale; false when one
// is missing (the frame cache records which).
bool loadObjectSheets();

}  // namespace objects
