/*
 * Counts whole seconds down inside a radial ring. Each lap sets the number, refills the ring and
 * runs a one second action whose end starts the next lap. When the count runs out, the node calls
 * back and removes itself.
 */
#include "ui/effects/Countdown.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ProgressTimer.h"
#include "ui/widgets/Sprites.h"

namespace ui {

namespace {
constexpr engine::Color3B kTimerTint{0, 40, 70};
constexpr float kFull = 100;
}  // namespace

Countdown* Countdown::create() {
    return engine::create<Countdown>();
}

bool Countdown::init() {
    if (!initWithSpriteFrameName("timer_outerCircle.png")) return false;
    engine::Size size = getContentSize();
    engine::Sprite* inner = spriteNamed("timer_innerCircle.png");
    inner->setColor(kTimerTint);
    timer_ = engine::ProgressTimer::create(inner);
    timer_->setType(engine::ProgressTimerType::Radial);
    timer_->setReverseDirection(true);
    timer_->setPercentage(kFull);
    timer_->setPosition(size.width / 2, size.height / 2);
    addChild(timer_, -1);
    countLabel_ = engine::LabelBMFont::create("0", "levelFont.fnt");
    countLabel_->setPosition(size.width / 2, size.height / 2 - 3);
    addChild(countLabel_, 1);
    return true;
}

void Countdown::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // The check covers a call made before init has built the ring.
    if (timer_) timer_->setOpacity(opacity);
}

void Countdown::startTimerWithSeconds(float seconds, std::function<void()> done) {
    // Drops the lap still running, so a restart does not leave two chains counting at once.
    timer_->stopAllActions();
    // The fraction is cut off: 3.9 becomes 3, shows 2 and then 1, and calls back after two
    // seconds. A value below 2 calls back at once, inside this call.
    count_ = static_cast<int>(seconds);
    done_ = std::move(done);
    lapStep();
}

void Countdown::lapStep() {
    using engine::create;
    --count_;
    if (count_ <= 0) {
        engine::Ref<Countdown> hold(this);
        // Calls a copy, so the callback may replace done_ without destroying the function that is
        // running.
        if (auto done = done_) done();
        removeFromParentAndCleanup(true);
        return;
    }
    countLabel_->setString(std::to_string(count_));
    timer_->setPercentage(kFull);
    timer_->runAction(create<engine::Sequence>(create<engine::ProgressFromTo>(1.0f, kFull, 0.0f),
                                               create<engine::CallFunc>([this] { lapStep(); })));
}

}  // namespace ui
