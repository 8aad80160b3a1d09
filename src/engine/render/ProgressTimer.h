#pragma once
// Shows part of a sprite by a percentage: radially (a sweep clockwise from
// twelve o'clock, or the other way when reversed) or as a bar growing from
// its midpoint along the change rate's axes.

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
  public:
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // Where the sweep turns or the bar grows from, in [0, 1] of the sprite.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    // Bar only: 1 on an axis grows along it, 0 keeps it whole.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    // Colour and opacity are the sprite's.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  private:
    // A point of the sprite's rectangle given in [0, 1] x [0, 1].
    Vertex vertexAt(Vec2 alpha, const AffineTransform& t) const;
    void addRadial(const AffineTransform& t);
    void addBar(const AffineTransform& t);

    Ref<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    std::vector<Vertex> vertices_;  // reused every frame
    std::vector<uint16_t> indices_;
};

}  // namespace engine
