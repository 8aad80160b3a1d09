/*
 * Builds an info-icon menu item that keeps the title and text given to init and, on each
 * activation while enabled, shows them in a new one-button alert.
 */
#include "ui/popups/InfoAlertButton.h"

#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Sprites.h"

namespace ui {

namespace {
constexpr float kInfoAlertWidth = 400;
constexpr float kTouchAreaFactor = 1.5f;
}  // namespace

InfoAlertButton* InfoAlertButton::create(std::string_view title, std::string_view text, float iconScale) {
    return engine::create<InfoAlertButton>(title, text, iconScale);
}

bool InfoAlertButton::init(std::string_view title, std::string_view text, float iconScale) {
    engine::Sprite* icon = spriteNamed("ZV_infoIcon_001.png");
    icon->setScale(iconScale);
    if (!MenuItemSpriteExtra::init(icon, nullptr, nullptr)) return false;
    setSizeMult(kTouchAreaFactor);
    // Copies are kept because the views need only last for this call, while activate may run much
    // later.
    title_ = std::string(title);
    text_ = std::string(text);
    return true;
}

void InfoAlertButton::activate() {
    if (!isEnabled()) return;
    FLAlertLayer::create(nullptr, title_, text_, "OK", nullptr, kInfoAlertWidth)->show();
}

}  // namespace ui
