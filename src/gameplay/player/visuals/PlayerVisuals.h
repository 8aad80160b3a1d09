#pragma once
// Everything the player vehicle shows, driven by its motion: the current
// mode's icon in two colours with a glow, the icon's turning, the particle
// systems, the motion streak, the wave trail, the ghost afterimages and the
// effect circles. The owner adds it to its game layer, forwards the motion's
// events to `onEvent` and calls `step` after every physics sub-step. The
// node's position and scale are the player's shown ones; its turn (and the
// glow's) is the motion's angle (`PlayerMotion::turn`), shown whenever the
// node is placed or an event has been answered.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "gameplay/player/motion/PlayerHost.h"
#include "gameplay/player/motion/PlayerMotion.h"
#include "ui/sprites/AnimatedSpriteDelegate.h"

namespace engine {
class MotionStreak;
class ParticleSystem;
}  // namespace engine

namespace ui {
class CircleWave;
}

namespace gameplay {

class GhostTrailEffect;
class HardStreak;
class ZVRobotSprite;

struct PlayerVisualsSetup {
    int cubeId = 1;
    int shipId = 1;
    engine::Node* gameLayer = nullptr;            // particles, streaks and circles go here
    engine::Node* glowParent = nullptr;           // the additive player batch; the game layer when null
    engine::Node* ghostNormalParent = nullptr;    // snapshots of a black icon
    engine::Node* ghostAdditiveParent = nullptr;  // other snapshots
    bool inPlayLayer = false;
};

// What the stepping layer knows of the frame beyond the motion.
struct VisualFrame {
    float audioScale = 0.5f;  // the music pulse: the wave trail's width
    float cameraX = -1e9f;    // the wave trail drops its points behind it
    bool levelFlipping = false;
};

enum class PlayerParticle : int {
    GroundDrag,
    Trail,
    ShipFire,
    ShipDrag,
    Burst,
    RobotFire,
    Land1,
    Land2,
    Count
};

class PlayerVisuals : public engine::Sprite, public ui::AnimatedSpriteDelegate {
  public:
    // Action tags on this node.
    static constexpr int kDragStopTag = 2, kDeathFadeTag = 3, kScaleTag = 5, kBurstStopTag = 6,
                         kWaveFadeTag = 7, kFireTag = 8;

    static PlayerVisuals* create(const PlayerVisualsSetup& setup);
    using engine::Sprite::init;
    bool init(const PlayerVisualsSetup& setup);
    ~PlayerVisuals() override;

    // --- driven by the owner
    void onEvent(const PlayerMotion& m, PlayerEvent event);
    void step(const PlayerMotion& m, const VisualFrame& frame = {});
    void lockPlayer(const PlayerMotion& m);
    // A level flip: the trail shortens and the streak stops until it ends.
    void levelWillFlip();
    void levelFlipFinished(const PlayerMotion& m);
    // Places the node and everything that follows it at the motion's
    // position, turned by its angle.
    void syncPosition(const PlayerMotion& m);
    // Turns the node and the glow to the motion's angle.
    void showAngle(const PlayerMotion& m);
    void resetVisuals(const PlayerMotion& m, bool withEffects);
    void playerDestroyed(const PlayerMotion& m, bool withEffects);
    // Brings sprites, frames and scale in line with the motion at once.
    void applyMotionState(const PlayerMotion& m);

    // --- colours and frames
    void setColor(const engine::Color3B& c) override;
    void setSecondColor(const engine::Color3B& c);
    void setOpacity(uint8_t opacity) override;
    // The glow lives outside this node and follows its visibility, scale,
    // turn and flips through these.
    void setVisible(bool visible) override;
    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setRotation(float degrees) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void updateGlowColor();
    void updatePlayerGlow();
    void updatePlayerFrame(int id);
    void updatePlayerShipFrame(int id);
    void updatePlayerBirdFrame(int id);
    void updatePlayerRollFrame(int id);
    void updatePlayerDartFrame(int id);
    void updatePlayerRobotFrame(int id);
    void updatePlayerScale(const PlayerMotion& m);
    void updateRobotAnimationSpeed(const PlayerMotion& m);
    void animationFinished(const std::string& name) override;

    // --- streaks and circles
    void activateStreak(const PlayerMotion& m);
    void deactivateStreak();
    void resetStreak();
    void placeStreakPoint(const PlayerMotion& m) { placeStreakPoint(m, m.position); }
    // A point the player passed earlier in the step (a teleport's arrival).
    void placeStreakPoint(const PlayerMotion& m, engine::Point at);
    void fadeOutStreak2(float t);
    void spawnCircle();
    // A circle at the last portal the motion touched, which it follows.
    void spawnPortalCircle(const PlayerMotion& m, engine::Color3B c, float size) {
        spawnPortalCircle(m, m.portalP, m.portalObject, c, size);
    }
    // One at a portal touched earlier in the step.
    void spawnPortalCircle(const PlayerMotion& m, engine::Point at, const CollisionBody* portal,
                           engine::Color3B c, float size);
    void spawnScaleCircle(const PlayerMotion& m);
    void spawnDualCircle(const PlayerMotion& m);
    void toggleGhostEffect(int kind);
    void playBurstEffect();
    void addAllParticles();
    void removeAllParticles();
    void resetAllParticles();

