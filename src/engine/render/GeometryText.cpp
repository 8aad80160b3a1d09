/*
 * Collects the numbers in a text and skips whatever stands between them, so braces and commas are
 * not checked. The point, size and rectangle readers take the first two or four values, ignore
 * extras and return a default value when there are too few.
 */
#include "engine/render/GeometryText.h"

#include <charconv>

namespace engine {

std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        char c = *p;
        bool starts = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
        if (!starts) {
            ++p;
            continue;
        }
        // from_chars accepts a minus but not a plus, so "+5" is read from the 5.
        if (c == '+') ++p;
        float value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec == std::errc() && next > p) {
            out.push_back(value);
            p = next;
        } else {
            ++p;
        }
    }
    return out;
}

Vec2 pointFromString(std::string_view text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFromString(std::string_view text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFromString(std::string_view text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace engine
