#pragma once
// The main menu's animated background: a real player vehicle with a random
// icon, colours, mode, size and speed runs over a scrolling background and
// ground whose colour cycles every 5 s, pressed four times a second by an
// automatic pilot. A vehicle that leaves the screen, or is tapped and
// explodes, is followed by a new random one from the left.

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"
#include "gameplay/player/motion/PlayerHost.h"
#include "gameplay/player/motion/PlayerMotion.h"

namespace engine {
class Sprite;
}

namespace gameplay {

class PlayerVisuals;
class ZVGroundLayer;

class MenuGameLayer : public engine::Layer, public PlayerHost {
  public:
    static constexpr float kFloorRise = 105;
    static constexpr float kTapReach = 30, kTapMinX = 50;
    static constexpr float kPilotInterval = 0.25f, kColorInterval = 5, kTintTime = 4;

    static MenuGameLayer* create();
    bool init() override;

    void update(float dt) override;
    void tryJump(float dt = 0);
    void updateColor(float dt = 0);
    void updateColors();
    void resetPlayer();
    using PlayerHost::destroyPlayer;
    void destroyPlayer();
    static engine::Color3B getBGColor(int step);
    // The pilot's press probability for the player where it stands.
    double pressProbability() const;

    bool touchBegan(engine::Touch* touch) override;
    void touchCancelled(engine::Touch*) override {}
    void registerWithTouchDispatcher() override;

    // The player's motion events drive its sprites.
    void playerEvent(PlayerMotion& player, PlayerEvent event) override;

    PlayerMotion& getMotion() { return motion_; }
    PlayerVisuals* getVisuals() const { return visuals_; }
    ZVGroundLayer* getGroundLayer() const { return groundLayer_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Vec2 getCameraPos() const { return cameraPos_; }
    int getColorStep() const { return colorStep_; }
    bool getWasTapped() const { return wasTapped_; }

  private:
    void randomColours();

    PlayerMotion motion_;
    PlayerVisuals* visuals_ = nullptr;  // children
    ZVGroundLayer* groundLayer_ = nullptr;
    engine::Sprite* background_ = nullptr;
    float backgroundWidth_ = 0;
    engine::Vec2 cameraPos_;
    int colorStep_ = 0;
    bool wasTapped_ = false;
};

}  // namespace gameplay
