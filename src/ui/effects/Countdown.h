#pragma once
// A round countdown: a ring that empties once a second around the seconds
// left, calling back when it reaches zero.

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {
class LabelBMFont;
class ProgressTimer;
}  // namespace engine

namespace ui {

class Countdown : public engine::Sprite {
  public:
    static Countdown* create();
    bool init() override;
    // Shows seconds - 1 down to 1 and calls back seconds - 1 seconds later.
    void startTimerWithSeconds(float seconds, std::function<void()> done);
    void setOpacity(uint8_t opacity) override;
    int getCount() const { return count_; }

  private:
    void lapStep();

    engine::ProgressTimer* timer_ = nullptr;  // children
    engine::LabelBMFont* countLabel_ = nullptr;
    int count_ = 0;
    std::function<void()> done_;
};

}  // namespace ui
