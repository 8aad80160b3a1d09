/*
 * Edits the copy settings of a level through a single number, the level's password, which also
 * encodes "no copy", "free copy" and "password still to be typed". Each handler turns the current
 * number into the next one with a function from ShareRules, stores it in the level and calls
 * updateSettingsState, which derives all the widgets from it. No second copy of the state is kept
 * here. Closing has to go through onClose, because the pending value is meant only for the time
 * this popup is open.
 */
#include "online_screens/share/ShareLevelSettingsLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online_screens/share/ShareRules.h"
#include "state/levels/ZVGameLevel.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/ToggleButtons.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{360, 220};
constexpr uint8_t kDim = 75;
constexpr float kLabelBelowCentre = 30, kLabelScale = 0.6f;
constexpr engine::Vec2 kCopyAt{-140, 45}, kPasswordAt{40, 45};
constexpr float kCheckScale = 0.8f, kToggleLabelScale = 0.5f, kToggleLabelWidth = 120;
constexpr float kEnterBelowCentre = 75;
constexpr engine::Color3B kEnabled{255, 255, 255}, kDisabled{166, 166, 166};
}  // namespace

ShareLevelSettingsLayer* ShareLevelSettingsLayer::create(state::ZVGameLevel* level) {
    return level ? engine::create<ShareLevelSettingsLayer>(level) : nullptr;
}

bool ShareLevelSettingsLayer::init(state::ZVGameLevel* level) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = "Settings";
    frame.titleFont = "bigFont.fnt";
    frame.dimOpacity = kDim;
    frame.closeSizeMult = 1.5f;
    if (!initFrame(frame)) return false;
    level_ = level;
    engine::Size win = engine::Director::get()->getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};

    passwordLabel_ = engine::LabelBMFont::create("", "goldFont.fnt");
    passwordLabel_->setScale(kLabelScale);
    passwordLabel_->setPosition(centre.x, centre.y - kLabelBelowCentre);
    internalLayer_->addChild(passwordLabel_);

    // Builds one labelled check box. The button goes into the menu so that it can be tapped, the
    // caption into the plain layer.
    auto toggle = [this, centre](const char* caption, engine::Vec2 at, bool on,
                                 engine::MenuItem::Callback cb) {
        ui::ToggleSpec spec;
        spec.label = caption;
        spec.callback = std::move(cb);
        spec.toggled = on;
        spec.position = centre + at;
        spec.buttonScale = kCheckScale;
        spec.labelScale = kToggleLabelScale;
        spec.labelWidth = kToggleLabelWidth;
        return ui::createToggleButton(spec, buttonMenu_, internalLayer_);
    };
    const int password = level->getPassword();
    copyToggle_ = toggle("Allow Copy", kCopyAt, copyAllowed(password), [this](engine::Object*) {
                      onCopyable();
                  }).toggle;
    // The label is kept for this toggle alone, since only this one is greyed when copying is off.
    ui::LabelledToggle pass = toggle("Requires\nPassword", kPasswordAt, passwordWanted(password),
                                     [this](engine::Object*) { onPassword(); });
    passwordToggle_ = pass.toggle;
    passwordToggleLabel_ = pass.label;
    // A tap then just runs the callback, and updateSettingsState sets the check from the password.
    // If the toggler flipped itself as well, the two could disagree.
    copyToggle_->setDontToggle(true);
    passwordToggle_->setDontToggle(true);

    ui::ButtonSprite* face =
        ui::ButtonSprite::create("Enter Password", 200, 0, 0.6f, true, "bigFont.fnt", "ZV_button_01.png", 30);
    enterPassword_ =
        ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object*) { onEditPassword(); });
    enterPassword_->setPosition(menuPoint({0, -kEnterBelowCentre}));
    buttonMenu_->addChild(enterPassword_);
    // Comes last because it touches each widget made above.
    updateSettingsState();
    return true;
}

// Turning copying off replaces a typed password with kNoCopy. Turning it on again gives a free
// copy, not the old password.
void ShareLevelSettingsLayer::onCopyable() {
    if (state::ZVGameLevel* level = level_.get()) level->setPassword(toggleCopyable(level->getPassword()));
    updateSettingsState();
}

// From a free copy this leads to the pending state; from a pending or set password, back to a free
// copy. togglePassword would also turn kNoCopy into a free copy, which is why the toggle is
// disabled while copying is off.
void ShareLevelSettingsLayer::onPassword() {
    if (state::ZVGameLevel* level = level_.get()) level->setPassword(togglePassword(level->getPassword()));
    updateSettingsState();
}

void ShareLevelSettingsLayer::onEditPassword() {
    ui::NumberInputLayer* pad = ui::NumberInputLayer::create();
    if (!pad) return;
    pad->setMaxNumbers(kMaxPasswordDigits);
    pad->setDelegate(this);
    pad->show();
}

// Runs when the pad opened by onEditPassword closes. The level is held weakly and may be gone by
// then, hence the check.
void ShareLevelSettingsLayer::numberInputClosed(ui::NumberInputLayer* pad) {
    state::ZVGameLevel* level = level_.get();
    if (!level || !pad) return;
    level->setPassword(passwordFromDigits(pad->getNumberString()));
    updateSettingsState();
}

// A pending password shows both checks on, the enter button and the prompt to type. With kNoCopy
// both checks are off, the password toggle is grey and disabled, and the button and the text are
// gone.
void ShareLevelSettingsLayer::updateSettingsState() {
    state::ZVGameLevel* level = level_.get();
    if (!level) return;
    const int password = level->getPassword();
    const bool copyable = copyAllowed(password);
    // Both togglers leave their state to this popup.
    copyToggle_->toggle(copyable);
    passwordToggle_->toggle(copyable && passwordWanted(password));
    passwordToggle_->setEnabled(copyable);
    const engine::Color3B tint = copyable ? kEnabled : kDisabled;
    // Both faces are tinted, as either may be the one on show. An image that is not a Sprite is
    // left alone.
    for (ui::MenuItemSpriteExtra* check :
         {passwordToggle_->getNormalButton(), passwordToggle_->getSelectedButton()})
        if (auto* image = dynamic_cast<engine::Sprite*>(check->getNormalImage())) image->setColor(tint);
    if (passwordToggleLabel_) passwordToggleLabel_->setColor(tint);
    enterPassword_->setVisible(passwordWanted(password));
    passwordLabel_->setString(passwordLabelText(password));
}

// A pending password becomes a free copy before the popup goes, so the marker does not stay in the
// level. Other values pass unchanged.
void ShareLevelSettingsLayer::onClose(engine::Object*) {
    if (state::ZVGameLevel* level = level_.get()) level->setPassword(passwordOnClose(level->getPassword()));
    closePopup();
}

}  // namespace online_screens
