/*
 * Derives visibility from progress alone and restores the noted state when stopped.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

bool Blink::init(float duration, unsigned blinks) {
    if (blinks == 0) return false;
    blinks_ = blinks;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // Must come before the base stop, which clears target_.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    float slice = 1.0f / static_cast<float>(blinks_);
    float within = std::fmod(t, slice);
    // With 2 blinks a slice is 0.5: t = 0.1 hides, t = 0.4 shows, and t = 1 hides until stop
    // restores.
    target_->setVisible(within > slice / 2);
}

}  // namespace engine
