#pragma once
// The text forms of points ("{x,y}") and rects ("{{x,y},{w,h}}") that saved
// documents and resource lists store, and the small parsers behind them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace platform {

std::string stringFromVec2(engine::Vec2 point);
std::string stringFromRect(const engine::Rect& rect);

// Each reader leaves its output alone and returns false when the text does not parse.
bool vec2FromString(std::string_view text, engine::Vec2& point);
bool rectFromString(std::string_view text, engine::Rect& rect);

// The text without any white-space character.
std::string cleanStringWhiteSpace(std::string_view text);
// Cuts at every occurrence of the separator, keeping empty pieces (a last one too).
std::vector<std::string> split(std::string_view text, std::string_view separator);
// "{a,b}" into its two non-empty pieces; false for any other shape.
bool splitWithForm(std::string_view text, std::vector<std::string>& pieces);

}  // namespace platform
