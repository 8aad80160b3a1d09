#include "gameplay/player/motion/PlayerTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Rotate.h"
#include "gameplay/player/motion/PlayerMotion.h"
#include "gameplay/player/motion/PlayerRotation.h"

namespace gameplay {

namespace {
// How much faster a ball rolls on a slope, by the slope's steepness.
constexpr float kSlopeRollShare = 0.7f;
constexpr float kHalfTurn = 180;

int modeIndex(PlayerMode mode) {
    return static_cast<int>(mode);
}
}  // namespace

// --- the timed turns ---------------------------------------------------------------

void PlayerTurn::start(Slot slot, Kind kind, float duration, float delta, float rate) {
    Run& run = runs_[index(slot)];
    run = Run{};
    run.active = true;
    run.kind = kind;
    run.delta = delta;
    run.duration = std::max(duration, 0.0f);
    run.rate = rate;
    // A single turn starts from the angle now; an endless one reads it as
    // each of its runs begins.
    run.start = angle_;
    newest_ = slot;
}

void PlayerTurn::advance(float dt) {
    const Slot older = newest_ == Slot::Spin ? Slot::Eased : Slot::Spin;
    for (Slot slot : {older, newest_}) {
        Run& run = runs_[index(slot)];
        if (run.active) step(run, dt);
    }
}

void PlayerTurn::step(Run& run, float dt) {
    if (run.kind == Kind::Endless) {
        stepEndless(run, dt);
        return;
    }
    // As `engine::ActionInterval::step` over `RotateBy` (or `EaseOut` of it).
    const auto show = [&](float t) {
        const float progress = run.kind == Kind::EasedOut ? engine::easing::easeOut(t, run.rate) : t;
        angle_ = engine::turnedBy(run.start, run.delta, progress);
    };
    if (run.firstTick) {
        run.firstTick = false;
        run.elapsed = 0;
        show(0);
        return;
    }
    run.elapsed += dt;
    show(engine::intervalProgress(run.elapsed, run.duration));
    if (run.elapsed >= run.duration) run.active = false;
}

void PlayerTurn::stepEndless(Run& run, float dt) {
    // As `engine::Repeat` for ever over `RotateBy`: the first step begins a
    // run; a run that ends hands the time left to the next, which starts
    // where it ended.
    if (run.firstTick) {
        run.firstTick = false;
        restartEndless(run, 0);
        return;
    }
    float time = dt;
    if (run.current) {
        run.elapsed += dt;
        angle_ = engine::turnedBy(run.start, run.delta, engine::intervalProgress(run.elapsed, run.duration));
        if (run.elapsed < run.duration) return;
        run.current = false;
        time = run.elapsed > run.duration ? run.elapsed - run.duration : 0.0f;
    }
    restartEndless(run, time);
}

void PlayerTurn::restartEndless(Run& run, float time) {
    while (true) {
        run.current = true;
        run.start = angle_;
        run.elapsed = 0;
        angle_ = engine::turnedBy(run.start, run.delta, 0);
        if (run.duration <= 0 || time <= 0) return;
        run.elapsed += time;
        angle_ = engine::turnedBy(run.start, run.delta, engine::intervalProgress(run.elapsed, run.duration));
        if (run.elapsed < run.duration) return;
        run.current = false;
        const float left = run.elapsed > run.duration ? run.elapsed - run.duration : 0.0f;
        // A run that used no time waits for the next frame to start again.
        if (left >= time) return;
        time = left;
    }
}

// --- the turning rules ---------------------------------------------------------------

void PlayerTurn::stopTurns() {
    stop(Slot::Spin);
    stop(Slot::Eased);
    slopeRoll_ = false;
}

void PlayerTurn::startTurn(const PlayerMotion& m) {
    if (m.isLocked) return;
    stopTurns();
    if (m.rollMode)
        roll(m, 1);
    else
        cubeTurn(m);
}

void PlayerTurn::cubeTurn(const PlayerMotion& m) {
    // Other vehicles do not turn on their own.
    if (!m.isCube()) return;
    const float time = m.isMini() ? rotation::kMiniCubeTurnTime : rotation::kCubeTurnTime;
    start(Slot::Spin, Kind::Once, time, kHalfTurn * static_cast<float>(m.flipMod()));
}

void PlayerTurn::boostTurn(const PlayerMotion& m) {
    stopTurns();
    const float time = m.isMini() ? rotation::kMiniBoostTurnTime : rotation::kBoostTurnTime;
    start(Slot::Spin, Kind::Once, time, -kHalfTurn * static_cast<float>(m.flipMod()));
}

void PlayerTurn::roll(const PlayerMotion& m, float share) {
    const float k = rotation::speedFactor(m.timeMod) * (m.isMini() ? rotation::kMiniRollShare : 1);
    const float time = rotation::kBallRollTime * k;
    const float turn = rotation::kBallRollDegrees * static_cast<float>(m.flipMod()) * share;
    start(Slot::Spin, Kind::Endless, time, turn);
    slopeRoll_ = share != 1;
}

void PlayerTurn::easedRoll(const PlayerMotion& m) {
    stopTurns();
    const float k = rotation::speedFactor(m.timeMod) * (m.isMini() ? rotation::kMiniRollShare : 1);
    const float time = rotation::kBallEasedTime * k;
    const float turn = rotation::kBallEasedDegrees * static_cast<float>(m.flipMod());
    start(Slot::Eased, Kind::EasedOut, time, turn, rotation::kBallEasedRate);
}

void PlayerTurn::applyModes(const PlayerMotion& m) {
    const bool now[6] = {m.isCube(), m.flyMode, m.rollMode, m.birdMode, m.dartMode, m.robotMode};
    for (int i = 1; i < 6; ++i)
        if (modes_[static_cast<std::size_t>(i)] && !now[i])
            modes_[static_cast<std::size_t>(i)] = false, modeOff(m, i);
    for (int i = 1; i < 6; ++i)
        if (!modes_[static_cast<std::size_t>(i)] && now[i])
            modes_[static_cast<std::size_t>(i)] = true, modeOn(m, i);
    modes_[0] = now[0];
}

void PlayerTurn::modeOn(const PlayerMotion& m, int mode) {
    // Every vehicle but the cube starts without a turn; the flying ones and
    // the robot upright.
    if (mode == modeIndex(PlayerMode::Cube)) return;
    stopTurns();
    if (mode != modeIndex(PlayerMode::Ball)) angle_ = 0;
}

void PlayerTurn::modeOff(const PlayerMotion& m, int mode) {
    switch (static_cast<PlayerMode>(mode)) {
        case PlayerMode::Ship:
        case PlayerMode::Ufo:
            stopTurns();
            angle_ = 0;
            startTurn(m);
            break;
        case PlayerMode::Ball:
            // A ball leaves its roll upright for its gravity.
            angle_ = m.gravityFlipped ? kHalfTurn : 0;
            stopTurns();
            break;
        case PlayerMode::Wave:
            startTurn(m);
            break;
        case PlayerMode::Robot:
        case PlayerMode::Cube:
            break;
    }
}

void PlayerTurn::landed(const PlayerMotion& m) {
    if (m.rollMode) {
        if (slopeRoll_ && !m.onSlope) stopTurns();
        stop(Slot::Eased);
        if (!running(Slot::Spin)) roll(m, 1);
    } else if (m.isCube() || m.robotMode) {
        stop(Slot::Spin);
    }
}

void PlayerTurn::onEvent(const PlayerMotion& m, PlayerEvent event) {
    switch (event) {
        case PlayerEvent::ModeChanged:
            applyModes(m);
            break;
        case PlayerEvent::SizeChanged:
        case PlayerEvent::GravityFlipped:
        case PlayerEvent::GravityFlippedQuietly:
            // A ball rolls on at its new size; a flip sends it into its eased roll.
            if (m.rollMode) {
                if (event == PlayerEvent::SizeChanged)
                    roll(m, 1);
                else
                    easedRoll(m);
            }
            break;
        case PlayerEvent::RotationStarted:
        case PlayerEvent::PadLaunch:
        case PlayerEvent::RingJump:
            // A ring sends a ball into its eased roll; a pad only rolls it on.
            if (m.rollMode && event == PlayerEvent::RingJump)
                easedRoll(m);
            else
                startTurn(m);
            break;
        case PlayerEvent::Jumped:
            if (m.rollMode) easedRoll(m);
            break;
        case PlayerEvent::Landed:
            landed(m);
            break;
        case PlayerEvent::BoostTurn:
            boostTurn(m);
            break;
        case PlayerEvent::SlopeRoll:
            roll(m, (1 / std::cos(m.slopeAngle) - 1) * kSlopeRollShare + 1);
            break;
        case PlayerEvent::SpeedSet:
            if (m.rollMode && running(Slot::Spin)) roll(m, 1);
            break;
        case PlayerEvent::UfoBurst:
        case PlayerEvent::RobotJumpStart:
        case PlayerEvent::RobotJumpLoop:
        case PlayerEvent::RobotFall:
        case PlayerEvent::RobotRun:
        case PlayerEvent::SpeedChanged:
        case PlayerEvent::StreakPoint:
        case PlayerEvent::JumpLanded:
            break;
    }
}

void PlayerTurn::restart(const PlayerMotion& m) {
    stopTurns();
    applyModes(m);
    angle_ = 0;
}

void PlayerTurn::endFrame(const PlayerMotion& m, float dt, engine::Vec2 lastPosition) {
    if (m.isLocked || m.isDead) return;
    const bool justOffSlope = lastOnSlope_ && !m.onSlope;
    lastOnSlope_ = m.onSlope;
    const float current = angle_;
    if (m.onSlope && !m.rollMode) {
        // Along the slope, to the nearest quarter turn of the angle; the
        // slope's angle is kept in radians.
        const float target =
            rotation::convertToClosestRotation(m, current, m.slopeAngle * rotation::kRadToDeg);
        angle_ = rotation::stepToward(m, current, target, dt, false);
    } else if (m.isFlying()) {
        angle_ = rotation::shipStep(m, current, m.position - lastPosition, dt);
    } else if ((m.isCube() || m.robotMode) && m.onGround && !running(Slot::Spin)) {
        const float target = rotation::convertToClosestRotation(m, current, 0);
        angle_ = rotation::stepToward(m, current, target, dt, justOffSlope);
    } else if (m.robotMode && !m.onGround) {
        angle_ = rotation::stepToward(m, current, 0, dt * 0.5f, justOffSlope);
    }
}

}  // namespace gameplay
