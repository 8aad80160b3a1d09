/*
 * Spreads light strips around a centre with random variation in size, timing and angle, then ends
 * them in one of two ways. playEffect builds the strips and sets a timer that leads to showFlash.
 * With the flash on, a white layer brightens, the strips are removed at its peak, and the layer
 * fades before everything is cleaned up. With it off, the strips fade one by one and the node
 * leaves after the last. Both endings work through strips_, which holds references to the strips.
 */
#include "ui/effects/LightFlash.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "platform/toolbox/Random.h"
#include "ui/effects/LightStrip.h"
#include "ui/widgets/Blend.h"

namespace ui {

namespace {

constexpr float kFlashInSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.5f;
constexpr float kFlashOutSeconds = 1.5f;
constexpr float kEaseRate = 2.0f;
constexpr float kFadeDelaySpread = 0.2f;
constexpr float kFadeSeconds = 0.5f, kFadeSecondsVar = 0.1f;

float r1() {
    return static_cast<float>(platform::randomUnit());
}
// Stretches a unit random number to -1..1, so a base value plus its variation times this can land
// on either side: 0.25 gives -0.5.
float r2() {
    return 2 * r1() - 1;
}

// An angle as it reads back from one decimal.
float oneDecimal(float value) {
    // 12.34 comes back as 12.3.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return std::strtof(text, nullptr);
}

}  // namespace

LightFlash* LightFlash::create() {
    return engine::create<LightFlash>();
}

int LightFlash::evenSpreadIndex(double r, int left) {
    // Truncated toward zero, r x left - 1 is -1 for small r; that is no entry.
    return std::max(0, static_cast<int>(r * left - 1));
}

void LightFlash::playEffect(engine::Vec2 centre, engine::Color3B color, float a, float b, float c, float d,
                            float e, float f, float g, float h, float l, float m, float o, float r, float t,
                            float u, int n, bool evenSpread, bool flash, float w) {
    // Filled by position, so the arguments must keep the order of the fields; two swapped floats
    // would still compile.
    playEffect(
        LightFlashSpec{centre, color, a, b, c, d, e, f, g, h, l, m, o, r, t, u, n, evenSpread, flash, w});
}

void LightFlash::playEffect(const LightFlashSpec& s) {
    using engine::create;
    strips_.clear();
    flashEnabled_ = s.flash;
    float step = 0;
    std::vector<float> angles;
    if (s.evenSpread && s.strips > 0) {
        // Cuts the range into equal slots: angle 0, range 180 and 4 strips give a step of 90 and
        // slots starting at -180, -90, 0 and 90.
        step = 2 * s.angleRange / static_cast<float>(s.strips);
        for (int i = 0; i < s.strips; ++i)
            angles.push_back(oneDecimal(s.angle - s.angleRange + static_cast<float>(i) * step));
    }
    float lastDelay = 0;
    for (int i = 0; i < s.strips; ++i) {
        float delay = s.firstDelay + static_cast<float>(i) * s.delayStep + s.firstDelayVar * r2();
        // The variation can make an earlier strip start later than the last one, so the maximum is
        // tracked.
        lastDelay = std::max(lastDelay, delay);
        LightStrip* strip =
            LightStrip::create(s.startWidth + s.startWidthVar * r2(), s.endWidth + s.endWidthVar * r2(),
                               s.length, s.duration + s.durationVar * r2(), delay);
        addChild(strip, 1);
        strip->setPosition(s.centre);
        if (s.evenSpread) {
            int index = evenSpreadIndex(platform::randomUnit(), static_cast<int>(angles.size()));
            float angle = angles[static_cast<std::size_t>(index)];
            // A used slot is taken out, so no two strips share one, and the list has an entry for
            // each strip still to come.
            angles.erase(angles.begin() + index);
            // Moves the strip by up to one step, which keeps it within its own slot.
            strip->setRotation(angle + step * r1());
        } else {
            strip->setRotation(s.angle + s.angleRange * r2());
        }
        strip->setStripOpacity(s.opacity + s.opacityVar * r2());
        strip->setColor(s.color);
        strips_.emplace_back(strip);
    }
    runAction(create<engine::Sequence>(create<engine::DelayTime>(lastDelay + s.extraWait),
                                       create<engine::CallFunc>([this] { showFlash(); })));
}

void LightFlash::showFlash() {
    using engine::create;
    if (!flashEnabled_) {
        fadeAndRemove();
        return;
    }
    engine::Node* parent = flashP_.get();
    if (!parent) parent = this;
    flashLayer_ = engine::LayerColor::create({255, 255, 255, 0});
    flashLayer_->setBlendFunc(kAdditiveBlend);
    parent->addChild(flashLayer_, flashZ_);
    // The order matters: the strips go when the layer has reached full opacity, so the white
    // covers their disappearance.
    flashLayer_->runAction(create<engine::Sequence>(
        create<engine::EaseIn>(create<engine::FadeTo>(kFlashInSeconds, 255), kEaseRate),
        create<engine::CallFunc>([this] { removeLights(); }), create<engine::DelayTime>(kFlashHoldSeconds),
        create<engine::EaseInOut>(create<engine::FadeTo>(kFlashOutSeconds, 0), kEaseRate),
        create<engine::CallFunc>([this] { cleanupFlash(); })));
}

void LightFlash::removeLights() {
    // The list itself is left alone, so its references stay valid during the loop.
    for (const auto& strip : strips_) strip->removeFromParentAndCleanup(true);
}

void LightFlash::cleanupFlash() {
    // Keeps the node alive until the end of this method, after it has left its parent.
    engine::Ref<LightFlash> hold(this);
    if (flashLayer_) flashLayer_->removeFromParentAndCleanup(true);
    flashLayer_.reset();
    removeFromParentAndCleanup(true);
}

void LightFlash::fadeAndRemove() {
    using engine::create;
    float longest = 0;
    for (const auto& strip : strips_) {
        float delay = kFadeDelaySpread * r1();
        float seconds = kFadeSeconds + kFadeSecondsVar * r2();
        // The node has to outlast its slowest strip, at most 0.2 + 0.6 = 0.8 s. With no strips the
        // wait is zero.
        longest = std::max(longest, delay + seconds);
        strip->runAction(create<engine::Sequence>(
            create<engine::DelayTime>(delay),
            create<engine::ActionTween>(seconds, "opacity", strip->getStripOpacity(), 0.0f),
            create<engine::RemoveSelf>()));
    }
    runAction(create<engine::Sequence>(create<engine::DelayTime>(longest), create<engine::RemoveSelf>()));
}

}  // namespace ui
