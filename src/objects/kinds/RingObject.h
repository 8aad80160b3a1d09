#pragma once
// The jump rings: shown larger in play, powered once per attempt.

#include "objects/core/GameObject.h"

namespace objects {

class RingObject : public GameObject {
  public:
    static RingObject* create(std::string_view frame) { return engine::create<RingObject>(frame); }
    bool init(std::string_view frame) { return GameObject::init(frame); }

    void setScale(float s) override;
    void setRScale(float s) override;
    void resetObject() override;
    void triggerActivated() override { powerOffObject(); }
    void powerOnObject() override;
    void powerOffObject() override;
    // The wave a ring sends out when a player passes it in play.
    void spawnCircle();
    // How many circles the ring has spawned (one per attempt at most).
    int circlesSpawned() const { return circles_; }

  private:
    float playScale(float s) const;
    int circles_ = 0;
};

}  // namespace objects
