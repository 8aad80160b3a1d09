/*
 * Offers eight special channels as buttons and reports the selected one on closing. Pressing a
 * button updates selected_ and the button faces but leaves the dialog open, so the choice can
 * change until OK. A separate table supplies the short channel names.
 */
#include "editor/dialogs/color/ZVSpecialColorSelect.h"

#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editor::dialogs {

namespace {
struct SpecialName {
    int channel;
    const char* text;
};
// There is no entry for 1008, so it reads "NA" like an ordinary channel.
constexpr SpecialName kNames[] = {
    {1000, "BG"}, {1001, "G1"},  {1002, "L"},  {1003, "3DL"},   {1004, "Obj"},   {1005, "P1"},
    {1006, "P2"}, {1007, "LBG"}, {1009, "G2"}, {1010, "Black"}, {1011, "White"}, {1012, "Lighter"},
};
// Offered in two rows of four; the line channel is spelled out.
constexpr SpecialName kOffered[] = {
    {1000, "BG"},  {1001, "G1"},  {1009, "G2"}, {1002, "Line"},
    {1004, "Obj"}, {1003, "3DL"}, {1005, "P1"}, {1006, "P2"},
};
constexpr int kPerRow = 4;
constexpr float kAcross = 70, kDown = 50, kRowsY = 10;
constexpr float kButtonScale = 0.4f, kButtonHeight = 30;
constexpr int kButtonWidth = 40;
}  // namespace

std::string ZVSpecialColorSelect::textForColorIdx(int channel) {
    for (const SpecialName& n : kNames)
        if (n.channel == channel) return n.text;
    return "NA";
}

ZVSpecialColorSelect* ZVSpecialColorSelect::create(int channel, ZVSpecialColorSelectDelegate* delegate) {
    return engine::create<ZVSpecialColorSelect>(channel, delegate);
}

bool ZVSpecialColorSelect::init(int channel, ZVSpecialColorSelectDelegate* delegate) {
    DialogSpec spec;
    spec.title = "Special Color Select";
    spec.size = {360, 200};
    spec.titleInset = 25;
    spec.helpText = "Select a special color channel as the target color ID.";
    spec.helpOnLeft = false;
    spec.showInstant = false;
    if (!initDialog(spec)) return false;
    delegate_ = delegate;
    // Closing without a press reports this channel back, even when it is not among those offered.
    selected_ = channel;
    for (int i = 0; i < static_cast<int>(std::size(kOffered)); ++i) {
        int row = i / kPerRow, column = i % kPerRow;
        // Columns are centred on x = 0 and the rows sit at y = 35 and -15. For i = 5 that is row
        // 1, column 1, at (-35, -15).
        engine::Vec2 at{(column - (kPerRow - 1) / 2.0f) * kAcross, kRowsY + kDown / 2 - row * kDown};
        int id = kOffered[i].channel;
        ui::MenuItemSpriteExtra* button =
            addTextButton(kOffered[i].text, at, kButtonWidth, kButtonScale, "bigFont.fnt", "ZV_button_04.png",
                          kButtonHeight, [this, id] { select(id); });
        button->setTag(id);
        buttons_.emplace_back(id, button);
    }
    return true;
}

// Repaints the whole set, so the previous choice loses its highlight. A channel that is not
// offered is still stored, but highlights no button.
void ZVSpecialColorSelect::select(int channel) {
    selected_ = channel;
    for (auto& [id, button] : buttons_)
        setButtonFace(button, id == channel ? "ZV_button_02.png" : "ZV_button_04.png");
}

// Returns null for a channel that has no button here, so check the result before using it.
ui::MenuItemSpriteExtra* ZVSpecialColorSelect::buttonFor(int channel) const {
    for (auto& [id, button] : buttons_)
        if (id == channel) return button;
    return nullptr;
}

void ZVSpecialColorSelect::dialogClosing() {
    if (delegate_) delegate_->colorSelectClosed(this, selected_);
}

}  // namespace editor::dialogs
