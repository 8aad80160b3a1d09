#include "objects/savestring/ObjectKeys.h"

#include <algorithm>
#include <climits>

#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"

namespace objects {

namespace {

constexpr char kSeparator = ',';
constexpr std::string_view kHSVSeparator = "a";

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Most values of a level are short whole numbers: those are read here at
// once, exactly as the C library would; anything else takes the full reader.
constexpr int kShortDigits = 9;
bool shortWholeNumber(std::string_view v, int& out) {
    std::size_t i = !v.empty() && v[0] == '-' ? 1 : 0;
    std::size_t digits = v.size() - i;
    if (digits == 0 || digits > kShortDigits) return false;
    int n = 0;
    for (; i < v.size(); ++i) {
        if (!isDigit(v[i])) return false;
        n = n * 10 + (v[i] - '0');
    }
    if (v[0] != '-') {
        out = n;
        return true;
    }
    out = -n;
    return n != 0;  // a negative zero keeps its sign through the full reader
}

}  // namespace

// One pass over the text: a key is decimal digits only (anything else is no
// object key and its value is skipped); a key without a value at the end is dropped.
ObjectKeys::ObjectKeys(std::string_view text) : text_(text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        int key = 0;
        bool valid = p < end && *p != kSeparator;
        for (; p < end && *p != kSeparator; ++p) {
            if (!isDigit(*p) || key > kMaxKey) {
                valid = false;
                continue;
            }
            key = key * 10 + (*p - '0');
        }
        if (p == end) break;  // a key without a value
        const char* value = ++p;
        while (p < end && *p != kSeparator) ++p;
        if (valid && key <= kMaxKey)
            values_[key] = std::string_view(value, static_cast<std::size_t>(p - value));
        ++p;
    }
}

int ObjectKeys::getInt(int key) const {
    std::string_view v = get(key);
    if (v.empty()) return 0;
    if (int n; shortWholeNumber(v, n)) return n;
    long parsed = platform::parseLong(v);
    return static_cast<int>(std::clamp<long>(parsed, INT_MIN, INT_MAX));
}

double ObjectKeys::getDouble(int key) const {
    std::string_view v = get(key);
    if (v.empty()) return 0;
    if (int n; shortWholeNumber(v, n)) return n;
    return platform::parseDouble(v);
}

platform::HSVValue ObjectKeys::getHSV(int key) const {
    return platform::GameToolbox::hsvFromString(get(key), kHSVSeparator);
}

}  // namespace objects
