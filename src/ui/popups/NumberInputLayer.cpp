/*
 * Builds a twelve-key pad inside a framed popup and collects the typed digits as a string, so
 * leading zeros survive. Every key reports to onNumber, which goes by the key's tag to add a
 * digit, delete one or finish. Changes to the string or its limits end in updateNumberState, which
 * refreshes the label and the OK key. Finishing tells the delegate before closing, so it can still
 * read the number.
 */
#include "ui/popups/NumberInputLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace ui {

namespace {

constexpr float kPanelSize = 270;
constexpr float kPanelCorner = 80;
constexpr float kTitleScale = 0.6f;
constexpr float kTitleInset = 16;
constexpr float kCloseInset = 10;
constexpr float kNumberScale = 0.8f;
constexpr float kKeyGap = 60;
constexpr float kRowGap = 50;
// Tags 0 to 9 are the digits themselves, so the two command keys need tags outside that range.
constexpr int kDeleteTag = 10;
constexpr int kDoneTag = 12;
constexpr engine::Color3B kEnabledTint{255, 255, 255};
constexpr engine::Color3B kDisabledTint{166, 166, 166};

// The twelve keys in reading order: digits, delete, zero, done.
struct Key {
    const char* caption;
    int tag;
};
constexpr Key kKeys[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},          {"5", 5}, {"6", 6},
                         {"7", 7}, {"8", 8}, {"9", 9}, {"<", kDeleteTag}, {"0", 0}, {"OK", kDoneTag}};

}  // namespace

NumberInputLayer* NumberInputLayer::create() {
    return engine::create<NumberInputLayer>();
}

bool NumberInputLayer::init() {
    PopupFrame frame;
    frame.size = {kPanelSize, kPanelSize};
    frame.title = "Enter Password";
    frame.titleScale = kTitleScale;
    frame.titleInset = kTitleInset;
    frame.panelCorner = kPanelCorner;
    frame.closeScale = 1;
    frame.closeInset = kCloseInset;
    if (!initFrame(frame)) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    float cx = win.width / 2, cy = win.height / 2;

    for (int i = 1; i <= 12; ++i) {
        const Key& key = kKeys[i - 1];
        ButtonSprite* face =
            ButtonSprite::create(key.caption, 30, 30, 1.0f, true, "bigFont.fnt", "ZV_button_01.png", 40);
        auto* item = MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object* s) { onNumber(s); });
        item->setTag(key.tag);
        // i counts from 1, so i % 3 is 1, 2 or 0 for the left, middle or right column. Key 10
        // ("<") lands on the left at cy + 50 - 50 * 3, or cy - 100.
        float x = cx + (i % 3 == 1 ? -kKeyGap : i % 3 == 2 ? 0 : kKeyGap);
        float y = cy + kRowGap - kRowGap * static_cast<float>((i - 1) / 3);
        item->setPosition(buttonMenu_->convertToNodeSpace({x, y}));
        buttonMenu_->addChild(item);
        if (key.tag == kDoneTag) okButton_ = item;
    }

    numberLabel_ = engine::LabelBMFont::create("", "bigFont.fnt");
    numberLabel_->setPosition(cx, cy + 95);
    numberLabel_->setScale(kNumberScale);
    internalLayer_->addChild(numberLabel_);
    updateNumberState();
    return true;
}

void NumberInputLayer::updateNumberState() {
    // Until init has built the keys, a new limit is only stored; init calls this method at its
    // end.
    if (!okButton_) return;
    int n = static_cast<int>(numberString_.size());
    // Both limits are inclusive: with the defaults of 4 and 4, three digits leave OK disabled and
    // the fourth enables it. Lowering the maximum does not trim digits already typed; OK stays
    // disabled until enough are deleted.
    bool enabled = minNumbers_ <= n && n <= maxNumbers_;
    okButton_->getNormalImage()->setColor(enabled ? kEnabledTint : kDisabledTint);
    okButton_->setEnabled(enabled);
    numberLabel_->setString(numberString_);
}

void NumberInputLayer::inputNumber(int digit) {
    if (static_cast<int>(numberString_.size()) >= maxNumbers_) return;
    numberString_ += static_cast<char>('0' + digit % 10);
    updateNumberState();
}

void NumberInputLayer::deleteLast() {
    if (numberString_.empty()) return;
    numberString_.pop_back();
    updateNumberState();
}

void NumberInputLayer::onNumber(engine::Object* sender) {
    int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kDeleteTag)
        deleteLast();
    else if (tag == kDoneTag)
        onDone(sender);
    else
        inputNumber(tag);
}

void NumberInputLayer::onDone(engine::Object* sender) {
    // onClose detaches the popup, which may drop its last other reference; this one keeps it alive
    // until the method returns.
    engine::Ref<NumberInputLayer> hold(this);
    if (NumberInputDelegate* d = delegate_.get()) d->numberInputClosed(this);
    onClose(sender);
}

void NumberInputLayer::onClose(engine::Object*) {
    engine::Director::get()->getTouchDispatcher().setForcePrio(false);
    setKeypadEnabled(false);
    removeFromParentAndCleanup(true);
}

}  // namespace ui
