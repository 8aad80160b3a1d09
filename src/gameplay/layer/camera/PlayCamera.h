#pragma once
// The play layer's view: where its bottom-left corner stands in level units,
// how it follows player 1 (margins for the cube and robot, the corridor's
// middle for the flying modes, the ball and dual mode), the clamps at the
// level's floor, top and end, and the eased moves that own an axis for a while.

#include "engine/base/Types.h"

namespace gameplay {

// What the camera follows in one update.
struct CameraFollow {
    engine::Point player;
    bool followsCorridor = false;  // flying, a ball, or dual mode
    bool gravityFlipped = false;
    float lastLandingY = 0;
    bool testMode = false;
    bool cleanReset = false;
    float levelLength = 0;
    float endPortalY = 0;
};

// An eased tween of one camera axis.
struct AxisTween {
    bool active = false;
    float from = 0, to = 0, duration = 0, elapsed = 0, rate = 1;
    // Advances by dt seconds; the value now.
    float advance(float dt);
};

class PlayCamera {
  public:
    static constexpr float kTopMargin = 90;
    static constexpr float kBottomMargin = 120;
    static constexpr float kFloorLandingY = 105;
    static constexpr float kMaxViewTop = 2040;
    static constexpr float kPlayerScreenOffset = 75;
    static constexpr float kMinX = 15;
    static constexpr float kEndApproach = 50;
    static constexpr float kEndMoveDuration = 1.2f;
    static constexpr float kEndMoveRate = 1.8f;

    void setWindow(engine::Size size) { window_ = size; }
    engine::Size window() const { return window_; }

    // The camera for a frame of dt60 units of 1/60 s (0 at resets).
    void update(float dt60, const CameraFollow& follow);
    // Runs the eased moves for dt seconds.
    void stepTweens(float dt);
    void moveX(float x, float duration, float rate);
    void moveY(float y, float duration, float rate);
    void moveToPos(engine::Point p) {
        moveX(p.x, kEndMoveDuration, kEndMoveRate);
        moveY(p.y, kEndMoveDuration, kEndMoveRate);
    }
    void stopTweens();
    // Marks the vertical axis as owned without a move (the corridor holds it).
    void holdY(float y);

    engine::Point pos;
    float targetYForFlying = 0;
    float easeTimer = 0;
    bool snapY = false;
    bool xClamp = false;
    bool tweeningX() const { return tweenX_.active; }
    bool tweeningY() const { return tweenY_.active || holdingY_; }

  private:
    engine::Size window_{480, 320};
    AxisTween tweenX_, tweenY_;
    bool holdingY_ = false;
    float levelEndX_ = 0;
};

}  // namespace gameplay
