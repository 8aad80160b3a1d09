#pragma once
// The scenery a level is played in front of: its background picture, which
// scrolls at a tenth of the camera's speed behind the objects, and the floor
// and ceiling strips, which stand where the corridor puts them. Each frame
// the owner hands over the camera, the corridor and the colours of the
// background, ground, second ground and line channels.

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Sprite.h"
#include "gameplay/ground/ZVGroundLayer.h"

namespace gameplay {

struct BackdropFrame {
    engine::Point camera;
    float parallax = 1;  // the scroll direction: -1 while the view is mirrored
    float floorY = 0;    // the floor strip's offset on screen
    float ceilingY = 0;  // the ceiling strip's offset, turned over about the screen's middle
    engine::Color3B background = engine::colors::kWhite;
    engine::Color3B ground = engine::colors::kWhite;
    engine::Color3B ground2 = engine::colors::kWhite;
    engine::Color3B line = engine::colors::kWhite;
    uint8_t lineOpacity = 255;
    bool lineBlends = true;
};

class LevelBackdrop {
  public:
    static constexpr int kBackgroundZ = -1, kGroundZ = 4;
    // How much of the camera's motion the background follows.
    static constexpr float kParallax = 0.1f;

    // Adds the background and both strips to the owner (beside its game layer).
    void build(engine::Node& owner, int backgroundIdx, int groundIdx, int lineIdx, engine::Size window);
    void update(const BackdropFrame& frame);
    // A new attempt: the scroll memory starts again.
    void resetScroll() { scrolled_ = false; }

    engine::Sprite* background() const { return background_.get(); }
    ZVGroundLayer* floor() const { return floor_.get(); }
    ZVGroundLayer* ceiling() const { return ceiling_.get(); }

  private:
    engine::Ref<engine::Sprite> background_;
    engine::Ref<ZVGroundLayer> floor_, ceiling_;
    float backgroundWidth_ = 0;
    // The scroll so far: it turns around while the view is mirrored.
    float backgroundX_ = 0, groundX_ = 0;
    float lastCameraX_ = 0;
    bool scrolled_ = false;
};

}  // namespace gameplay
