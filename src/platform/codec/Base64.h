#pragma once
// Base64 with the standard or the URL-safe alphabet, padded with "=".

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Base64Alphabet {
    Standard,  // "+" and "/"
    UrlSafe,   // "-" and "_"
};

std::string base64Encode(std::string_view bytes, Base64Alphabet alphabet);
// Skips characters outside the alphabet and stops at the first "="; an
// incomplete last group without "=" is dropped. Null when a single character
// stands before the "=" (not even one byte's worth of bits).
std::optional<std::string> base64Decode(std::string_view text, Base64Alphabet alphabet);

// The URL-safe forms; "" stays "" and a failed decode gives "".
std::string base64URLEncode(std::string_view bytes);
std::string base64URLDecode(std::string_view text);

}  // namespace platform
