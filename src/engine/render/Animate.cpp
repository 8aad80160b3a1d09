/*
 * Turns an action's progress from 0 to 1 into the frame a sprite should show. init works out where
 * each frame starts within one pass, and update walks forward through those starts, beginning
 * again at each new loop. The sprite pointer is held only between startWithTarget and stop.
 */
#include "engine/render/Animate.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return engine::create<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    splitTimes_.clear();
    float total = animation->getTotalDelayUnits();
    float units = 0;
    for (const auto& frame : animation->getFrames()) {
        // Delay units 1, 1 and 2 give starts 0, 0.25 and 0.5; update indexes this list and the
        // frames alike, so their lengths must match.
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = (sprite_ && animation_->getRestoreOriginalFrame()) ? sprite_->displayFrame() : nullptr;
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_.get());
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_) return;
    unsigned loops = animation_->getLoops();
    // At exactly 1 the wrap is skipped, since fmod would give 0 and the last frames would never be
    // reached.
    if (t < 1.0f) {
        t *= static_cast<float>(loops);
        auto loop = static_cast<unsigned>(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = animation_->getFrames();
    for (std::size_t i = nextFrame_; i < frames.size(); ++i) {
        if (splitTimes_[i] > t) break;
        sprite_->setDisplayFrame(frames[i]->getSpriteFrame());
        nextFrame_ = i + 1;
    }
}

}  // namespace engine
