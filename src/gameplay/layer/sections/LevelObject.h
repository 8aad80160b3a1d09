#pragma once
// One placed object of a running level as the play layer keeps it: the
// object itself (owned) and the collision view the player's response reads.
// Sections, groups and trigger lists point at these records, which live as
// long as the level.

#include "engine/base/Object.h"
#include "gameplay/player/motion/CollisionBody.h"
#include "objects/core/GameObject.h"

namespace gameplay {

class LevelObject final : public CollisionBody {
  public:
    explicit LevelObject(objects::GameObject* object) : object_(object) {}

    objects::GameObject* object() const { return object_.get(); }
    objects::GameObjectType type() const { return object_->getType(); }

    int getM_ID() const override { return object_->getM_ID(); }
    int getType() const override { return static_cast<int>(object_->getType()); }
    engine::Rect getObjectRect() const override { return object_->getObjectRect(); }
    engine::Point getLastPosition() const override { return object_->placement().lastPosition; }
    engine::Point getRealPosition() const override { return object_->getRealPosition(); }

    bool getUpSlope() const override { return object_->box().slope.upSlope; }
    bool slopeFloorTop() const override { return object_->slopeFloorTop(); }
    bool slopeWallLeft() const override { return object_->slopeWallLeft(); }
    float getSlopeAngle() const override { return object_->box().slope.slopeAngle; }
    float slopeYPos(float x) const override { return object_->slopeYPos(x); }
    bool getDamaging() const override { return object_->box().slope.damaging; }

    engine::Node* node() const override { return object_.get(); }
    bool hasBeenActivated() const override { return object_->hasBeenActivated(); }
    void destroyObject() override { object_->destroyObject(); }
    void activatedByPlayer() override { object_->triggerActivated(); }
    void powerOffObject() override { object_->powerOffObject(); }

  private:
    engine::Ref<objects::GameObject> object_;
};

// Which player (by id, 1 or 2) activated an object.
bool activatedByPlayer(const objects::GameObject* object, int playerId);
void markActivatedByPlayer(objects::GameObject* object, int playerId);

}  // namespace gameplay
