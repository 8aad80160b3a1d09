#pragma once
// The expanding (or shrinking), fading circle of portal passes, orb hits,
// pickups and deaths. It animates itself by tweening "radius" and "opacity",
// can follow a node, and removes itself when done, telling its delegate first.

#include "engine/actions/ActionTween.h"
#include "engine/nodes/Node.h"
#include "ui/widgets/DelegateRef.h"

namespace ui {

class CircleWave;

class CircleWaveDelegate {
  public:
    virtual void circleWaveWillBeRemoved(CircleWave* wave) {}

  protected:
    ~CircleWaveDelegate() = default;
};

enum class CircleMode : int { Filled = 0, Outline = 1 };

class CircleWave : public engine::Node, public engine::ActionTweenDelegate {
  public:
    static CircleWave* create(float startRadius, float endRadius, float duration, bool fadeIn,
                              bool easeOut = true);
    using engine::Node::init;
    bool init(float startRadius, float endRadius, float duration, bool fadeIn, bool easeOut);

    // The segment count of a circle of that radius.
    static int segmentsForRadius(float radius);
    // The alpha drawn: opacity times the modifier, limited to 0..255.
    uint8_t drawnAlpha() const;

    void updateTweenAction(float value, const std::string& key) override;
    void followObject(engine::Node* node, bool once);
    void updatePosition(float dt);
    // Tells the delegate, then removes the circle.
    void removeMeAndCleanup();
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    float getWidth() const { return width_; }
    void setWidth(float w) { width_ = w; }
    float getRadius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    float getCircleOpacity() const { return opacityValue_; }
    void setCircleOpacity(float o) { opacityValue_ = o; }
    // The circle's own centre, in the node's space; the node stays where it is.
    engine::Vec2 getCirclePosition() const { return circlePosition_; }
    void setCirclePosition(engine::Vec2 p) { circlePosition_ = p; }
    CircleMode getCircleMode() const { return circleMode_; }
    void setCircleMode(CircleMode mode) { circleMode_ = mode; }
    int getLineWidth() const { return lineWidth_; }
    void setLineWidth(int w) { lineWidth_ = w; }
    float getOpacityMod() const { return opacityMod_; }
    void setOpacityMod(float m) { opacityMod_ = m; }
    bool getBlendAdditive() const { return blendAdditive_; }
    void setBlendAdditive(bool on) { blendAdditive_ = on; }
    CircleWaveDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(CircleWaveDelegate* d) { delegate_ = d; }

  protected:
    void setupDefaults(float startRadius);

    engine::Ref<engine::Node> followed_;
    float width_ = 0;
    float radius_ = 0;
    float opacityValue_ = 255;
    engine::Vec2 circlePosition_;
    CircleMode circleMode_ = CircleMode::Filled;
    int lineWidth_ = 2;
    float opacityMod_ = 1;
    bool blendAdditive_ = true;
    DelegateRef<CircleWaveDelegate> delegate_;
};

}  // namespace ui
