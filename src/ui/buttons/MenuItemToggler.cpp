/*
 * Keeps both faces as children and shows the one that matches a single flag. A press goes to the
 * owner's callback first and then to the visible face, whose own callback flips the flag.
 * Selection and enabling are passed on to the faces as well.
 */
#include "ui/buttons/MenuItemToggler.h"

namespace ui {

MenuItemToggler* MenuItemToggler::create(engine::Node* offImage, engine::Node* onImage, Callback callback) {
    return engine::create<MenuItemToggler>(offImage, onImage, std::move(callback));
}

bool MenuItemToggler::init(engine::Node* offImage, engine::Node* onImage, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    normalButton_ =
        MenuItemSpriteExtra::create(offImage, nullptr, [this](engine::Object*) { normalTouch(); });
    selectedButton_ =
        MenuItemSpriteExtra::create(onImage, nullptr, [this](engine::Object*) { selectedTouch(); });
    addChild(normalButton_);
    addChild(selectedButton_);
    dontToggle_ = false;
    // Needs both children in place, since it sets visibility, size and position of the pair.
    toggle(false);
    return true;
}

void MenuItemToggler::normalTouch() {
    if (!dontToggle_) toggle(true);
}

void MenuItemToggler::selectedTouch() {
    if (!dontToggle_) toggle(false);
}

void MenuItemToggler::toggle(bool on) {
    isActive_ = on;
    MenuItemSpriteExtra* shown = activeItem();
    normalButton_->setVisible(!on);
    selectedButton_->setVisible(on);
    // The touch area follows the shown face, so it can change with the state.
    setContentSize(shown->getContentSize());
    engine::Size s = getContentSize();
    for (MenuItemSpriteExtra* b : {normalButton_, selectedButton_}) b->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggler::setSizeMult(float factor) {
    normalButton_->setSizeMult(factor);
    selectedButton_->setSizeMult(factor);
    // Toggling to the current state changes no state; it only takes over the new size and centres
    // both faces again.
    toggle(isActive_);
}

void MenuItemToggler::activate() {
    if (!isEnabled()) return;
    engine::Ref<MenuItemToggler> hold(this);  // the owner may remove the toggler
    MenuItem::activate();
    activeItem()->activate();
}

void MenuItemToggler::selected() {
    MenuItem::selected();
    activeItem()->selected();
}

void MenuItemToggler::unselected() {
    MenuItem::unselected();
    activeItem()->unselected();
}

void MenuItemToggler::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    normalButton_->setEnabled(enabled);
    selectedButton_->setEnabled(enabled);
}

}  // namespace ui
