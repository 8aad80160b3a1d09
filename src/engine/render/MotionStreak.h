#pragma once
// A fading ribbon through the recent positions of a moving point. Setting
// the streak's position moves its head (in the parent's space) and leaves
// the node itself where it is; points older than the fade time disappear.

#include <string_view>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Texture2D;

class MotionStreak : public Node {
  public:
    static MotionStreak* create(float fade, float minSegment, float stroke, Color3B color,
                                std::string_view textureFile);
    static MotionStreak* create(float fade, float minSegment, float stroke, Color3B color,
                                Texture2D* texture);
    using Node::init;
    bool init(float fade, float minSegment, float stroke, Color3B color, Texture2D* texture);

    void setPosition(const Vec2& head) override;
    Vec2 getHead() const { return head_; }
    // Stops adding points (the ribbon fades out) / adds them again.
    void stopStroke() { stroking_ = false; }
    void resumeStroke() { stroking_ = true; }
    bool isStroking() const { return stroking_; }
    void reset();
    void setStroke(float stroke) { stroke_ = stroke; }
    float getStroke() const { return stroke_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    std::size_t getPointCount() const { return count_; }

    void update(float dt) override;
    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  private:
    Ref<Texture2D> texture_;
    float fadeDelta_ = 0;  // life lost per second
    float minSegment_ = 0;
    float stroke_ = 0;
    BlendFunc blend_ = BlendFunc::premultiplied();
    Vec2 head_;
    bool headSet_ = false;
    bool stroking_ = true;
    std::size_t count_ = 0;
    std::vector<Vec2> points_;  // oldest first, fixed capacity
    std::vector<float> life_;   // 1 when new, 0 when gone
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
