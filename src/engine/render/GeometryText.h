#pragma once
// The text forms of points, sizes and rectangles in property lists:
// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", read in the C locale.

#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// Every number in the text, in order (signs, decimals and exponents allowed).
std::vector<float> numbersIn(std::string_view text);
Vec2 pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
