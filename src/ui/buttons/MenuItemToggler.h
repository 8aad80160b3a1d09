#pragma once
// A two-state button made of two MenuItemSpriteExtra, one per state. A press
// calls the owner first, while getIsActive still answers the old state, and
// then flips the state unless DontToggle is set.

#include "engine/nodes/Menu.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace ui {

class MenuItemToggler : public engine::MenuItem {
  public:
    static MenuItemToggler* create(engine::Node* offImage, engine::Node* onImage, Callback callback);
    using engine::MenuItem::init;
    bool init(engine::Node* offImage, engine::Node* onImage, Callback callback);

    // Shows the button of the state without calling the owner.
    void toggle(bool on);
    MenuItemSpriteExtra* activeItem() const { return isActive_ ? selectedButton_ : normalButton_; }
    void setSizeMult(float factor);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSpriteExtra* getNormalButton() const { return normalButton_; }
    MenuItemSpriteExtra* getSelectedButton() const { return selectedButton_; }
    bool getIsActive() const { return isActive_; }
    bool getDontToggle() const { return dontToggle_; }
    void setDontToggle(bool dont) { dontToggle_ = dont; }

  private:
    // The faces' own presses, after the owner's callback: each flips the state.
    void normalTouch();
    void selectedTouch();

    MenuItemSpriteExtra* normalButton_ = nullptr;  // children
    MenuItemSpriteExtra* selectedButton_ = nullptr;
    bool isActive_ = false;
    bool dontToggle_ = false;
};

}  // namespace ui
