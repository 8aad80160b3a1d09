#pragma once
// One player's collision pass in one physics sub-step: the floor, the
// corridor of the flying modes, the sweep of the three sections around the
// player (portals, pads, rings, coins, touch triggers and teleports act at
// once), then the solids and the hazards. How the player answers a solid or
// a slope belongs to its motion. The play layer and the editor's test run
// both run it, each through its own `CollisionHost`, and each applies its own
// policy from the report the pass returns. Only the shared rules the rest of
// the sweep depends on are called during it (modes, gravity, dual mode, touch
// triggers, whether a death kills, the teleport's follow).

#include <vector>

#include "engine/base/Types.h"
#include "gameplay/layer/collision/CollisionHost.h"
#include "gameplay/layer/collision/CollisionReport.h"
#include "objects/core/GameObject.h"
#include "objects/hitbox/OBB2D.h"

namespace gameplay {

class PlayerObject;
class LevelObject;

class CollisionPass {
  public:
    static constexpr float kFloorY = 105;
    static constexpr float kCeilingKillY = 2190;
    static constexpr double kSafeFlipTime = 0.1;
    static constexpr double kCorridorGrace = 0.2;

    explicit CollisionPass(CollisionHost& host) : host_(host), motionHost_(*this) {}
    // What the pass met; the report stays valid until the next pass.
    const CollisionReport& checkCollisions(PlayerObject& player, float step);

  private:
    // The host the motion sees during the pass: the level's own, except that
    // a death the motion meets goes into the report. Every question of
    // `PlayerHost` is passed on.
    class MotionHost final : public PlayerHost {
      public:
        explicit MotionHost(CollisionPass& pass) : pass_(pass) {}
        bool isPlayLayer() const override { return pass_.host_.isPlayLayer(); }
        bool isPlaybackMode() const override { return pass_.host_.isPlaybackMode(); }
        void destroyPlayer(PlayerMotion& player) override;
        bool flipCountsAsJump() const override { return pass_.host_.flipCountsAsJump(); }
        bool isCleanReset() const override { return pass_.host_.isCleanReset(); }
        bool getIsResetting() const override { return pass_.host_.getIsResetting(); }
        void recordAction(bool press, PlayerMotion& player) override {
            pass_.host_.recordAction(press, player);
        }
        void flipGravity(PlayerMotion& player, bool flipped, bool instant) override {
            static_cast<PlayerHost&>(pass_.host_).flipGravity(player, flipped, instant);
        }
        void incrementJumps(PlayerMotion& player) override { pass_.host_.incrementJumps(player); }
        void playerEvent(PlayerMotion& player, PlayerEvent event) override {
            pass_.host_.playerEvent(player, event);
        }

      private:
        CollisionPass& pass_;
    };

    void record(ContactKind kind, LevelObject* object) { report_.add(Contact{kind, object}); }
    // Reports a death and, where the host lets deaths kill, marks the player dead.
    void die(PlayerMotion& m, DeathCause cause, LevelObject* by);
    // False when the player died and the pass ends.
    bool clampToFloor(PlayerObject& player, float sizeOffset);
    bool clampToCorridor(PlayerObject& player, float sizeOffset);
    // One object of the sweep acts on the player and goes into the report.
    void touchObject(PlayerObject& player, LevelObject& entry, float step);
    void teleport(PlayerObject& player, LevelObject& entry);
    bool overlaps(PlayerObject& player, LevelObject& entry, const engine::Rect& playerRect) const;
    // The player's hit rect as a box turned with its icon, for oriented objects.
    objects::OBB2D playerBox(PlayerObject& player, const engine::Rect& rect) const;

    CollisionHost& host_;
    MotionHost motionHost_;
    CollisionReport report_;
    // What the motion is answering, for a death it meets there.
    DeathCause motionCause_ = DeathCause::None;
    LevelObject* motionObject_ = nullptr;
    std::vector<LevelObject*> solids_;
    std::vector<LevelObject*> hazards_;
};

// A round object (its circle about its real position) overlaps the player's
// rect: the rect holds the centre or a corner lies closer than the radius.
bool objectIntersectsCircle(const engine::Rect& playerRect, const objects::GameObject* object);

// A hit rect as a box turned clockwise by degrees on screen, as objects turn.
objects::OBB2D turnedPlayerBox(const engine::Rect& rect, float degrees);

}  // namespace gameplay
