/*
 * Shows the level's colour channels page by page and either edits or reports the one pressed.
 * init() builds one fixed set of 24 buttons, and turning the page just gives them new channels,
 * worked out from page_ and the button's position. The page shown is kept in the level settings.
 */
#include "editor/dialogs/color/ZVColorSetupLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ColorChannelSprite.h"
#include "engine/render/LabelBMFont.h"
#include "state/levels/LevelSettingsObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr int kColumns = 6, kRows = 4;
constexpr float kCellGap = 53;
// Six columns 53 apart run from -132.5 to 132.5, which centres the grid.
constexpr Vec2 kFirstCell{-132.5f, 100};
constexpr float kSwatchDrop = 22, kSwatchScale = 0.8f, kLabelScale = 0.3f;
constexpr float kArrowX = 190, kArrowTouchMult = 2;
}  // namespace

ZVColorSetupLayer* ZVColorSetupLayer::create(state::LevelSettingsObject* settings) {
    return engine::create<ZVColorSetupLayer>(settings);
}

bool ZVColorSetupLayer::init(state::LevelSettingsObject* settings) {
    if (!settings) return false;
    DialogSpec spec;
    spec.title = "Select Custom Color:";
    spec.titleScale = 0.8f;
    spec.size = {450, 300};
    if (!initDialog(spec)) return false;
    settings_ = settings;
    for (int i = 0; i < kPerPage; ++i) {
        // Cells fill row by row: i = 8 is column 2 of row 1, at (-26.5, 47).
        Vec2 at = kFirstCell + Vec2((i % kColumns) * kCellGap, -(i / kColumns) * kCellGap);
        labels_.push_back(addLabel("", "goldFont.fnt", kLabelScale, at));
        ColorChannelSprite* swatch = ColorChannelSprite::create();
        swatch->setScale(kSwatchScale);
        // Positions count from 1, and the callback keeps its own copy.
        int position = i + 1;
        auto* button = ui::MenuItemSpriteExtra::create(
            swatch, nullptr, [this, position](engine::Object*) { selectSwatch(position); });
        button->setTag(position);
        button->setPosition(menuPoint(at - Vec2(0, kSwatchDrop)));
        buttonMenu_->addChild(button);
        swatches_.push_back(swatch);
    }
    static_assert(kColumns * kRows == kPerPage);
    prev_ = addArrow("ZV_arrow_01_001.png", {-kArrowX, 0}, 1, [this] { onPage(-1); });
    next_ = addArrow(
        "ZV_arrow_01_001.png", {kArrowX, 0}, 1, [this] { onPage(1); }, true);
    prev_->setTag(1);
    next_->setTag(0);
    prev_->setSizeMult(kArrowTouchMult);
    next_->setSizeMult(kArrowTouchMult);
    // The page comes from the level's settings, which other players wrote.
    showPage(settings_->getLastColorPage());
    return true;
}

// Uses the arrows, labels and swatches, so init() calls it last. The clamped page is written back,
// which replaces an out-of-range stored page with a valid one.
void ZVColorSetupLayer::showPage(int page) {
    page_ = std::clamp(page, 0, kPageCount - 1);
    prev_->setVisible(page_ != 0);
    next_->setVisible(page_ != kPageCount - 1);
    settings_->setLastColorPage(page_);
    refresh();
}

void ZVColorSetupLayer::onPage(int step) {
    showPage(page_ + step);
}

void ZVColorSetupLayer::refresh() {
    for (int position = 1; position <= kPerPage; ++position) {
        // Page 0 starts at channel 1, and page 41 runs from 985 to 1008.
        int channel = channelAt(page_, position);
        labels_[position - 1]->setString(fmt::format("Col {}", channel));
        swatches_[position - 1]->showChannel(settings_->getColorManager(), channel);
    }
}

void ZVColorSetupLayer::selectSwatch(int position) {
    int channel = channelAt(page_, std::clamp(position, 1, kPerPage));
    if (closeOnSelect_) {
        // Must be set before onClose, which calls dialogClosing and reads it there.
        chosen_ = channel;
        onClose(nullptr);
        return;
    }
    if (ColorSelectPopup* popup = ColorSelectPopup::create(settings_->getColorManager(), channel)) {
        popup->setDelegate(this);
        popup->show();
    }
}

// The colour dialog may have changed its channel, so the swatches are read again.
void ZVColorSetupLayer::colorSelectClosed(ColorSelectPopup*) {
    refresh();
}

void ZVColorSetupLayer::dialogClosing() {
    // Channels start at 1, so 0 means that no swatch was chosen and closing with OK reports
    // nothing.
    if (delegate_ && chosen_ > 0) delegate_->colorSetupClosed(chosen_);
}

}  // namespace editor::dialogs
