#pragma once
// The frame the list screens share: the tinted gradient with side art and
// a back arrow (the toolkit's list backdrop), the 356 x 220 list panel in
// the middle, the count label in the top-right corner and the message an
// empty list shows.

#include <string_view>

#include "engine/base/Containers.h"
#include "engine/nodes/Menu.h"
#include "ui/lists/VorlListType.h"
#include "ui/lists/ZVListLayer.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class ListBackdrop;
class TextArea;
}  // namespace ui

namespace online_screens {

inline constexpr float kListWidth = 356;
inline constexpr float kListHeight = 220;
inline constexpr float kListDrop = 5;  // the panel sits this far below the middle
inline constexpr float kCornerInset = 4;

// Adds the backdrop to the screen at z -2 (its art at 1).
ui::ListBackdrop* addListBackdrop(engine::Node* screen, engine::MenuItem::Callback onBack,
                                  const char* arrowFrame = "ZV_arrow_01_001.png");
// A panel over the entries (none: an empty frame) with the title, placed in
// the middle of the window; added to `screen` when given.
ui::ZVListLayer* addListPanel(engine::Node* screen, engine::Array* entries, ui::VorlListType type,
                              std::string_view title);
// The message of an empty list, centred a little above the middle, z 2.
ui::TextArea* addEmptyListMessage(engine::Node* screen, std::string_view text, float lineHeight);
// The "%i to %i of %i" label in the top-right corner, blank at first.
engine::LabelBMFont* addPageLabel(engine::Node* screen);
// A point 4 points plus half the item's width in from the two edges of a
// corner (`right`, `top` pick the corner).
engine::Vec2 cornerPoint(const engine::Node* item, bool right, bool top);

}  // namespace online_screens
