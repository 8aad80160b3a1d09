/*
 * Writes points and rects as brace text and reads them back. Both readers strip white space first
 * and rely on splitWithForm, which takes one brace pair apart with split; rectFromString first
 * cuts the outer braces away and hands over the two inner pairs. Outputs are assigned only after
 * every shape check has passed. The checks cover shape alone: a piece that holds no number reads
 * as 0 through parseDouble.
 */
#include "platform/document/GeometryText.h"

#include <cctype>

#include "platform/text/NumberText.h"

namespace platform {

// formatG keeps six significant digits, so 1234567 is written as 1.23457e+06 and reads back
// rounded.
std::string stringFromVec2(engine::Vec2 point) {
    return "{" + formatG(point.x) + "," + formatG(point.y) + "}";
}

std::string stringFromRect(const engine::Rect& rect) {
    return "{" + stringFromVec2(rect.origin) + ",{" + formatG(rect.size.width) + "," +
           formatG(rect.size.height) + "}}";
}

std::string cleanStringWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at `start` without moving it on, and the loop below would
    // never end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
         start = at + separator.size())
        pieces.emplace_back(text.substr(start, at - start));
    pieces.emplace_back(text.substr(start));
    return pieces;
}

bool splitWithForm(std::string_view text, std::vector<std::string>& pieces) {
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    // These are the first brace of each kind, so "}{" is refused, while text before the opening or
    // after the closing brace is ignored.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
    std::string_view inside = text.substr(open + 1, close - open - 1);
    // A second opening brace means nested pairs, which are the business of rectFromString.
    if (inside.empty() || inside.find('{') != std::string_view::npos) return false;
    std::vector<std::string> parts = split(inside, ",");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return false;
    pieces = std::move(parts);
    return true;
}

bool vec2FromString(std::string_view text, engine::Vec2& point) {
    std::vector<std::string> pieces;
    if (!splitWithForm(cleanStringWhiteSpace(text), pieces)) return false;
    point = {static_cast<float>(parseDouble(pieces[0])), static_cast<float>(parseDouble(pieces[1]))};
    return true;
}

bool rectFromString(std::string_view text, engine::Rect& rect) {
    // Kept in a named string because `content` below is a view into it.
    std::string clean = cleanStringWhiteSpace(text);
    std::size_t open = clean.find('{');
    std::size_t close = std::string::npos;
    // A rect closes three braces: origin, size and the outer pair. In "{{1,2},{3,4}}" the third
    // one is at index 12, which leaves "{1,2},{3,4}" as the content.
    for (int seen = 0; seen < 3; ++seen) {
        close = clean.find('}', close == std::string::npos ? 0 : close + 1);
        if (close == std::string::npos) return false;
    }
    if (open == std::string::npos || close < open) return false;
    std::string_view content = std::string_view(clean).substr(open + 1, close - open - 1);
    std::size_t firstClose = content.find('}');
    // The comma wanted is the one after the origin's closing brace, not the one inside the origin:
    // index 5 of "{1,2},{3,4}", giving "{1,2}" and "{3,4}".
    std::size_t comma = firstClose == std::string_view::npos ? firstClose : content.find(',', firstClose);
    if (comma == std::string_view::npos) return false;
    std::vector<std::string> origin, size;
    if (!splitWithForm(content.substr(0, comma), origin) || !splitWithForm(content.substr(comma + 1), size))
        return false;
    rect =
        engine::Rect(static_cast<float>(parseDouble(origin[0])), static_cast<float>(parseDouble(origin[1])),
                     static_cast<float>(parseDouble(size[0])), static_cast<float>(parseDouble(size[1])));
    return true;
}

}  // namespace platform
