#include "ui/text/ColorMarkup.h"

namespace ui {

namespace {

struct MarkupColor {
    char letter;
    engine::Color3B color;
};

constexpr MarkupColor kMarkupColors[] = {
    {'b', {74, 82, 225}}, {'g', {64, 227, 72}}, {'l', {96, 171, 239}}, {'o', {255, 165, 75}},
    {'p', {255, 0, 255}}, {'r', {255, 90, 90}}, {'y', {255, 255, 0}},
};
constexpr engine::Color3B kUnknownLetterColor{255, 0, 0};

constexpr std::string_view kOpen = "<c";
constexpr std::string_view kClose = "</c>";
constexpr std::size_t kOpenTagLength = 4;  // "<c", the letter, ">"

}  // namespace

engine::Color3B markupColor(char letter) {
    for (const MarkupColor& c : kMarkupColors)
        if (c.letter == letter) return c.color;
    return kUnknownLetterColor;
}

MarkedUpText readColorInfo(std::string_view source) {
    MarkedUpText result{std::string(source), {}};
    std::string& text = result.text;
    std::size_t from = 0;  // everything before has been read
    while (true) {
        std::size_t open = text.find(kOpen, from);
        if (open == std::string::npos) break;
        bool complete = open + kOpenTagLength <= text.size() && text[open + kOpenTagLength - 1] == '>';
        std::size_t close = complete ? text.find(kClose, open + kOpenTagLength) : std::string::npos;
        if (close == std::string::npos) {
            from = open + 1;  // literal text
            continue;
        }
        char letter = text[open + 2];
        text.erase(close, kClose.size());
        text.erase(open, kOpenTagLength);
        close -= kOpenTagLength;
        result.sections.push_back({markupColor(letter), static_cast<int>(open), static_cast<int>(close) - 1});
        // Reading goes on after the run, so a tag inside it stays literal and
        // the positions already recorded never shift.
        from = close;
    }
    return result;
}

}  // namespace ui
