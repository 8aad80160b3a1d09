/*
 * Runs one group move as up to two tweens, one per unlocked axis, and saves and reloads it as a
 * key and value record. runMoveCommand sets the tweens up; each step then advances them, and
 * updateTweenAction turns their positions into increments in delta_, which pile up until the
 * caller clears them with resetDelta. A locked axis has no tween and its movement has to come from
 * outside; a command without tweens merely counts its time. Loading rebuilds a running command by
 * setting it up anew and replaying its elapsed time.
 */
#include "gameplay/effects/GroupCommandObject.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Easing.h"
#include "gameplay/effects/EffectRecord.h"

namespace gameplay {

namespace {

// Kinds 1-3 are quadratic and kinds 4-6 ring with a period of 2, not the
// engine's usual defaults.
constexpr float kMoveEaseRate = 2.0f;
constexpr float kMoveElasticPeriod = 2.0f;

// Indexed by the value of MoveEasing, so the two must keep the same order.
constexpr const char* kEaseNames[] = {
    "None",
    "Ease In Out",
    "Ease In",
    "Ease Out",
    "Elastic In Out",
    "Elastic In",
    "Elastic Out",
    "Bounce In Out",
    "Bounce In",
    "Bounce Out",
    "Exponential In Out",
    "Exponential In",
    "Exponential Out",
    "Sine In Out",
    "Sine In",
    "Sine Out",
    "Back In Out",
    "Back In",
    "Back Out",
};

// The numbers are part of the saved text, so changing one makes existing records load wrongly.
enum Key : int {
    Group = 1,
    Finished = 2,
    Easing = 3,
    Duration = 4,
    Elapsed = 5,
    OffsetX = 6,
    OffsetY = 7,
    DeltaX = 8,
    DeltaY = 9,
    LockX = 10,
    LockY = 11,
    TotalX = 12,
    TotalY = 13,
};

}  // namespace

// The lambdas capture nothing, so they convert to the plain function pointers of EasedCurve; a
// rate or period therefore has to be a constant.
GroupCommandObject::EasedCurve GroupCommandObject::getEasedAction(int easing) {
    namespace e = engine::easing;
    switch (static_cast<MoveEasing>(easing)) {
        case MoveEasing::EaseInOut:
            return [](float t) { return e::easeInOut(t, kMoveEaseRate); };
        case MoveEasing::EaseIn:
            return [](float t) { return e::easeIn(t, kMoveEaseRate); };
        case MoveEasing::EaseOut:
            return [](float t) { return e::easeOut(t, kMoveEaseRate); };
        case MoveEasing::ElasticInOut:
            return [](float t) { return e::elasticInOut(t, kMoveElasticPeriod); };
        case MoveEasing::ElasticIn:
            return [](float t) { return e::elasticIn(t, kMoveElasticPeriod); };
        case MoveEasing::ElasticOut:
            return [](float t) { return e::elasticOut(t, kMoveElasticPeriod); };
        case MoveEasing::BounceInOut:
            return [](float t) { return e::bounceInOut(t); };
        case MoveEasing::BounceIn:
            return [](float t) { return e::bounceIn(t); };
        case MoveEasing::BounceOut:
            return [](float t) { return e::bounceOut(t); };
        case MoveEasing::ExponentialInOut:
            return [](float t) { return e::exponentialInOut(t); };
        case MoveEasing::ExponentialIn:
            return [](float t) { return e::exponentialIn(t); };
        case MoveEasing::ExponentialOut:
            return [](float t) { return e::exponentialOut(t); };
        case MoveEasing::SineInOut:
            return [](float t) { return e::sineInOut(t); };
        case MoveEasing::SineIn:
            return [](float t) { return e::sineIn(t); };
        case MoveEasing::SineOut:
            return [](float t) { return e::sineOut(t); };
        case MoveEasing::BackInOut:
            return [](float t) { return e::backInOut(t); };
        case MoveEasing::BackIn:
            return [](float t) { return e::backIn(t); };
        case MoveEasing::BackOut:
            return [](float t) { return e::backOut(t); };
        default:
            return [](float t) { return e::linear(t); };
    }
}

const char* easeToText(int easing) {
    if (easing < 0 || easing >= static_cast<int>(std::size(kEaseNames))) return kEaseNames[0];
    return kEaseNames[easing];
}

GroupCommandObject::Tween GroupCommandObject::makeTween(bool xAxis, float to) const {
    Tween tween;
    tween.exists = true;
    tween.xAxis = xAxis;
    tween.to = to;
    tween.curve = getEasedAction(easing_);
    // The engine's interval actions never run for zero time.
    tween.duration = duration_ == 0 ? std::numeric_limits<float>::epsilon() : duration_;
    return tween;
}

// Expects a fresh command: elapsed_, value_, delta_ and an earlier finished_ are left as they are.
// easing_ and duration_ must be stored before makeTween, which reads them.
void GroupCommandObject::runMoveCommand(engine::Point offset, float duration, int easing, bool lockX,
                                        bool lockY) {
    offset_ = offset;
    duration_ = duration;
    easing_ = easing;
    lockX_ = lockX;
    lockY_ = lockY;
    first_ = {};
    second_ = {};
    if (offset.x == 0 && offset.y == 0 && !lockX && !lockY) {
        finished_ = true;
        lastRound_ = true;
    }
    if (offset.x != 0 && !lockX) first_ = makeTween(true, offset.x);
    // A move along y alone goes into first_, because step takes a missing first_ to mean that
    // there is no tween at all.
    if (offset.y != 0 && !lockY) (first_.exists ? second_ : first_) = makeTween(false, offset.y);
}

// The starting call uses no time: with a duration of 1 and steps of 0.25, the first step leaves
// progress at 0 and the fifth reaches 1.
void GroupCommandObject::advance(Tween& tween, float dt) {
    if (!tween.exists) return;
    if (!tween.started)
        tween.started = true;
    else
        tween.time += dt;
    // The clamp holds an overshooting last step at the end: time 1.1 of duration 1 gives progress
    // 1.
    float p = std::clamp(tween.time / tween.duration, 0.0f, 1.0f);
    updateTweenAction(tween.to * tween.curve(p), tween.xAxis);
}

// The value is the distance from the start, not a step: going from 10 to 12 adds 2 to delta_.
// Adding rather than assigning keeps the movement of earlier steps that has not been collected
// yet.
void GroupCommandObject::updateTweenAction(float value, bool xAxis) {
    if (xAxis) {
        if (lockX_) return;
        delta_.x += value - value_.x;
        value_.x = value;
    } else {
        if (lockY_) return;
        delta_.y += value - value_.y;
        value_.y = value;
    }
}

void GroupCommandObject::step(float dt) {
    elapsed_ += dt;
    if (finished_) return;
    if (!first_.exists) {
        if (elapsed_ >= duration_) finished_ = true;
        return;
    }
    advance(first_, dt);
    advance(second_, dt);
    // Both tweens share one duration and advance together, so when first_ is done second_ is too.
    if (first_.done()) {
        first_.exists = false;
        second_.exists = false;
        finished_ = true;
    }
}

// Zero and false fields are left out, since a missing key reads back that way; the group is always
// written. value_ is not saved, as loading works it out again.
std::string GroupCommandObject::getSaveString() const {
    RecordWriter out;
    if (finished_) out.addFlag(Finished);
    if (easing_ > 0) out.add(Easing, easing_);
    if (duration_ > 0) out.add(Duration, duration_);
    if (elapsed_ > 0) out.add(Elapsed, elapsed_);
    if (offset_.x != 0) out.add(OffsetX, offset_.x);
    if (offset_.y != 0) out.add(OffsetY, offset_.y);
    if (delta_.x != 0) out.add(DeltaX, delta_.x);
    if (delta_.y != 0) out.add(DeltaY, delta_.y);
    if (lockX_) {
        out.addFlag(LockX);
        out.add(TotalX, total_.x);
    }
    if (lockY_) {
        out.addFlag(LockY);
        out.add(TotalY, total_.y);
    }
    out.add(Group, group_);
    return out.text();
}

std::optional<GroupCommandObject> GroupCommandObject::createFromString(std::string_view text) {
    auto record = RecordReader::parse(text);
    if (!record) return std::nullopt;
    GroupCommandObject command;
    command.group_ = record->getInt(Group);
    command.total_ = {record->getFloat(TotalX), record->getFloat(TotalY)};
    engine::Point offset{record->getFloat(OffsetX), record->getFloat(OffsetY)};
    bool lockX = record->getFlag(LockX);
    bool lockY = record->getFlag(LockY);
    if (!record->getFlag(Finished)) {
        command.runMoveCommand(offset, record->getFloat(Duration), record->getInt(Easing), lockX, lockY);
        // A tween's first advance uses no time, so a zero step comes first; without it the saved
        // elapsed time would be swallowed.
        command.step(0);
        command.step(record->getFloat(Elapsed));
        // The replay puts the whole distance covered so far into delta_, so the saved delta has to
        // replace it afterwards.
        command.delta_ = {record->getFloat(DeltaX), record->getFloat(DeltaY)};
    } else {
        command.offset_ = offset;
        command.value_ = offset;
        command.finished_ = true;
        // A finished command that followed the player keeps its locks, so its
        // loaded offset is the followed distance rather than its offset.
        command.lockX_ = lockX;
        command.lockY_ = lockY;
    }
    return command;
}

}  // namespace gameplay
