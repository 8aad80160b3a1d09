/*
 * Supplies the frame settings and the bottom button row that the choice popups build on. A popup
 * first passes the frame to its own set-up, then adds the row to its menu and keeps the returned
 * Submit face so it can recolour it.
 */
#include "online_screens/rating/ChoiceButtons.h"

#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace online_screens {

namespace {
constexpr float kButtonGap = 15, kButtonHeight = 30, kTitleInset = 20;
constexpr uint8_t kDimOpacity = 75;
}  // namespace

ui::PopupFrame choicePopupFrame(engine::Size size, std::string title) {
    ui::PopupFrame frame;
    frame.size = size;
    frame.title = std::move(title);
    frame.titleFont = "bigFont.fnt";
    frame.titleInset = kTitleInset;
    frame.dimOpacity = kDimOpacity;
    frame.closeButton = false;
    return frame;
}

ui::ButtonSprite* addCancelSubmitRow(engine::Menu* menu, const std::function<engine::Vec2(engine::Vec2)>& at,
                                     float drop, engine::MenuItem::Callback onCancel,
                                     engine::MenuItem::Callback onSubmit) {
    auto face = [](const char* caption) {
        return ui::ButtonSprite::create(caption, 0, 0, 1, false, "goldFont.fnt", "ZV_button_01.png",
                                        kButtonHeight);
    };
    ui::ButtonSprite* cancel = face("Cancel");
    ui::ButtonSprite* submit = face("Submit");
    ui::MenuItemSpriteExtra* cancelItem =
        ui::MenuItemSpriteExtra::create(cancel, nullptr, std::move(onCancel));
    ui::MenuItemSpriteExtra* submitItem =
        ui::MenuItemSpriteExtra::create(submit, nullptr, std::move(onSubmit));
    const float cw = cancel->getContentSize().width, sw = submit->getContentSize().width;
    // Half the width of both faces and the gap, which centres the row even when the faces differ
    // in width. With widths 80 and 90 it is 92.5, so the centres fall at -52.5 and 47.5 and the
    // inner edges at -12.5 and 2.5, leaving the gap of 15.
    const float half = (cw + sw + kButtonGap) / 2;
    cancelItem->setPosition(at({-half + cw / 2, -drop}));
    submitItem->setPosition(at({half - sw / 2, -drop}));
    menu->addChild(cancelItem);
    menu->addChild(submitItem);
    return submit;
}

}  // namespace online_screens
