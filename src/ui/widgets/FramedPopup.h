#pragma once
// The popup frame that dialogs share: the dim backdrop, a nine-slice panel in
// the middle, a title at its top, a close button in its top-left corner and
// the button menu, all under the modal touch rule. A dialog's init names its
// frame and then adds its own sections.

#include <string>

#include "ui/popups/FLAlertLayer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine

namespace ui {

class MenuItemSpriteExtra;

struct PopupFrame {
    engine::Size size{300, 240};
    std::string title;  // empty for none
    std::string titleFont = "goldFont.fnt";
    float titleScale = 0.8f;
    float titleInset = 18;  // from the panel's top edge to the title's middle
    std::string panel = "ZV_square01.png";
    float panelCorner = 80;
    uint8_t dimOpacity = kPopupDimOpacity;
    bool closeButton = true;
    float closeScale = 0.8f;
    float closeSizeMult = 2;
    float closeInset = 5;  // the close button's middle from the panel's corner
    bool showInstant = false;
};

class FramedPopup : public FLAlertLayer {
  public:
    // Closes through `onClose`, which dialogs override to save or tell someone.
    virtual void onClose(engine::Object* sender) { closePopup(); }
    void keyBackClicked() override { onClose(nullptr); }
    // Disables the back key and removes the popup.
    void closePopup();

    engine::Scale9Sprite* getPanel() const { return panel_; }
    engine::LabelBMFont* getTitleLabel() const { return titleLabel_; }
    MenuItemSpriteExtra* getCloseButton() const { return closeButton_; }
    // A point given relative to the window's centre, in the button menu's space.
    engine::Vec2 menuPoint(engine::Vec2 fromCentre) const;

  protected:
    bool initFrame(const PopupFrame& frame);

    engine::Scale9Sprite* panel_ = nullptr;  // children of the internal layer
    engine::LabelBMFont* titleLabel_ = nullptr;
    MenuItemSpriteExtra* closeButton_ = nullptr;
};

}  // namespace ui
