#include "objects/savestring/ObjectKeys.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"

namespace objects {

namespace {

constexpr char kSeparator = ',';
constexpr std::string_view kHSVSeparator = "a";

// A key is decimal digits only; anything else is no object key.
int keyNumber(std::string_view key) {
    int n = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (ec != std::errc() || end != key.data() + key.size()) return -1;
    return n;
}

}  // namespace

ObjectKeys::ObjectKeys(std::string_view text) : text_(text) {
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t keyEnd = text.find(kSeparator, pos);
        if (keyEnd == std::string_view::npos) break;  // a key without a value
        std::size_t valueEnd = text.find(kSeparator, keyEnd + 1);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
        int key = keyNumber(text.substr(pos, keyEnd - pos));
        if (key >= 0 && key <= kMaxKey) values_[key] = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        pos = valueEnd + 1;
    }
}

std::string_view ObjectKeys::get(int key) const {
    if (key < 0 || key > kMaxKey) return {};
    return values_[key];
}

int ObjectKeys::getInt(int key) const {
    long v = platform::parseLong(get(key));
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

double ObjectKeys::getDouble(int key) const {
    return platform::parseDouble(get(key));
}

platform::HSVValue ObjectKeys::getHSV(int key) const {
    return platform::GameToolbox::hsvFromString(get(key), kHSVSeparator);
}

}  // namespace objects
