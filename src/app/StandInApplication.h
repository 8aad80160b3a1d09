#pragma once
// A stand-in for the game's application controller, until that lands: one
// scene with one button, counting presses and back-key events and saving the
// counts to the data folder when it goes to the background. It lets the host
// and the driver be run and tested end to end.

#include "engine/base/Object.h"
#include "engine/core/Application.h"

namespace engine {
class LabelBMFont;
}

namespace app {

class StandInApplication : public engine::Application {
  public:
    static constexpr int kButtonTag = 1;
    static constexpr const char* kButtonText = "Press";
    static constexpr const char* kStateFile = "stand-in-state.txt";

    StandInApplication() = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    int presses() const { return presses_; }
    int backs() const { return backs_; }

  private:
    void save() const;
    void showCounts();

    engine::Weak<engine::LabelBMFont> counter_;

    int presses_ = 0;
    int backs_ = 0;
};

}  // namespace app
