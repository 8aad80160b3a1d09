#pragma once
// Blinks the target a number of times over the duration: each blink is
// hidden for its first half and shown for its second. When it ends or is
// stopped the target's visibility is what it was at the start.

#include "engine/actions/Action.h"

namespace engine {

class Blink : public ActionInterval {
  public:
    bool init(float duration, unsigned blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    unsigned blinks_ = 1;
    bool wasVisible_ = true;
};

}  // namespace engine
