#pragma once
// The share dialog of an own level: its name and description, the star
// rating the creator asks for, the copy settings and the start of the upload.

#include <vector>

#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine
namespace state {
class ZVGameLevel;
}
namespace ui {
class ButtonSprite;
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace online_screens {

class ShareLevelLayer : public ui::FramedPopup {
  public:
    static constexpr int kStarButtons = 10;

    static ShareLevelLayer* create(state::ZVGameLevel* level);
    using ui::FramedPopup::init;
    bool init(state::ZVGameLevel* level);

    void setupStars();
    ui::MenuItemSpriteExtra* getStarsButton(int stars, float scale);
    // A star button, or null to draw the current choice again.
    void selectRating(ui::MenuItemSpriteExtra* button);
    void onShare();
    void onSettings();
    void onClose(engine::Object* sender) override;

    int getSelectedStars() const { return selectedStars_; }
    const std::vector<ui::MenuItemSpriteExtra*>& getStarButtons() const { return starButtons_; }
    engine::Sprite* getFace() const { return face_; }
    ui::TextArea* getDescriptionArea() const { return descArea_; }
    engine::Sprite* getSettingsHint() const { return settingsHint_; }
    engine::LabelBMFont* getTitleLabel() const { return title_; }
    ui::MenuItemSpriteExtra* getShareButton() const { return shareButton_; }
    ui::MenuItemSpriteExtra* getSettingsButton() const { return settingsButton_; }

  private:
    engine::Ref<state::ZVGameLevel> level_;
    std::vector<ui::MenuItemSpriteExtra*> starButtons_;  // children of the button menu
    int selectedStars_ = 0;
    engine::Sprite* face_ = nullptr;
    ui::TextArea* descArea_ = nullptr;
    engine::Sprite* settingsHint_ = nullptr;
    engine::LabelBMFont* title_ = nullptr;  // child
    ui::MenuItemSpriteExtra* shareButton_ = nullptr;
    ui::MenuItemSpriteExtra* settingsButton_ = nullptr;
};

}  // namespace online_screens
