#pragma once
// Where a speed portal changes the player's speed. The play layer and the
// editor's grid keep these sorted by x to turn positions into song time.

#include "engine/base/Object.h"
#include "engine/nodes/Node.h"

namespace objects {

class GameObject;

class SpeedObject : public engine::Node {
  public:
    static SpeedObject* create(int speedMod, float x) { return engine::create<SpeedObject>(speedMod, x); }
    // The record of a speed portal: its speed kind, taking effect at its
    // left edge. Null for any other object.
    static SpeedObject* createForPortal(GameObject* portal);
    // The speed kind (`state::SpeedIndex`) a portal id sets; -1 for other ids.
    static int speedModOfPortal(int id);

    using engine::Node::init;
    bool init(int speedMod, float x);

    int getSpeedMod() const { return speedMod_; }
    float getXPos() const { return xPos_; }
    GameObject* getSource() const { return source_.get(); }
    void setSource(GameObject* portal);

  private:
    int speedMod_ = 0;
    float xPos_ = 0;
    engine::Ref<GameObject> source_;
};

}  // namespace objects
