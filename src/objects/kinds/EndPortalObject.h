#pragma once
// The portal the play layer places at the end of every level: no picture of
// its own, a column of light squares, a light bar beside it in the additive
// batch and a particle stream. It shows at the camera's height (or at least
// at the usual floor height) and ends the level when player 1 reaches it.

#include "objects/core/GameObject.h"

namespace objects {

class EndPortalObject : public GameObject {
  public:
    static EndPortalObject* create() { return engine::create<EndPortalObject>(); }
    // Needs the live play layer for its bar and particle; without one the
    // portal has its squares only.
    bool init() override;
    ~EndPortalObject() override;

    void setPosition(const engine::Vec2& p) override;
    using engine::Node::setPosition;
    void setVisible(bool visible) override;
    void triggerObject() override;
    void calculateSpawnXPos() override;
    // The particle and the bar take the colour of player 1's glow.
    void updateColors(const engine::Color3B& color);

    engine::Sprite* getGradientBar() const { return gradientBar_.get(); }
    // The squares' count for a window height: they reach over 1.5 heights.
    static int squareCount(float windowHeight);

  private:
    engine::Weak<engine::Sprite> gradientBar_;  // a child of the additive batch
};

}  // namespace objects
