#pragma once
// The level run inside the editor: the play layer's frame, player motion,
// effect runtime and collision pass. What differs from play is this host's
// policy (docs/architecture.md lists it whole): no checkpoints, coin or key
// pick-ups, mirror portals, progress or end of level; a death ends the test
// in its sub-step and marks its spot (unless damage is ignored); the flying
// modes keep to the portal's band at once, not to ground strips sliding in;
// only move triggers wait for the player's x, and a spawn starts its group's
// moves at once, leaving the rest to the preview; move triggers move the
// editor's own objects, which go back to their places when the test stops;
// the start position is the last one at 0 or right of it, and it pre-runs
// the moves left of it; a teleport takes the exit where the editor put it.

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "editor/layer/drawing/DrawGridLayer.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/modes/LevelModes.h"
#include "gameplay/layer/pictures/PlayerPictures.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/layer/step/LevelStep.h"
#include "gameplay/player/PlayerObject.h"
#include "objects/kinds/EffectGameObject.h"

namespace gameplay {
class GroupCommandObject;
}

namespace editor {

class LevelEditorLayer;
enum class PlayerState : int;

inline constexpr engine::Vec2 kPlaytestStart{0, 105};
inline constexpr float kTrailInterval = 1.0f / 30;
// The view a playtest that follows the player starts at, at most.
inline constexpr float kFollowZoom = 0.7f;

// Where the following camera aims for the player, in level units.
struct CameraAim {
    engine::Vec2 target;
    float divisor;
};
struct CameraInput {
    engine::Vec2 player;
    bool flyingOrRolling = false;  // or in dual mode
    bool upsideDown = false;
    float lastGroundY = 0;
    float bandMiddle = 0;
    float limitY = 0;  // the interface's bottom bar
    engine::Size window;
};
CameraAim cameraAim(const CameraInput& in);
// One frame of the camera's move towards its aim; `snap` jumps there.
engine::Vec2 followStep(engine::Vec2 camera, const CameraAim& aim, float dt, bool snap);

class EditorPlaytest : public gameplay::LevelStepHost {
  public:
    explicit EditorPlaytest(LevelEditorLayer& layer) : layer_(layer) {}

    void onPlaytest();
    void onPausePlaytest();
    void onResumePlaytest();
    void onStopPlaytest();
    void update(float dt);
    void pushButton(int button, bool side);
    void releaseButton(int button, bool side);
    void updateTimeMod(float speed, bool now) override { step_.updateTimeMod(speed, now); }

    void flipGravity(gameplay::PlayerObject* player, bool flipped, bool instant) override {
        modes_.flipGravity(player, flipped, instant);
    }
    void spawnGroup(int group, float x);

    PlayerState state() const { return state_; }
    bool getDualMode() const { return modes_.dualMode(); }
    const Band& band() const { return band_; }
    double getClkTimer() const { return clkTimer_; }
    objects::GameObject* startPosObject() const { return startPos_.get(); }
    bool deathShown() const { return deathShown_; }
    engine::Vec2 deathPosition() const { return deathAt_; }
    engine::Vec2 cameraPosition() const { return camera_; }

    // The players' pictures: made once with the editor, shown only while a test runs.
    void buildPictures(engine::Node* gameLayer, engine::Node* playerBatch, engine::Node* glowBatch);
    const gameplay::PlayerPictures& pictures() const { return pictures_; }

    // gameplay::PlayerHost
    void flipGravity(gameplay::PlayerMotion& motion, bool flipped, bool instant) override;
    void playerEvent(gameplay::PlayerMotion& motion, gameplay::PlayerEvent event) override;

    // gameplay::CollisionHost: the editor's side of the shared collision pass
    const std::vector<gameplay::LevelObject*>* collisionSection(int index) override;
    gameplay::LevelObject* collisionEntry(objects::GameObject* object) override { return body(object); }
    bool resetPending() const override { return false; }
    bool inDualMode() const override { return modes_.dualMode(); }
    gameplay::CorridorLimits corridorLimits() const override { return {band_.min, band_.max}; }
    float getMinPortalY() const override { return band_.min; }
    float getMaxPortalY() const override { return band_.max; }
    // A death kills at once unless damage is ignored; either way it is damage (see `applyCollisions`).
    bool deathKills() const override { return !ignoreDamage_; }
    // A death outside the collision pass (the pass reports its own): the
    // player took damage and, unless damage is ignored, is dead.
    void destroyPlayer(gameplay::PlayerMotion& motion) override {
        motion.tookDamage = true;
        if (!ignoreDamage_) motion.isDead = true;
    }
    void playerWillSwitchMode(gameplay::PlayerObject* player, objects::GameObject* portal) override {
        modes_.playerWillSwitchMode(player, portal);
    }
    void switchToFlyMode(gameplay::PlayerObject* player, objects::GameObject* portal, bool,
                         int type) override {
        modes_.switchToFlyMode(player, portal, type);
    }
    void switchToRollMode(gameplay::PlayerObject* player, objects::GameObject* portal, bool) override {
        modes_.switchToRollMode(player, portal);
    }
    void switchToRobotMode(gameplay::PlayerObject* player, objects::GameObject* portal, bool) override {
        modes_.switchToRobotMode(player, portal);
    }
    void willSwitchToMode(int type, gameplay::PlayerObject* player) override {
        modes_.willSwitchToMode(type, player);
    }
    void toggleDualMode(objects::GameObject* portal, bool on, gameplay::PlayerObject* player,
                        bool instant) override {
        modes_.toggleDualMode(portal, on, player, instant);
    }
    void touchTriggered(objects::GameObject* trigger, gameplay::PlayerObject& player) override;
    void teleported(gameplay::PlayerObject& player, gameplay::LevelObject& entry,
                    objects::GameObject* exit) override;

