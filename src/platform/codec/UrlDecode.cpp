/*
 * Decodes percent escapes in one pass from left to right; a malformed or cut-off escape is no
 * error and stays in the text.
 */
#include "platform/codec/UrlDecode.h"

namespace platform {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool hexToChar(char high, char low, char& out) {
    int h = hexValue(high), l = hexValue(low);
    if (h < 0 || l < 0) return false;
    out = static_cast<char>(h << 4 | l);
    return true;
}

std::string urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char byte;
        // The length test comes first, so a "%4" at the end is copied without reading past it.
        if (text[i] == '%' && i + 2 < text.size() && hexToChar(text[i + 1], text[i + 2], byte)) {
            out += byte;
            // Decoded bytes are not scanned again: "%2541" gives "%41", not "A".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
