/*
 * Turns a string of time and weight pairs into a pulsing audio scale. audioStep adds up frame time
 * and hands the weight of a due marker to triggerEffect, which runs one tagged action sequence.
 * That sequence writes the scale back through updateTweenAction, and its middle step calls
 * goingDown, which lets the next beat in whatever its strength.
 */
#include "gameplay/layer/music/AudioEffectsLayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "platform/text/StringSplit.h"

namespace gameplay {

namespace {
constexpr const char* kScaleKey = "audioScale";
constexpr float kBeatStep = 0.2f;

// How far a beat of the marker's weight lifts the level, in steps of 0.2.
struct BeatLift {
    float weight, steps;
};
constexpr BeatLift kLifts[] = {{1.0f, 4}, {0.9f, 3}, {0.8f, 2.5f}};

float stepsFor(float weight) {
    for (const BeatLift& l : kLifts)
        if (weight == l.weight) return l.steps;
    // A weight not in the table counts as its own number of steps: 0.5 lifts the level by 0.1,
    // while 1.0 lifts it by 0.8.
    return weight;
}

float number(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}
}  // namespace

AudioEffectsLayer* AudioEffectsLayer::create(std::string_view markers) {
    return engine::create<AudioEffectsLayer>(markers);
}

bool AudioEffectsLayer::init(std::string_view markers) {
    if (!engine::LayerColor::init(engine::Color4B{0, 0, 0, 0})) return false;
    markers_ = platform::splitAtCharacters(markers, "~");
    resetAudioVars();
    audioScale_ = kRestScale;
    return true;
}

void AudioEffectsLayer::resetAudioVars() {
    pending_ = markers_;
    next_ = 0;
    elapsed_ = 0;
}

void AudioEffectsLayer::audioStep(float dt) {
    elapsed_ += dt;
    // A time without its weight (an odd count) is never read.
    if (pending_.size() - next_ < 2) return;
    // The time must be strictly past, so a marker at 0 waits for the first step with a positive
    // dt.
    if (!(number(pending_[next_]) < elapsed_)) return;
    const float weight = number(pending_[next_ + 1]);
    next_ += 2;
    if (!practice_) triggerEffect(weight);
}

void AudioEffectsLayer::triggerEffect(float weight) {
    // From rest, weight 0.9 aims at 0.1 + 3 * 0.2 = 0.7; the cap matters when a beat starts from a
    // level still falling.
    const float target = std::min(audioScale_ + stepsFor(weight) * kBeatStep, kMaxScale);
    // A weaker beat during the rise of a stronger one is dropped.
    if (!goingDown_ && lastPeak_ > target) return;
    lastPeak_ = target;
    goingDown_ = false;
    stopActionByTag(kBeatTag);
    engine::Action* beat = engine::create<engine::Sequence>(
        engine::create<engine::ActionTween>(kRiseSeconds, kScaleKey, audioScale_, target),
        engine::create<engine::CallFunc>([this] { goingDown(); }),
        engine::create<engine::ActionTween>(kFallSeconds, kScaleKey, target, kRestScale));
    beat->setTag(kBeatTag);
    runAction(beat);
}

void AudioEffectsLayer::restore(const Snapshot& s) {
    // A tween left running would overwrite the restored scale on its next update.
    stopActionByTag(kBeatTag);
    pending_ = markers_;
    next_ = s.next;
    elapsed_ = s.elapsed;
    lastPeak_ = s.lastPeak;
    audioScale_ = s.audioScale;
    goingDown_ = s.goingDown;
}

void AudioEffectsLayer::updateTweenAction(float value, const std::string& key) {
    if (key == kScaleKey) audioScale_ = value;
}

}  // namespace gameplay
