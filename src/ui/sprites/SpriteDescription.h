#pragma once
// The placement of one part in one frame of a part-animated character, as a
// plain record (frameValues) and as the engine object the description cache
// keeps (SpriteDescription).

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {
class SpriteFrame;
}

namespace ui {

struct frameValues {
    engine::Vec2 position;
    engine::Vec2 scale{1, 1};
    engine::Vec2 flipped;  // a non-zero x flips horizontally, a non-zero y vertically
    float rotation = 0;    // degrees
    int zValue = 0;
    int tag = 0;  // index of the part
    bool usesCustomTag = false;
    engine::SpriteFrame* texture = nullptr;  // shown when usesCustomTag; not owned
};

class SpriteDescription : public engine::Object {
  public:
    static SpriteDescription* create(const frameValues& values, engine::SpriteFrame* texture);

    frameValues getTransformValues() const;
    void getTransformValues(frameValues& out) const { out = getTransformValues(); }

  private:
    frameValues values_;
    engine::Ref<engine::SpriteFrame> texture_;
};

}  // namespace ui
