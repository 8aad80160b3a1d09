#pragma once
// A snapshot of an object's transform, which the editor's undo puts back.

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace objects {

class GameObject;

class GameObjectCopy : public engine::Object {
  public:
    static GameObjectCopy* create(GameObject* object) { return engine::create<GameObjectCopy>(object); }
    bool init(GameObject* object);

    GameObject* getObject() const { return object_.get(); }
    // Position, rotation, flips and scale as they were; the start position
    // is not touched.
    void resetObject();

  private:
    engine::Ref<GameObject> object_;
    engine::Vec2 position_;
    float rotation_ = 0;
    bool flipX_ = false, flipY_ = false;
    float scale_ = 1;
};

}  // namespace objects
