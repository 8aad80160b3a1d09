#pragma once
// The layer over a playing level that turns touches, keys, controller
// buttons and the back key into the play layer's presses and commands, and
// shows the pause button and, in practice mode, the checkpoint buttons.
// Each held touch and key is released only by its own release; when an
// overlay takes the input that release never comes, so the held state is
// cleared then (else the next press would be dropped as a second finger).

#include "engine/render/LayerColor.h"

namespace engine {
class Menu;
}

namespace ui {
class MenuItemSpriteExtra;
}

namespace gameplay {

class PlayLayerHost;

namespace hudkey {
inline constexpr int Escape = 27, Space = 32, Up = 38, X = 88, Z = 90;
inline constexpr int PadA = 1001, PadB = 1002, PadX = 1004, PadStart = 1005, PadRB = 1007, PadLB = 1008;
}  // namespace hudkey

class UILayer : public engine::LayerColor {
  public:
    static constexpr int kMenuZ = 16;
    static constexpr int kPlayerButton = 1;

    static UILayer* create();
    bool init() override;

    void onPause();
    void onCheck();
    void onDeleteCheck();
    void toggleCheckpointsMenu(bool visible);
    void enableMenu();
    void disableMenu();
    // Forgets every held touch and key (an overlay took the input).
    void clearHeldInput();

    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;
    void keyDown(int key) override;
    void keyUp(int key) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override {}
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override { touchEnded(touch); }
    void onExit() override;
    void draw(engine::RenderContext&, const engine::AffineTransform&) override {}

    float getClkTimer() const { return clkTimer_; }
    engine::Menu* getCheckpointMenu() const { return checkpointMenu_; }
    ui::MenuItemSpriteExtra* getPauseButton() const { return pauseButton_; }
    int getP1TouchId() const { return p1Touch_; }
    int getP2TouchId() const { return p2Touch_; }

  private:
    PlayLayerHost* host() const;
    void press(bool player1);
    void release(bool player1);

    engine::Menu* checkpointMenu_ = nullptr;  // children
    engine::Menu* pauseMenu_ = nullptr;
    ui::MenuItemSpriteExtra* pauseButton_ = nullptr;
    bool p1Key_ = false, p2Key_ = false, checkKey_ = false;
    int p1Touch_ = -1, p2Touch_ = -1;
    float clkTimer_ = 0;
};

}  // namespace gameplay
