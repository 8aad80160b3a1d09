#pragma once
// Percent-encoding of values placed into a URL.

#include <string>
#include <string_view>

namespace platform {

// Every byte but the unreserved letters, digits and "-._~" (and those in
// `keep`) becomes "%" and two upper-case hexadecimal digits.
std::string percentEncode(std::string_view text, std::string_view keep = {});

}  // namespace platform
