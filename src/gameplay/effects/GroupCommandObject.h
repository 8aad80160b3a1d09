#pragma once
// One move trigger's command: moves a group by an offset along an easing
// curve, or makes it follow player 1 on a locked axis, handing out per
// sub-step movement through its delta.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Types.h"

namespace gameplay {

// The nineteen easing kinds the move trigger offers.
enum class MoveEasing : int {
    None = 0,
    EaseInOut,
    EaseIn,
    EaseOut,
    ElasticInOut,
    ElasticIn,
    ElasticOut,
    BounceInOut,
    BounceIn,
    BounceOut,
    ExponentialInOut,
    ExponentialIn,
    ExponentialOut,
    SineInOut,
    SineIn,
    SineOut,
    BackInOut,
    BackIn,
    BackOut,
};

// The name the move dialog shows; unknown kinds are "None".
const char* easeToText(int easing);

class GroupCommandObject {
  public:
    // Maps a tween's progress (0 to 1) to eased progress.
    using EasedCurve = float (*)(float t);
    // The curve of easing kind `easing` that a tween runs through; unknown kinds are linear.
    static EasedCurve getEasedAction(int easing);

    void runMoveCommand(engine::Point offset, float duration, int easing, bool lockX, bool lockY);
    void step(float dt);
    void resetDelta() { delta_ = {}; }

    engine::Point getTarget() const { return offset_; }
    int getEasing() const { return easing_; }
    float getDuration() const { return duration_; }
    float getDeltaTime() const { return elapsed_; }
    int getTargetGroupID() const { return group_; }
    void setTargetGroupID(int group) { group_ = group; }
    engine::Point getValue() const { return value_; }
    engine::Point getDeltaValue() const { return delta_; }
    void setDeltaValue(engine::Point delta) { delta_ = delta; }
    engine::Point getTotalValue() const { return total_; }
    void setTotalValue(engine::Point total) { total_ = total; }
    bool getIsFinished() const { return finished_; }
    bool getLastRound() const { return lastRound_; }
    void setLastRound(bool last) { lastRound_ = last; }
    bool getLockX() const { return lockX_; }
    bool getLockY() const { return lockY_; }

    std::string getSaveString() const;
    static std::optional<GroupCommandObject> createFromString(std::string_view text);

  private:
    // A tween of one axis from 0 to its end, advanced as the engine's interval
    // actions are: the first advance only starts it.
    struct Tween {
        bool exists = false;
        bool xAxis = true;
        float to = 0;
        EasedCurve curve = nullptr;
        float duration = 0;
        float time = 0;
        bool started = false;
        bool done() const { return time >= duration; }
    };
    void advance(Tween& tween, float dt);
    void updateTweenAction(float value, bool xAxis);
    Tween makeTween(bool xAxis, float to) const;

    engine::Point offset_;
    int easing_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    int group_ = 0;
    engine::Point value_;
    engine::Point delta_;
    engine::Point total_;
    bool finished_ = false;
    bool lastRound_ = false;
    bool lockX_ = false;
    bool lockY_ = false;
    Tween first_;
    Tween second_;
};

}  // namespace gameplay
