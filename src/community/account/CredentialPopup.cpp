/*
 * Lays out a form from a list of field descriptions and runs its editing, error display and
 * locking. Each description fills the slot at its caption's index, so a form may use only some of
 * the slots; the others keep null pointers, which the methods here check for. Errors have no label
 * of their own: they replace a caption in red until it is reset. Subclasses supply the checks, the
 * message texts and the submit, and wrap their request in showLoadingUI and hideLoadingUI.
 */
#include "community/account/CredentialPopup.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/LoadingCircle.h"

namespace community {

using engine::Vec2;

namespace {
constexpr engine::Size kPanel{400, 300};
constexpr engine::Size kBox{300, 30};
constexpr float kTitleInset = 16;
constexpr float kTitleScale = 0.6f;
constexpr float kCaptionScale = 0.4f;
constexpr float kCaptionRise = 22;  // the caption's middle above the box's middle
constexpr float kTextScale = 0.8f;
constexpr float kPasswordScale = 1;
constexpr float kPlaceholderScale = 0.5f;
constexpr engine::Color3B kPlaceholderColor{120, 170, 240};
constexpr uint8_t kBoxOpacity = 100;
constexpr float kButtonGap = 15;
constexpr float kButtonRise = 22;  // above the panel's bottom edge
constexpr float kButtonScale = 0.8f;
constexpr int kCircleZ = 100;
constexpr int kFieldZ = 20;
}  // namespace

bool CredentialPopup::initForm(const char* title, const char* submitCaption,
                               const std::vector<CredentialField>& fields) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = title;
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = kTitleScale;
    frame.titleInset = kTitleInset;
    frame.closeButton = false;
    // Everything below adds to the internal layer and the button menu, so it must not run when the
    // frame couldn't be built.
    if (!initFrame(frame)) return false;
    engine::Size win = engine::Director::get()->getWinSize();
    const Vec2 c{win.width / 2, win.height / 2};

    for (const CredentialField& spec : fields) {
        // Captions must be unique within a form: a second description with the same one would take
        // over the slot, and the first field could no longer be reached.
        Slot& s = slot(spec.caption);
        // Kept because an error overwrites the label; resetLabel puts this text back.
        s.text = spec.captionText;
        engine::Scale9Sprite* box =
            engine::Scale9Sprite::create("square02_small.png", engine::Rect(0, 0, 40, 40));
        box->setContentSize(kBox);
        box->setOpacity(kBoxOpacity);
        box->setPosition(c + Vec2(0, spec.y));
        internalLayer_->addChild(box);

        s.label = engine::LabelBMFont::create(spec.captionText, "bigFont.fnt");
        s.label->setScale(kCaptionScale);
        s.label->setAnchorPoint({0, 0.5f});
        // The caption is anchored at its left middle, in line with the box's left edge. For y = 80
        // that is 150 left of the centre and 102 above it.
        s.label->setPosition(c + Vec2(-kBox.width / 2, spec.y + kCaptionRise));
        internalLayer_->addChild(s.label);

        s.field = ui::TextInputNode::create(kBox.width, kBox.height, spec.placeholder, "Thonburi", 24,
                                            "bigFont.fnt");
        s.field->setTag(spec.tag);
        s.field->setPosition(c + Vec2(0, spec.y));
        // Makes the end of editing arrive at textInputClosed, where the field is checked.
        s.field->setDelegate(this);
        s.field->setCharLimit(spec.limit);
        s.field->setAllowedChars(spec.allowed);
        s.field->setIsPassword(spec.password);
        s.field->setLabelPlaceholderColor(kPlaceholderColor);
        s.field->setLabelPlaceholderScale(kPlaceholderScale);
        s.field->setMaxLabelScale(spec.password ? kPasswordScale : kTextScale);
        s.field->setMaxLabelWidth(kBox.width - 20);
        s.field->setForceOffset(spec.forceOffset);
        internalLayer_->addChild(s.field, kFieldZ);
    }

