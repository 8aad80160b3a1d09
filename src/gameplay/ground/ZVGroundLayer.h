#pragma once
// The ground under a level: a row of repeated tiles in one or two colours
// (each ground one sprite batch), a floor line along its top edge and two
// soft shadows at the screen edges. The owner scrolls the tiles, moves the
// strip and recolours it every frame; the row is only resized when the
// visible width changes.

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine

namespace gameplay {

class ZVGroundLayer : public engine::Layer {
  public:
    // The ground's nominal top edge in the layer.
    static constexpr float kGroundTop = 90;
    static constexpr float kTileTop = 128;
    static constexpr unsigned kBatchCapacity = 29;
    static constexpr int kFadeInTag = 3;
    static constexpr int kLineTag = 2;

    static ZVGroundLayer* create(int groundStyle, int lineStyle);
    using engine::Layer::init;
    virtual bool init(int groundStyle, int lineStyle);

    void updateGroundPos(engine::Vec2 p);
    void updateGround01Color(engine::Color3B c);
    void updateGround02Color(engine::Color3B c);
    void updateGroundWidth();
    void updateLineBlend(bool additive);
    void createLine(int lineStyle);
    void loadGroundSprites(int count, bool first);
    void positionGround(float y);
    float getGroundY() const;
    void hideShadows();

    virtual void showGround() { active_ = true; }
    virtual void fadeInGround(float delay);
    virtual void fadeOutGround(float) { active_ = false; }
    void deactivateGround();

    virtual engine::Sprite* getGroundSprite3() const { return ground_; }
    virtual engine::Sprite* getGroundSprite4() const { return ground2_; }
    virtual float getGroundWidth() const { return groundWidth_; }
    virtual engine::Sprite* getLine() const { return line_; }
    virtual bool getIsActive() const { return active_; }
    int getLineStyle() const { return lineStyle_; }
    int tileCount(bool first) const;

  protected:
    bool active_ = false;

  private:
    // Children (through their batches); they live with the layer.
    engine::Sprite* ground_ = nullptr;
    engine::Sprite* ground2_ = nullptr;
    float groundWidth_ = 0;
    engine::Sprite* line_ = nullptr;
    bool lineAdditive_ = false;
    float groundOffset_ = 0;
    int lineStyle_ = 1;
};

// A ground layer with no sprites at all (the flying corridor's stand-in).
class ZVFlyGroundLayer : public ZVGroundLayer {
  public:
    static ZVFlyGroundLayer* create();
    using ZVGroundLayer::init;
    bool init() override;
};

}  // namespace gameplay
