#pragma once
// The colour markup of every message text: "<c" + one letter + ">" opens a
// coloured run and "</c>" closes it, as in "Are you sure you want to
// <cr>delete</c> this level?". Runs do not nest. A tag that is incomplete or
// never closed stays in the text as it is, since player names from the online
// service end up inside marked-up messages.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace ui {

// One coloured run, by byte positions in the text with every tag removed;
// the end is inclusive.
struct ColoredSection {
    engine::Color3B col;
    int startPos = 0;
    int endPos = 0;
    bool operator==(const ColoredSection&) const = default;
};

struct MarkedUpText {
    std::string text;                      // the tags removed
    std::vector<ColoredSection> sections;  // in reading order
};

// The colour a run's letter names; an unknown letter is red (255, 0, 0).
engine::Color3B markupColor(char letter);

MarkedUpText readColorInfo(std::string_view text);

}  // namespace ui
