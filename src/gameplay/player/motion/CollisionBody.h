#pragma once
// What the player's collision response reads of a level object: its rect,
// identity, kind, last and real position, and for slopes the shape of the
// surface. Level objects implement it (or an adapter does); tests use a
// plain fake.

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace gameplay {

// The object kinds the response itself tells apart.
namespace BodyType {
inline constexpr int Solid = 0;
inline constexpr int Breakable = 21;
inline constexpr int Slope = 25;
}  // namespace BodyType

class CollisionBody {
  public:
    virtual ~CollisionBody() = default;

    virtual int getM_ID() const = 0;
    virtual int getType() const = 0;
    virtual engine::Rect getObjectRect() const = 0;
    // The rect scaled about its centre.
    engine::Rect getObjectRect(float scaleX, float scaleY) const;
    // Where the object stood at the end of the last step, and where it stands now.
    virtual engine::Point getLastPosition() const = 0;
    virtual engine::Point getRealPosition() const = 0;

    // Slopes only.
    virtual bool getUpSlope() const { return false; }     // rises to the right
    virtual bool slopeFloorTop() const { return false; }  // solid on top, surface facing down
    virtual bool slopeWallLeft() const { return false; }
    virtual float getSlopeAngle() const { return 0; }  // radians
    virtual float slopeYPos(float x) const { return 0; }
    virtual bool getDamaging() const { return false; }

    // The node that shows the object, for effects that follow it; none for fakes.
    virtual engine::Node* node() const { return nullptr; }
    // Whether a player has activated the object.
    virtual bool hasBeenActivated() const { return false; }

    // Answers of the response: a breakable block broken, a ring used.
    virtual void destroyObject() {}
    virtual void activatedByPlayer() {}
    virtual void powerOffObject() {}
};

// A rect scaled about its centre.
engine::Rect scaledRect(const engine::Rect& rect, float scaleX, float scaleY);

}  // namespace gameplay
