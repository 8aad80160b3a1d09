#pragma once
// Percent-decoding of texts that arrive URL-encoded.

#include <string>
#include <string_view>

namespace platform {

// The byte named by two hexadecimal digits; false when either is not one.
bool hexToChar(char high, char low, char& out);
// "%" with two hexadecimal digits becomes that byte; everything else, "+"
// included, is copied as it is.
std::string urlDecode(std::string_view text);

}  // namespace platform
