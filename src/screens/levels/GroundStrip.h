#pragma once
// A still ground strip for screens with no level behind them: a row of
// ground tiles with the floor line along its top, in two tintable colours.
// (The play layer's scrolling ground lives with gameplay.)

#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
}

namespace screens {

class GroundStrip : public engine::Node {
  public:
    static GroundStrip* create(int groundIndex, int lineStyle);
    using engine::Node::init;
    bool init(int groundIndex, int lineStyle);

    // Places the strip so that its top edge is at `y`.
    void setTop(float y);
    float getTop() const { return getPositionY(); }
    // The tiles take the first colour, the floor line the second.
    void setColors(engine::Color3B ground, engine::Color3B line);
    engine::Color3B getGroundColor() const { return groundColor_; }
    engine::Color3B getLineColor() const { return lineColor_; }

  private:
    std::vector<engine::Sprite*> tiles_;  // children
    engine::Sprite* line_ = nullptr;
    engine::Color3B groundColor_{255, 255, 255};
    engine::Color3B lineColor_{255, 255, 255};
};

}  // namespace screens
