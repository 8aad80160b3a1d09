/*
 * Both tints share one update, which adds a share of each channel's change to the colour read at
 * the start. They differ in how startWithTarget fills those changes: from an end colour, or from
 * the given amounts.
 */
#include "engine/actions/Tint.h"

#include "engine/actions/ColorChannel.h"
#include "engine/nodes/Node.h"

namespace engine {

bool TintTo::init(float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
    // Taken as floats because a change can be negative: 200 to 50 gives -150.
    deltaR_ = float(end_.r) - float(start_.r);
    deltaG_ = float(end_.g) - float(start_.g);
    deltaB_ = float(end_.b) - float(start_.b);
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(
        {channelAt(start_.r, deltaR_, t), channelAt(start_.g, deltaG_, t), channelAt(start_.b, deltaB_, t)});
}

bool TintBy::init(float duration, int deltaR, int deltaG, int deltaB) {
    byR_ = deltaR;
    byG_ = deltaG;
    byB_ = deltaB;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    // Past TintTo on purpose: a tint by works out its own change, not one toward a colour.
    ActionInterval::startWithTarget(target);  // NOLINT(bugprone-parent-virtual-call)
    start_ = target->getColor();
    // Set again from byR_ at each start, with end_ left unused; the amounts do not depend on the
    // start colour.
    deltaR_ = float(byR_);
    deltaG_ = float(byG_);
    deltaB_ = float(byB_);
}

}  // namespace engine
