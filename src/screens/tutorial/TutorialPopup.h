#pragma once
// A one-picture tutorial popup: the picture, and a "Next" button that pops
// in after half a second and closes it, telling a registered callback.

#include <functional>
#include <string>

#include "ui/popups/FLAlertLayer.h"

namespace ui {
class MenuItemSpriteExtra;
}

namespace screens {

class TutorialPopup : public ui::FLAlertLayer {
  public:
    using Callback = std::function<void(TutorialPopup*)>;

    static TutorialPopup* create(const std::string& file);
    using ui::FLAlertLayer::init;
    bool init(const std::string& file);
    ~TutorialPopup() override;

    void show() override;
    void animateMenu();
    void registerForCallback(Callback callback) { callback_ = std::move(callback); }
    void closeTutorial();
    void keyBackClicked() override { closeTutorial(); }

    ui::MenuItemSpriteExtra* getNextButton() const { return next_; }

  private:
    std::string file_;
    ui::MenuItemSpriteExtra* next_ = nullptr;  // descendant of the popup
    Callback callback_;
};

}  // namespace screens
