#include "platform/text/NumberText.h"

#include <fmt/format.h>
#include <charconv>
#include <climits>

namespace platform {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text after leading white space and a plus sign; a minus sign stays for
// from_chars, which reads it itself. Empty when a plus is followed by another sign.
std::string_view numberStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i < text.size() && text[i] == '+') {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) return {};
    }
    return text.substr(i);
}

}  // namespace

std::string formatG(double value) {
    return fmt::format("{:g}", value);
}

double parseDouble(std::string_view text) {
    std::string_view rest = numberStart(text);
    double value = 0;
    auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return result.ec == std::errc() ? value : 0;
}

long parseLong(std::string_view text) {
    std::string_view rest = numberStart(text);
    long value = 0;
    auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return !rest.empty() && rest[0] == '-' ? LONG_MIN : LONG_MAX;
    return result.ec == std::errc() ? value : 0;
}

bool parseFlag(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

}  // namespace platform
