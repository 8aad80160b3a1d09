/*
 * Gives the editor's dialogs a common frame and builds their controls. A derived init() calls
 * initDialog() first and then adds controls, giving positions as offsets from the window centre.
 * Typing reaches the dialog through textChanged() and fieldTyped(), presses and slider moves
 * through the callbacks passed in. onClose() lets the dialog report its result before the text
 * fields are detached and the popup goes away.
 */
#include "editor/dialogs/common/DialogPopup.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/InfoAlertButton.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr engine::Color3B kPlaceholderColor{120, 170, 240};
constexpr float kPlaceholderScale = 0.5f;
constexpr float kFieldTextScale = 0.6f;
constexpr uint8_t kFieldBoxOpacity = 100;
constexpr float kCheckTouchMult = 1.5f;
constexpr float kCaptionGap = 6;
constexpr float kArrowTouchMult = 2;
constexpr float kOffsetSeconds = 0.2f;
constexpr float kHelpScale = 0.8f;
constexpr int kOkWidth = 40;
constexpr float kOkScale = 0.8f;
constexpr float kOkHeight = 30;
}  // namespace

// In a 480 by 320 window, (0, -20) becomes (240, 140). It serves children of internalLayer_, while
// children of buttonMenu_ take menuPoint().
Vec2 DialogPopup::screenPoint(Vec2 fromCentre) const {
    engine::Size win = engine::Director::get()->getWinSize();
    return Vec2(win.width / 2, win.height / 2) + fromCentre;
}

// Returns false as soon as the frame fails, before any control is added, and a derived init()
// should then stop as well.
bool DialogPopup::initDialog(const DialogSpec& spec) {
    ui::PopupFrame frame;
    frame.size = spec.size;
    frame.title = spec.title;
    frame.titleFont = spec.titleFont;
    frame.titleScale = spec.titleScale;
    frame.titleInset = spec.titleInset;
    frame.dimOpacity = spec.dimOpacity;
    frame.closeButton = false;
    frame.showInstant = spec.showInstant;
    if (!initFrame(frame)) return false;

    // The inset counts up from the bottom edge: height 250 with inset 25 puts the button at y =
    // -100. panelDrop does not enter into this position.
    addTextButton("OK", {0, -spec.size.height / 2 + spec.okInset}, kOkWidth, kOkScale, "goldFont.fnt",
                  "ZV_button_01.png", kOkHeight, [this] { onClose(nullptr); });
    if (spec.panelDrop != 0) getPanel()->setPositionY(getPanel()->getPositionY() - spec.panelDrop);
    if (!spec.helpText.empty()) {
        ui::InfoAlertButton* help = ui::InfoAlertButton::create(spec.helpTitle, spec.helpText, kHelpScale);
        // The help button sits the same inset from the side and the top, and follows the panel
        // down by panelDrop.
        float x = spec.size.width / 2 - spec.helpInset;
        help->setPosition(
            menuPoint({spec.helpOnLeft ? -x : x, spec.size.height / 2 - spec.helpInset - spec.panelDrop}));
        buttonMenu_->addChild(help);
    }
    return true;
}

void DialogPopup::onClose(engine::Object*) {
    // The delegate or closePopup may release the dialog, and this reference keeps it alive until
    // the function returns.
    engine::Ref<DialogPopup> hold(this);
    // Runs first, while the fields and other controls still hold what the user entered.
    dialogClosing();
    for (ui::TextInputNode* field : fields_) {
        field->onClickTrackNode(false);
        // Keeps a field from calling into the dialog after it has closed.
        field->setDelegate(nullptr);
    }
    closePopup();
}

void DialogPopup::textChanged(ui::TextInputNode* field) {
    // Text written by writeField() is not typing and must not reach fieldTyped(), where it could
    // be taken for an edit.
    if (writing_) return;
    fieldTyped(field, field->getString());
}

void DialogPopup::textInputShouldOffset(ui::TextInputNode*, float distance) {
    // A slide still running would compete with the new one. The target is absolute, so repeated
    // calls do not add up.
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kOffsetSeconds, Vec2(0, distance)));
}

void DialogPopup::textInputReturn(ui::TextInputNode*) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kOffsetSeconds, Vec2(0, 0)));
}

// The field starts without text, showing "Mixed" or the placeholder; a starting value goes in
// through writeField(). The box is added before the field so that it lies behind the text.
ui::TextInputNode* DialogPopup::addField(const FieldSpec& spec) {
    Vec2 at = screenPoint(spec.at);
    engine::Scale9Sprite* box = engine::Scale9Sprite::create(spec.boxFrame);
    box->setContentSize(spec.box);
    box->setOpacity(kFieldBoxOpacity);
    box->setColor({0, 0, 0});
    box->setPosition(at);
    internalLayer_->addChild(box);

    ui::TextInputNode* field =
        ui::TextInputNode::create(spec.size.width, spec.size.height, spec.mixed ? "Mixed" : spec.placeholder,
                                  "Thonburi", 24, "bigFont.fnt");
    field->setLabelPlaceholderColor(kPlaceholderColor);
    field->setLabelPlaceholderScale(kPlaceholderScale);
    field->setMaxLabelScale(kFieldTextScale);
    field->setMaxLabelWidth(spec.maxWidth);
    field->setAllowedChars(spec.allowed);
    field->setCharLimit(spec.limit);
    field->setClearAtZero(spec.clearAtZero);
    field->setDelegate(this);
    field->setPosition(at);
    internalLayer_->addChild(field);
    // These are plain pointers, and the nodes stay alive as children of internalLayer_. onClose()
    // goes through this list to detach the fields.
    fields_.push_back(field);
    companions_.emplace_back(field, box);
    return field;
}

