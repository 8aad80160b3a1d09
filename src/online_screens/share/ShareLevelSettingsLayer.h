#pragma once
// The copy settings of a level being shared: whether others may copy it and
// the password a copy needs. Changes go into the level at once.

#include "ui/popups/NumberInputLayer.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace state {
class ZVGameLevel;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
}  // namespace ui

namespace online_screens {

class ShareLevelSettingsLayer : public ui::FramedPopup, public ui::NumberInputDelegate {
  public:
    static constexpr int kMaxPasswordDigits = 6;

    static ShareLevelSettingsLayer* create(state::ZVGameLevel* level);
    using ui::FramedPopup::init;
    bool init(state::ZVGameLevel* level);

    void onCopyable();
    void onPassword();
    void onEditPassword();
    void numberInputClosed(ui::NumberInputLayer* pad) override;
    void updateSettingsState();
    void onClose(engine::Object* sender) override;

    ui::MenuItemToggler* getCopyToggle() const { return copyToggle_; }
    ui::MenuItemToggler* getPasswordToggle() const { return passwordToggle_; }
    engine::LabelBMFont* getPasswordLabel() const { return passwordLabel_; }
    engine::LabelBMFont* getPasswordToggleLabel() const { return passwordToggleLabel_; }
    ui::MenuItemSpriteExtra* getEnterPasswordButton() const { return enterPassword_; }

  private:
    // Not retained: the share dialog below holds the level.
    engine::Weak<state::ZVGameLevel> level_;
    engine::LabelBMFont* passwordLabel_ = nullptr;  // children of the popup
    ui::MenuItemToggler* copyToggle_ = nullptr;
    ui::MenuItemToggler* passwordToggle_ = nullptr;
    engine::LabelBMFont* passwordToggleLabel_ = nullptr;
    ui::MenuItemSpriteExtra* enterPassword_ = nullptr;
};

}  // namespace online_screens