    // gameplay::ModeHost: the editor's policy
    gameplay::PlayerObject& player1() override;
    gameplay::PlayerObject& player2() override;
    bool isTwoPlayer() const override;
    objects::GameObject* startPosition() const override { return startPos_.get(); }
    // The editor draws no ground strips: the band is where the corridor is, at once.
    void animateInDualGround(float referenceY, float height, bool instant) override;
    // The band stays until the next corridor; nothing reads it outside one.
    void animateOutGround(bool) override {}
    void spawnPlayer2() override;
    void removePlayer2() override;
    void dualModeShown(bool on, bool instant) override;

    // gameplay::LevelStepHost: the editor's policy in the shared frame
    gameplay::ZVEffectManager& stepEffects() override;
    // The editor keeps its sections and its visible window up to date after every move.
    void processMoveActionsStep() override;
    // Only the move triggers wait for the player's x.
    void checkSpawnObjects() override;
    gameplay::VisualFrame pictureFrame() const override;
    // A point of each player's trail every 1/30 s of the run.
    void updateTrail(float seconds) override;
    // A death ends the run: the frame's other sub-steps are not run.
    bool runStopped() const override;

  private:
    // Teleports take their exits where the editor last left them.
    void aimTeleports();
    // Unless damage is ignored, a player that took damage this frame dies,
    // its spot is marked and the run stops; answers whether it did.
    bool endRunOnDeath();
    // Starts a move trigger's command on its group; null when it moves nothing.
    gameplay::GroupCommandObject* triggerMoveCommand(objects::EffectGameObject* trigger);
    // A move trigger carried the object: it goes back when the test stops,
    // and the editor refiles it at once.
    void carried(objects::GameObject* o);
    // A test from a start position: the move triggers left of it brought to
    // where they are at its time, their groups moved there.
    void preloadMoveActions();
    void resetMovingObjects();
    // What the editor takes from one collision pass: its damage. Coins, keys,
    // the mirror and the screen's effects are a played level's.
    void applyCollisions(gameplay::PlayerObject& player, const gameplay::CollisionReport& report) override;
    gameplay::PlayerObject* playerFor(const gameplay::PlayerMotion& motion) const;
    gameplay::LevelObject* body(objects::GameObject* o);
    void playMusic();
    void stopMusic();
    void applyFollowZoom();
    void followCamera(float dt);
    void showDeathCross(gameplay::PlayerObject& dead);
    void showPictures(bool shown);
    // Pauses or resumes the actions and updates of both players' pictures and particles.
    void holdPictures(bool held);

    LevelEditorLayer& layer_;
    PlayerState state_{};
    gameplay::PlayerPictures pictures_;
    engine::Ref<objects::GameObject> startPos_;
    std::map<objects::GameObject*, std::unique_ptr<gameplay::LevelObject>> bodies_;
    std::vector<gameplay::LevelObject*> sectionScratch_;
    gameplay::CollisionPass collisions_{*this};
    gameplay::LevelModes modes_{*this};
    gameplay::LevelStep step_{*this, modes_, collisions_, pictures_};
    std::vector<objects::EffectGameObject*> waitingMoves_;
    std::size_t nextMove_ = 0;
    std::vector<objects::GameObject*> moved_;            // what the test's moves carried, in order
    std::unordered_set<objects::GameObject*> movedSet_;  // the same, to look up
    std::vector<objects::GameObject*> touchedScratch_;   // the objects one move step touched
    Band band_{90, 0};
    float trailTimer_ = 0;
    double clkTimer_ = 0;
    engine::Vec2 deathAt_;
    engine::Vec2 camera_;
    float savedZoom_ = 1;
    bool cameraSnap_ = true;
    bool deathShown_ = false;
    bool newP2Run_ = false;
    bool ignoreDamage_ = false;
};

}  // namespace editor