// Finds the background that addField() paired with the field, or null for a field made some other
// way.
engine::Node* DialogPopup::boxOf(ui::TextInputNode* field) const {
    for (const auto& [control, companion] : companions_)
        if (control == field) return companion;
    return nullptr;
}

engine::Node* DialogPopup::captionOf(ui::MenuItemToggler* box) const {
    for (const auto& [control, companion] : companions_)
        if (control == box) return companion;
    return nullptr;
}

void DialogPopup::writeField(ui::TextInputNode* field, std::string_view text) {
    // Restoring the earlier value instead of false keeps an outer write silent when writes are
    // nested.
    bool was = writing_;
    writing_ = true;
    field->setString(text);
    writing_ = was;
}

ui::MenuItemToggler* DialogPopup::addCheck(const CheckSpec& spec, std::function<void()> pressed) {
    engine::Sprite* off = ui::spriteNamed("ZV_checkOff_001.png");
    engine::Sprite* on = ui::spriteNamed("ZV_checkOn_001.png");
    off->setScale(spec.scale);
    on->setScale(spec.scale);
    // The dialog decides what the box shows, after it has written the flag.
    ui::MenuItemToggler* box =
        ui::MenuItemToggler::create(off, on, [pressed = std::move(pressed)](engine::Object*) { pressed(); });
    // A press therefore runs the callback without changing the tick, and the dialog must call
    // toggle() itself, as ExclusivePair does after writing its flags.
    box->setDontToggle(true);
    box->setSizeMult(kCheckTouchMult);
    box->toggle(spec.on);
    box->setPosition(menuPoint(spec.at));
    buttonMenu_->addChild(box);

    engine::LabelBMFont* caption = engine::LabelBMFont::create(spec.caption, "bigFont.fnt");
    caption->setAnchorPoint({0, 0.5f});
    // Starts the left-anchored caption just past the box: a sprite 30 wide at scale 0.8 puts it 12
    // + 6 = 18 to the right of the box's centre.
    caption->setPosition(screenPoint(spec.at) +
                         Vec2(on->getContentSize().width * spec.scale / 2 + kCaptionGap, 0));
    caption->limitLabelWidth(spec.captionWidth, spec.captionScale, 0);
    internalLayer_->addChild(caption);
    // Lets captionOf() find the label later, for example to hide it along with its box.
    companions_.emplace_back(box, caption);
    return box;
}

ui::MenuItemSpriteExtra* DialogPopup::addArrow(std::string_view frame, Vec2 at, float scale,
                                               std::function<void()> pressed, bool flipX, float rotation) {
    engine::Sprite* image = ui::spriteNamed(frame);
    image->setScale(scale);
    // Mirroring lets one image serve for both directions, as the page arrows of the colour setup
    // dialog do.
    image->setFlipX(flipX);
    image->setRotation(rotation);
    ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
        image, nullptr, [pressed = std::move(pressed)](engine::Object*) { pressed(); });
    item->setSizeMult(kArrowTouchMult);
    item->setPosition(menuPoint(at));
    buttonMenu_->addChild(item);
    return item;
}

ui::MenuItemSpriteExtra* DialogPopup::addTextButton(std::string_view caption, Vec2 at, int width, float scale,
                                                    std::string_view font, std::string_view texture,
                                                    float height, std::function<void()> pressed) {
    // The ButtonSprite becomes the item's normal image, which is what setButtonFace() looks for
    // when it swaps the texture.
    ui::ButtonSprite* face = ui::ButtonSprite::create(caption, width, 0, scale, false, font, texture, height);
    ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(
        face, nullptr, [pressed = std::move(pressed)](engine::Object*) { pressed(); });
    item->setPosition(menuPoint(at));
    buttonMenu_->addChild(item);
    return item;
}

engine::LabelBMFont* DialogPopup::addLabel(std::string_view text, std::string_view font, float scale, Vec2 at,
                                           Vec2 anchor) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    label->setScale(scale);
    label->setAnchorPoint(anchor);
    label->setPosition(screenPoint(at));
    internalLayer_->addChild(label);
    return label;
}

ui::Slider* DialogPopup::addSlider(Vec2 at, float scale, float value, std::function<void(float)> moved,
                                   bool showBar) {
    // The callback needs the slider, which does not exist until create() returns, so both share
    // this cell and a call made before it is filled is ignored. The cell holds a plain pointer
    // because a counted one would make the slider keep itself alive through its own callback.
    auto holder = std::make_shared<ui::Slider*>(nullptr);
    ui::Slider* slider = ui::Slider::create(
        [holder, moved = std::move(moved)](engine::Object*) {
            if (*holder) moved((*holder)->getValue());
        },
        scale);
    *holder = slider;
    slider->setValue(value);
    slider->setBarVisibility(showBar);
    slider->setPosition(screenPoint(at));
    internalLayer_->addChild(slider);
    return slider;
}

// The list must not contain null, since each entry is used unchecked.
void DialogPopup::showNodes(const std::vector<engine::Node*>& nodes, bool visible) {
    for (engine::Node* n : nodes) n->setVisible(visible);
}

void setButtonFace(ui::MenuItemSpriteExtra* button, std::string_view texture) {
    // A button whose image is not a ButtonSprite is left as it is. The button itself must not be
    // null.
    if (auto* face = dynamic_cast<ui::ButtonSprite*>(button->getNormalImage())) face->updateBGImage(texture);
}

}  // namespace editor::dialogs
