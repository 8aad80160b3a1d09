#pragma once
// The modal overlay over a paused level: the level's name, the best normal
// and practice progress, resume, practice switch, leave (and edit and
// restart for own levels), the quick settings and the two volume sliders.
// Every action goes back to the current play layer.

#include "ui/overlays/BlockLayer.h"

namespace engine {
class Menu;
}
namespace ui {
class MenuItemToggler;
class Slider;
}  // namespace ui

namespace gameplay {

class PauseLayer : public ui::BlockLayer {
  public:
    static constexpr float kSilentVolume = 0.03f;

    static PauseLayer* create(bool unused);
    void customSetup() override;

    void onResume();
    void onRestart();
    void onPracticeMode();
    void onNormalMode();
    void onQuit();
    void onEdit();
    void onAutoRetry();
    void onAutoCheckpoints();
    void onProgressBar();
    void onRecordReplays();
    void musicSliderChanged(float value);
    void sfxSliderChanged(float value);

    void keyDown(int key) override;
    void keyUp(int) override {}
    void keyBackClicked() override;

    engine::Menu* getActionMenu() const { return actionMenu_; }
    engine::Menu* getToggleMenu() const { return toggleMenu_; }
    ui::Slider* getMusicSlider() const { return musicSlider_; }
    ui::Slider* getSfxSlider() const { return sfxSlider_; }

  private:
    void setupProgressBars();
    ui::MenuItemToggler* addToggle(const char* label, const std::function<void()>& action, bool on,
                                   engine::Vec2 at);
    void closeSelf();

    engine::Menu* actionMenu_ = nullptr;  // children
    engine::Menu* toggleMenu_ = nullptr;
    ui::Slider* musicSlider_ = nullptr;
    ui::Slider* sfxSlider_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace gameplay
