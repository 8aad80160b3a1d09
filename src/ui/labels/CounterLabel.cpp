/*
 * Runs a shown number towards its target on a timer. setTargetCount stores the target, fixes a
 * whole step from the remaining distance and starts the timer; each updateCounter tick adds that
 * step and redraws the text, and the first tick that finds both counts equal ends the timer.
 * counting_ records whether the timer is scheduled, so a second start or stop has no effect.
 */
#include "ui/labels/CounterLabel.h"

#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {
constexpr const char* kTickKey = "counter";
constexpr float kSteps = 10;
}  // namespace

CounterLabel* CounterLabel::create(std::string_view text, std::string_view fontFile, int count,
                                   FormatterType type) {
    return engine::create<CounterLabel>(text, fontFile, count, type);
}

bool CounterLabel::init(std::string_view text, std::string_view fontFile, int count, FormatterType type) {
    if (!engine::LabelBMFont::init(text, fontFile, 0, engine::TextAlignment::Left)) return false;
    formatterType_ = type;
    targetCount_ = count;
    counting_ = false;
    // Replaces the passed text at once with the formatted count, so a new label starts without
    // counting.
    fastUpdateCounter();
    return true;
}

void CounterLabel::setTargetCount(int count) {
    targetCount_ = count;
    calculateStepSize();
    enableCounter();
}

void CounterLabel::calculateStepSize() {
    float difference = static_cast<float>(targetCount_ - currentCount_);
    // Distances below 10 are divided by themselves, which gives a step of 1 or -1. A change of 57
    // gives 57 / 10, cut to 5, and a change of 0 gives step 0 without a division by zero.
    float divisor = std::fabs(difference) >= kSteps ? kSteps : std::trunc(std::fabs(difference));
    stepSize_ = divisor == 0 ? 0 : static_cast<int>(difference / divisor);
}

void CounterLabel::fastUpdateCounter() {
    currentCount_ = targetCount_;
    updateString();
}

void CounterLabel::enableCounter() {
    if (counting_) return;
    schedule([this](float dt) { updateCounter(dt); }, kTickKey, kTickInterval);
    counting_ = true;
}

void CounterLabel::disableCounter() {
    if (!counting_) return;
    unscheduleAllSelectors();
    counting_ = false;
}

void CounterLabel::updateCounter(float) {
    if (currentCount_ < targetCount_) {
        // The last step is clipped so that the count lands exactly on the target: at 55 with step
        // 5 and target 57 it adds 2.
        currentCount_ += std::min(stepSize_, targetCount_ - currentCount_);
    } else if (currentCount_ > targetCount_) {
        currentCount_ += std::max(stepSize_, targetCount_ - currentCount_);
    } else {
        disableCounter();
        return;
    }
    updateString();
}

void CounterLabel::updateString() {
    char buf[32];
    if (formatterType_ == FormatterType::Decimal)
        std::snprintf(buf, sizeof buf, "%.2f", currentCount_ / 100.0);
    else
        std::snprintf(buf, sizeof buf, "%i", currentCount_);
    setString(buf);
}

}  // namespace ui
