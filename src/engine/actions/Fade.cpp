/*
 * Reads the target's opacity once at the start, then blends from that stored value to the end
 * value, without reading it back on later updates.
 */
#include "engine/actions/Fade.h"

#include "engine/actions/ColorChannel.h"
#include "engine/nodes/Node.h"

namespace engine {

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channelAt(start_, float(end_) - float(start_), t));
}

}  // namespace engine
