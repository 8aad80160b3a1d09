#pragma once
// The player's angle, in clockwise degrees, and the turns that move it: the
// one owner that the collision pass turns the hit box by and the pictures
// show. It lives in the motion, so it is copied with it (snapshots, the
// solver's look-ahead) and needs no node.
//
// Two kinds of change move the angle. Timed turns (a cube's half turn, a
// ball's endless roll, its eased roll after a jump) run from the angle they
// start at and are stepped with the frame's time at the top of the stepping
// layer's frame, where timed changes of a frame happen; their arithmetic is
// the engine's own (`intervalProgress`, `turnedBy`, `easing::easeOut`), so
// every angle lands exactly where a turning action would put it. The turning
// rules (what each motion event, a restart, a death and each frame's end do
// to the angle) answer the motion and are applied by it and its layer.

#include <array>
#include <cstdint>

#include "engine/base/Types.h"
#include "gameplay/player/motion/PlayerHost.h"

namespace gameplay {

struct PlayerMotion;

class PlayerTurn {
  public:
    // The two turns that can run at once: a half turn or a roll, and a
    // ball's eased roll.
    enum class Slot : uint8_t { Spin, Eased };
    enum class Kind : uint8_t {
        Once,      // by `delta` over `duration`, then over
        EasedOut,  // the same, eased out at `rate`
        Endless,   // by `delta` every `duration`, each run from where the last ended
    };

    float angle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    bool running(Slot slot) const { return runs_[index(slot)].active; }
    // Starts a turn in the slot, in place of the one there.
    void start(Slot slot, Kind kind, float duration, float delta, float rate = 1);
    void stop(Slot slot) { runs_[index(slot)].active = false; }
    // The frame's time, once a frame at its top: the turns under way take it
    // in the order they started; one started during the frame takes its
    // first step (to its start) on the next.
    void advance(float dt);

    // --- the turning rules
    // A motion event, as the motion tells it.
    void onEvent(const PlayerMotion& m, PlayerEvent event);
    // A restart of the player: its turns stop, leaving the vehicle it was in
    // turns it as leaving does, and it stands upright.
    void restart(const PlayerMotion& m);
    // A death or the level's end stops the turns where they are.
    void stopTurns();
    // Once a frame after the physics: slopes, flight and landings ease the
    // angle; `lastPosition` is where the frame began, `dt` in frame units.
    void endFrame(const PlayerMotion& m, float dt, engine::Vec2 lastPosition);

  private:
    struct Run {
        // Set by `start`; cleared when a single turn has run its time and by
        // `stop` (the turning rules' own, a death, the level's end, a restart).
        bool active = false;
        Kind kind = Kind::Once;
        float start = 0;  // Once and EasedOut: the angle at the start; Endless: the current run's
        float delta = 0;
        float duration = 0;
        float rate = 1;
        float elapsed = 0;      // of the current run
        bool firstTick = true;  // starts with the turn; cleared by its first step
        bool current = false;   // Endless: a run has begun and not yet ended
    };
    static std::size_t index(Slot slot) { return static_cast<std::size_t>(slot); }
    void step(Run& run, float dt);
    void stepEndless(Run& run, float dt);
    // Begins an endless turn's run with `time` seconds of the frame left;
    // as `engine::Repeat::restartFrom`.
    void restartEndless(Run& run, float time);

    void applyModes(const PlayerMotion& m);
    void modeOn(const PlayerMotion& m, int mode);
    void modeOff(const PlayerMotion& m, int mode);
    void startTurn(const PlayerMotion& m);
    void cubeTurn(const PlayerMotion& m);
    void boostTurn(const PlayerMotion& m);
    void roll(const PlayerMotion& m, float share);
    void easedRoll(const PlayerMotion& m);
    void landed(const PlayerMotion& m);

    float angle_ = 0;
    std::array<Run, 2> runs_{};
    Slot newest_ = Slot::Spin;  // the slot started last: it steps after the other
    // The vehicle the rules last saw, by PlayerMode; a change turns the
    // player as leaving and entering each vehicle does.
    std::array<bool, 6> modes_{true, false, false, false, false, false};
    bool lastOnSlope_ = false;  // written by each `endFrame`
    // Set by a roll at a slope's pace; cleared by any other roll and when the turns stop.
    bool slopeRoll_ = false;
};

}  // namespace gameplay