    auto button = [this](const char* caption, engine::MenuItem::Callback callback) {
        ui::ButtonSprite* face = ui::ButtonSprite::create(caption, kButtonScale);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
        buttonMenu_->addChild(item);
        return item;
    };
    // Both buttons go through virtual methods, so a subclass's onSubmit runs, and Cancel follows
    // the same rule as the back key.
    cancel_ = button("Cancel", [this](engine::Object* s) { onClose(s); });
    submit_ = button(submitCaption, [this](engine::Object* s) { onSubmit(s); });
    // 128 below the centre: half the panel's height of 300, less the rise of 22.
    const float y = -kPanel.height / 2 + kButtonRise;
    const float left = cancel_->getContentSize().width, right = submit_->getContentSize().width;
    // The gap of 15 stays centred whatever the captions' widths. A Cancel button 80 wide gets its
    // middle at -47.5, so its right edge is at -7.5.
    cancel_->setPosition(menuPoint({-(left / 2 + kButtonGap / 2), y}));
    submit_->setPosition(menuPoint({right / 2 + kButtonGap / 2, y}));

    circle_ = ui::LoadingCircle::create();
    // A child of the popup, not of the internal layer, so it stays put when a form slides that
    // layer for the keyboard.
    addChild(circle_.get(), kCircleZ);
    circle_->show();
    // Started once and hidden; from here on toggleUI only switches its visibility.
    circle_->setVisible(false);
    return true;
}

ui::TextInputNode* CredentialPopup::getField(FormCaption caption) const {
    return slot(caption).field;
}

engine::LabelBMFont* CredentialPopup::getCaption(FormCaption caption) const {
    return slot(caption).label;
}

std::string CredentialPopup::textOf(FormCaption caption) const {
    const Slot& s = slot(caption);
    // A caption the form doesn't use reads as an empty string.
    return s.field ? s.field->getString() : std::string();
}

FormCaption CredentialPopup::captionOf(const ui::TextInputNode* field) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].field == field) return static_cast<FormCaption>(i);
    // A field that isn't in the slots counts as User, so callers should pass one of this form's
    // own.
    return FormCaption::User;
}

void CredentialPopup::showMessage(const FormMessage& message) {
    auto show = [this](FormCaption caption, const char* text) {
        // A message for a caption the form lacks is dropped without effect.
        if (engine::LabelBMFont* label = slot(caption).label) {
            label->setString(text);
            label->setColor(kErrorColor);
        }
    };
    show(message.caption, message.text);
    // A message may mark two captions at once; a null second text means there is just one.
    if (message.secondText) show(message.secondCaption, message.secondText);
}

void CredentialPopup::updateLabel(online::AccountError error) {
    showMessage(messageFor(error));
}

void CredentialPopup::resetLabel(FormCaption caption) {
    Slot& s = slot(caption);
    if (!s.label) return;
    s.label->setString(s.text);
    s.label->setColor(kCaptionColor);
}

void CredentialPopup::resetLabels() {
    // Covers unused slots too, where resetLabel returns early.
    for (std::size_t i = 0; i < slots_.size(); ++i) resetLabel(static_cast<FormCaption>(i));
}

void CredentialPopup::disableNodes() {
    for (Slot& s : slots_)
        if (s.field) s.field->onClickTrackNode(false);
}

void CredentialPopup::toggleUI(bool enabled) {
    // Editing ends before the fields are locked, so no open field goes on taking text during the
    // request.
    if (!enabled) disableNodes();
    // This flag backs up the disabled buttons and keys: onClose and the forms' onSubmit test it
    // themselves.
    loading_ = !enabled;
    buttonMenu_->setTouchEnabled(enabled);
    for (Slot& s : slots_)
        if (s.field) s.field->setTouchEnabled(enabled);
    setKeypadEnabled(enabled);
    circle_->setVisible(!enabled);
}

void CredentialPopup::onClose(engine::Object*) {
    if (loading_) return;
    disableNodes();
    closePopup();
}

void CredentialPopup::textInputClosed(ui::TextInputNode* field) {
    const FormCaption caption = captionOf(field);
    resetLabel(caption);
    // An error may have marked both e-mail captions, so editing either one clears both before the
    // new check.
    if (caption == FormCaption::Email || caption == FormCaption::VerifyEmail) {
        resetLabel(FormCaption::Email);
        resetLabel(FormCaption::VerifyEmail);
    }
    // A changed password makes an old message at the confirmation out of date. Only the check for
    // the closed field runs below; the confirmation's own runs when its editing ends or on submit.
    if (caption == FormCaption::Password) resetLabel(FormCaption::Confirm);
    const online::AccountError error = checkField(caption);
    if (error == kFormOk) return;
    showMessage(messageFor(error));
}

}  // namespace community
