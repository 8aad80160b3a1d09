#pragma once
// The small panel after a death when auto-retry is off outside practice:
// the level's name, the run's progress and attempt, jumps and time, and
// retry or leave. It pops up in place instead of dropping in.

#include "gameplay/overlays/ResultPanel.h"

namespace ui {
class ProgressBar;
}

namespace gameplay {

class RetryLevelLayer : public ResultPanel {
  public:
    static RetryLevelLayer* create();
    void customSetup() override;
    void showLayer(bool instant) override;
    void setupLastProgress();

    void onReplay() override;
    void onMenu() override;
    void keyBackClicked() override;

    ui::ProgressBar* getProgressBar() const { return bar_; }

  private:
    ui::ProgressBar* bar_ = nullptr;  // child of the main layer
    bool quitRequested_ = false;
};

}  // namespace gameplay
