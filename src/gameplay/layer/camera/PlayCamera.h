#pragma once
// The play layer's view: where its bottom-left corner stands in level units,
// how it follows player 1 (margins for the cube and robot, the corridor's
// middle for the flying modes, the ball and dual mode), and the clamps at the
// level's floor, top and end. An eased move (one of the play layer's actions)
// owns an axis while its flag is set.

#include <functional>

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

    // The camera for a frame of dt60 units of 1/60 s (0 at resets). Near the
    // level's end `approachEnd` is asked to move the view onto the end portal.
    void update(float dt60, const CameraFollow& follow,
                const std::function<void(engine::Point)>& approachEnd);

    engine::Point pos;
    float targetYForFlying = 0;
    float easeTimer = 0;
    // Set by a teleport that carries player 1 out of view; cleared by the
    // camera's next update, which puts the view's y on its target at once,
    // and by a restart.
    bool snapY = false;
    // Keeps the view's x at kMinX or more outside test mode. Set when the
    // layer is made and by a clean restart (practice off, a full reset);
    // cleared by any other restart.
    bool xClamp = false;
    // A camera move owns the axis (the play layer's actions tagged 10 and 11).
    // X: set by a move of the view's x (the approach to the end portal).
    // Y: set by a move of its y (a corridor's slide, the end's approach) and
    // by a corridor placed at once. Both stay set when the move is over;
    // a restart clears both (`stopCameraMoves`), leaving a corridor clears Y.
    bool tweeningX = false, tweeningY = false;
    float tweenTargetY = 0;

  private:
    engine::Size window_{480, 320};
};

}  // namespace gameplay
