#pragma once
// Cutting key and value texts and lists into pieces.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Containers.h"

namespace platform {

// Cuts at every character that occurs in `separators`. Empty pieces between
// separators are kept; an empty last piece (after a trailing separator, or
// of an empty text) is not.
std::vector<std::string> splitAtCharacters(std::string_view text, std::string_view separators);
// The same pieces as engine strings, autoreleased.
engine::Array* splitToStringArray(std::string_view text, std::string_view separators);

}  // namespace platform
