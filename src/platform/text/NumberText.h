#pragma once
// Numbers to and from text in the C locale, whatever the process locale is, so
// that saved documents and level strings read the same everywhere.

#include <string>
#include <string_view>

namespace platform {

// printf's "%g": six significant digits, exponent form for very small and large values.
std::string formatG(double value);

// The leading number of the text, like strtod/strtol: leading white space and
// one sign are allowed, the rest after the number is ignored; 0 when no number.
double parseDouble(std::string_view text);
long parseLong(std::string_view text);

// A flag in key and value texts: true for any non-empty text but "0" and "false".
bool parseFlag(std::string_view text);

}  // namespace platform
