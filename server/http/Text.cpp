/*
 * Builds the separator-joined text of answers from numbers and strings, and cleans, checks or
 * escapes text. Record and the join functions insert separators without escaping the values, so a
 * value holding one would shift the fields after it; stripSeparators takes them out beforehand.
 * The functions share nothing but constant tables.
 */
#include "http/Text.h"

#include <array>

namespace zvserver {

namespace {

struct AgeUnit {
    std::int64_t seconds;
    const char* name;
};
// Largest first, because ageText takes the first unit that fits. Months count 30 days and years
// 365, so 364 days read "12 months".
constexpr std::array<AgeUnit, 7> kAgeUnits{{
    {365 * 24 * 3600, "year"},
    {30 * 24 * 3600, "month"},
    {7 * 24 * 3600, "week"},
    {24 * 3600, "day"},
    {3600, "hour"},
    {60, "minute"},
    {1, "second"},
}};

constexpr std::string_view kSeparators = ":|#~";

bool isAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

Record& Record::add(int key, std::string_view value) {
    // The first key gets no separator before it; later keys are parted from the previous value.
    if (!text_.empty()) text_ += separator_;
    text_ += std::to_string(key);
    text_ += separator_;
    text_ += value;
    return *this;
}

Record& Record::add(int key, std::int64_t value) {
    return add(key, std::to_string(value));
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string joinInts(const std::vector<std::int64_t>& values, std::string_view separator) {
    std::vector<std::string> pieces;
    pieces.reserve(values.size());
    for (auto v : values) pieces.push_back(std::to_string(v));
    return join(pieces, separator);
}

std::string pageInfo(std::int64_t total, int page) {
    // Page 3 of 42 entries gives "42:30:10". Widening page before the multiplication keeps a large
    // page number from overflowing int.
    return std::to_string(total) + ":" + std::to_string(static_cast<std::int64_t>(page) * kPageSize) + ":" +
           std::to_string(kPageSize);
}

std::string ageText(std::int64_t seconds) {
    // Zero and negative ages, as from a clock set back, read "1 second".
    if (seconds < 1) seconds = 1;
    for (const auto& unit : kAgeUnits) {
        if (seconds >= unit.seconds) {
            // The remainder is dropped: 90000 seconds are "1 day".
            const std::int64_t count = seconds / unit.seconds;
            return std::to_string(count) + " " + unit.name + (count == 1 ? "" : "s");
        }
    }
    return "1 second";
}

std::string stripSeparators(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || kSeparators.find(c) != std::string_view::npos) continue;
        out.push_back(c);
    }
    return out;
}

bool hasControlCharacter(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

bool isBase64Url(std::string_view text) {
    for (char c : text) {
        if (!isAlnum(c) && c != '-' && c != '_' && c != '=') return false;
    }
    return true;
}

bool isValidEmail(std::string_view email) {
    const auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    // Searching from the "@" ignores dots in the name, so "a.b@c" is refused.
    const auto dot = email.find('.', at);
    if (dot == std::string_view::npos || dot == at + 1 || dot + 1 >= email.size()) return false;
    for (char c : email) {
        if (c <= ' ' || c == 0x7f || std::string_view(":|#~;,<>\"'").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

bool isPlainWord(std::string_view text) {
    for (char c : text) {
        if (!isAlnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

std::string escapeLike(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

}  // namespace zvserver
