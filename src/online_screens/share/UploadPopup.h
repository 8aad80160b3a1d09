#pragma once
// Runs the upload of an own level and reports its outcome. The back arrow
// leaves while the upload runs (its answer then reaches no screen); the back
// key does nothing, so a running upload is never left by accident.

#include "online/OnlineDelegates.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine
namespace state {
class ZVGameLevel;
}
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace online_screens {

class UploadPopup : public ui::FramedPopup, public online::LevelUploadDelegate {
  public:
    static UploadPopup* create(state::ZVGameLevel* level);
    using ui::FramedPopup::init;
    bool init(state::ZVGameLevel* level);
    ~UploadPopup() override;

    void show() override;
    void levelUploadFinished(state::ZVGameLevel* level) override;
    void levelUploadFailed(state::ZVGameLevel* level) override;
    void onReturnToLevel();
    void onClose(engine::Object* sender) override;
    void onBack();
    void keyBackClicked() override {}

    ui::TextArea* getMessage() const { return message_; }
    ui::MenuItemSpriteExtra* getBackArrow() const { return backArrow_; }
    ui::MenuItemSpriteExtra* getReturnButton() const { return returnButton_; }
    ui::MenuItemSpriteExtra* getCloseButtonAfterFailure() const { return failClose_; }
    bool isFinished() const { return finished_; }

  private:
    void finish(const char* icon, float iconScale, const char* text, ui::MenuItemSpriteExtra* button);
    void leave();

    engine::Ref<state::ZVGameLevel> level_;
    ui::TextArea* message_ = nullptr;  // children of the popup
    engine::Ref<ui::LoadingCircle> circle_;
    ui::MenuItemSpriteExtra* backArrow_ = nullptr;
    ui::MenuItemSpriteExtra* returnButton_ = nullptr;
    ui::MenuItemSpriteExtra* failClose_ = nullptr;
    bool finished_ = false;
};

}  // namespace online_screens
