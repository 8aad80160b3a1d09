/*
 * Places the pieces that list screens have in common, measured from the window size at the moment
 * of the call, so nothing here follows a later resize. Each add function creates one node,
 * attaches it and returns it for further changes; only addListPanel accepts a null screen.
 */
#include "online_screens/shared/ListScreenFrame.h"

#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "ui/lists/CustomListView.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/ListBackdrop.h"

namespace online_screens {

namespace {
constexpr float kMessageWidth = 600;
constexpr float kMessageScale = 0.6f;
constexpr float kMessageRise = 10;
constexpr float kPageLabelScale = 0.6f;
constexpr engine::Vec2 kPageLabelInset{7, 4};
}  // namespace

ui::ListBackdrop* addListBackdrop(engine::Node* screen, engine::MenuItem::Callback onBack,
                                  const char* arrowFrame) {
    ui::ListBackdrop* backdrop = ui::ListBackdrop::create(std::move(onBack), ui::kListScreenTint, arrowFrame);
    screen->addChild(backdrop, -2);
    return backdrop;
}

ui::ZVListLayer* addListPanel(engine::Node* screen, engine::Array* entries, ui::VorlListType type,
                              std::string_view title) {
    ui::CustomListView* list =
        entries ? ui::CustomListView::create(entries, kListHeight, kListWidth, 0, type) : nullptr;
    ui::ZVListLayer* panel =
        ui::ZVListLayer::create(list, title, ui::ZVListLayer::kBrown, kListWidth, kListHeight);
    engine::Size win = engine::Director::get()->getWinSize();
    // Works out the lower-left corner: in a 480 x 320 window x is 62 and y is 50 - 5 = 45.
    panel->setPosition((win.width - kListWidth) / 2, (win.height - kListHeight) / 2 - kListDrop);
    // With no screen given, the caller has to add the panel itself.
    if (screen) screen->addChild(panel);
    return panel;
}

ui::TextArea* addEmptyListMessage(engine::Node* screen, std::string_view text, float lineHeight) {
    ui::TextArea* message =
        ui::TextArea::create(text, "bigFont.fnt", 1, kMessageWidth, {0.5f, 1}, lineHeight, false);
    // The scale applies to the width as well: 600 becomes 360 on screen.
    message->setScale(kMessageScale);
    engine::Size win = engine::Director::get()->getWinSize();
    message->setPosition(win.width / 2, win.height / 2 + kMessageRise);
    screen->addChild(message, 2);
    return message;
}

engine::LabelBMFont* addPageLabel(engine::Node* screen) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(" ", "goldFont.fnt");
    label->setScale(kPageLabelScale);
    // Anchored by its top-right corner, so a longer text grows to the left and not out of the
    // window.
    label->setAnchorPoint({1, 1});
    engine::Size win = engine::Director::get()->getWinSize();
    label->setPosition(win.width - kPageLabelInset.x, win.height - kPageLabelInset.y);
    screen->addChild(label, 2);
    return label;
}

engine::Vec2 cornerPoint(const engine::Node* item, bool right, bool top) {
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Size s = item->getContentSize();
    // The content size is unscaled, so the scale is applied here. A 40 x 20 item at scale 1 lands
    // 24 from the side and 14 from the top or bottom, which fits an item anchored at its centre.
    const float sx = s.width * item->getScaleX() / 2 + kCornerInset;
    const float sy = s.height * item->getScaleY() / 2 + kCornerInset;
    return {right ? win.width - sx : sx, top ? win.height - sy : sy};
}

}  // namespace online_screens
