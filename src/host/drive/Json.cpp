/*
 * Builds JSON text by hand for the driver's replies. Strings are escaped so that a quoted value
 * never contains a raw line break, which keeps a reply on one line.
 */
#include "host/drive/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {

std::string jsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string jsonNumber(float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "null";
    // to_chars writes no terminating zero, so the string is built from the range. 3.0f gives "3"
    // and 0.1f gives "0.1".
    return std::string(buffer, end);
}

std::string jsonStringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first, so an empty list gives "[]".
        if (i) out += ',';
        out += jsonQuote(items[i]);
    }
    out += ']';
    return out;
}

}  // namespace host