    // --- what tests and the owner read
    engine::Sprite* getIconSprite() const { return icon_; }
    engine::Sprite* getIconSecond() const { return iconSecond_; }
    engine::Sprite* getShipSprite() const { return ship_; }
    engine::Sprite* getShipSecond() const { return shipSecond_; }
    engine::Sprite* getDomeSprite() const { return dome_; }
    engine::Sprite* getIconGlow() const { return iconGlow_; }
    engine::Sprite* getShipGlow() const { return shipGlow_; }
    engine::Sprite* getGlowHolder() const { return glowHolder_.get(); }
    ZVRobotSprite* getRobotSprite() const { return robot_; }
    engine::ParticleSystem* particle(PlayerParticle p) const {
        return particles_[static_cast<std::size_t>(p)].get();
    }
    engine::MotionStreak* getMotionStreak() const { return streak_.get(); }
    HardStreak* getWaveTrail() const { return waveTrail_.get(); }
    GhostTrailEffect* getGhostTrail() const { return ghost_.get(); }
    int getCurrentIcon() const { return currentIcon_; }
    const std::string& getShownFrame() const { return iconFrame_; }
    const std::string& getShipFrame() const { return shipFrame_; }
    engine::Color3B getGlowColor1() const { return glowColor1_; }
    engine::Color3B getGlowColor2() const { return glowColor2_; }
    bool isStreakActive() const { return streakActive_; }
    int getGhostKind() const { return ghostKind_; }
    int getStreakId() const { return streakId_; }

    // What the pictures keep of the run, by value; the angle is the motion's.
    struct Snapshot {
        std::array<float, 2> landAngle{}, landGravityY{};
        int nextLand = 0;
        std::array<bool, 6> modes{};
        bool dead = false, levelFlipping = false;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s, const PlayerMotion& m);

  private:
    void applyModeChange(const PlayerMotion& m);
    void modeOn(const PlayerMotion& m, PlayerMode mode);
    void modeOff(const PlayerMotion& m, PlayerMode mode);
    void resetPlayerIcon(const PlayerMotion& m);
    void showIconFrames(const char* prefix, int id, engine::Sprite* main, engine::Sprite* second,
                        engine::Sprite* glow, std::string& shown);
    void showCubeOrMini(const PlayerMotion& m);
    void landed(const PlayerMotion& m);
    void flipped(const PlayerMotion& m, bool withCircle);
    // The particles that fall toward the floor turn with gravity, once per change.
    void orientParticles(bool flipped);
    void sizeChanged(const PlayerMotion& m);
    void upkeepRobotFire(const PlayerMotion& m);
    void placeParticles(const PlayerMotion& m);
    void stopIn(PlayerParticle p, float seconds, int tag);
    engine::Node* layer() const { return gameLayer_.get(); }
    // The play layer stepping this player, when there is one.
    const PlayerHost* playHost() const;
    bool layerResetting() const;
    bool layerCleanReset() const;
    // The motion streak's colour for the mode shown.
    engine::Color3B streakColor() const;
    // A point of this node's space in the space of another node's parent.
    engine::Vec2 pointIn(const engine::Node* target, engine::Vec2 local) const;
    void addCircle(ui::CircleWave* circle, bool follows = false, int z = 0);

    PlayerVisualsSetup setup_;
    engine::Weak<engine::Node> gameLayer_;
    // Children of this node; they live as long as it does.
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* iconSecond_ = nullptr;
    engine::Sprite* ship_ = nullptr;
    engine::Sprite* shipSecond_ = nullptr;
    engine::Sprite* dome_ = nullptr;
    ZVRobotSprite* robot_ = nullptr;
    engine::Sprite* iconGlow_ = nullptr;  // children of the glow holder
    engine::Sprite* shipGlow_ = nullptr;
    // Not children: they live in the game layer or the glow parent.
    engine::Ref<engine::Sprite> glowHolder_;
    std::array<engine::Ref<engine::ParticleSystem>, static_cast<std::size_t>(PlayerParticle::Count)>
        particles_;
    std::array<float, 2> landAngle_{};
    std::array<float, 2> landGravityY_{};
    float trailLife_ = 0;
    int nextLand_ = 0;
    engine::Ref<engine::MotionStreak> streak_;
    engine::Ref<HardStreak> waveTrail_;
    engine::Ref<GhostTrailEffect> ghost_;

    bool modes_[6] = {true, false, false, false, false, false};  // the mode shown, by PlayerMode
    int currentIcon_ = 1;
    int streakId_ = 1;
    std::string iconFrame_, shipFrame_;
    engine::Color3B glowColor1_{255, 255, 255}, glowColor2_{255, 255, 255};
    bool glowChoice_ = false;
    bool streakActive_ = false;
    bool dead_ = false;
    int ghostKind_ = 0;
    bool levelFlipping_ = false;
    bool particlesFlipped_ = false;
    bool landingPointPlaced_ = false;  // a wave's trail corner for its current ground contact
};

}  // namespace gameplay
