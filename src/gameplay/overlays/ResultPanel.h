#pragma once
// The panel base the level-end and retry overlays share: a drop-down panel
// without chains' back arrow, the gold statistic lines, the replay and leave
// buttons, the pulsing video button and the keys that replay or leave.

#include <string>

#include "ui/overlays/ZVDropDownLayer.h"

namespace engine {
class LabelBMFont;
class Menu;
}  // namespace engine

namespace gameplay {

class PlayLayerHost;

class ResultPanel : public ui::ZVDropDownLayer {
  public:
    static constexpr float kListHeight = 230;
    static constexpr float kButtonDrop = 125, kButtonSpread = 100;

    virtual void onReplay() = 0;
    virtual void onMenu() = 0;
    void onEveryplay();

    void keyDown(int key) override;
    void keyUp(int) override {}
    void enterAnimFinished() override;

    engine::Menu* getButtonMenu() const { return buttonMenu_; }

  protected:
    template <class T>
    static T* createPanel() {
        T* panel = new T();
        panel->setHideBackButton(true);
        if (!panel->init(" ", kListHeight)) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }
    // A "goldFont" line at scale 0.8 on the panel's main layer.
    engine::LabelBMFont* addStatLine(const std::string& text, engine::Vec2 at);
    // Replay at the left, leave at the right; with edit, the edit button between.
    void addButtonMenu(bool withEdit);
    void addVideoButton(engine::Vec2 at);
    void addControllerHints();
    // Recording of this run: on, and neither practice nor test mode.
    static bool recordsThisRun(const PlayLayerHost* host);
    virtual void onEdit() {}

    engine::Menu* buttonMenu_ = nullptr;  // child of the main layer
};

}  // namespace gameplay
