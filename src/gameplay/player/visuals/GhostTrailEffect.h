/*
 * Declares the trail node and the listener it tells when it stops. The setters may be used before
 * or during a run, while runWithTarget gives the target and the timing.
 */
#pragma once
// Fading afterimages of a sprite left at a fixed interval (the ghost
// triggers): each snapshot is a plain sprite that fades, shrinks and removes
// itself.

#include "engine/base/Object.h"
#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
}

namespace gameplay {

class GhostTrailEffect;

class GhostTrailDelegate {
  public:
    // Called at the start of stopTrail, before the trail drops its timers and leaves its parent.
    virtual void ghostTrailStopped(GhostTrailEffect* trail) {}

  protected:
    // Protected, so a listener cannot be deleted through this type.
    ~GhostTrailDelegate() = default;
};

class GhostTrailEffect : public engine::Node {
  public:
    // Floor for the end scale: a request for 0 becomes 0.1.
    static constexpr float kMinEndScale = 0.1f;

    static GhostTrailEffect* create();
    bool init() override;

    void runWithTarget(engine::Sprite* target, float interval, float life, float duration, float endScale,
                       bool fadeMode);
    void stopTrail();
    void trailSnapshot(float dt = 0);
    void doBlendAdditive();

    engine::Sprite* getTarget() const { return target_.get(); }
    void setTarget(engine::Sprite* sprite) { target_ = sprite; }
    engine::Node* getPosTarget() const { return posTarget_.get(); }
    void setPosTarget(engine::Node* node) { posTarget_ = node; }
    engine::Node* getPTarget() const { return pTarget_.get(); }
    void setPTarget(engine::Node* node) { pTarget_ = node; }
    float getInterval() const { return interval_; }
    float getLife() const { return life_; }
    bool getFadeMode() const { return fadeMode_; }
    float getEndScale() const { return endScale_; }
    float getStartAlpha() const { return startAlpha_; }
    void setStartAlpha(float a) { startAlpha_ = a; }
    engine::Color3B getGhostColor() const { return ghostColor_; }
    void setGhostColor(engine::Color3B c) { ghostColor_ = c; }
    float getScaleMod() const { return scaleMod_; }
    void setScaleMod(float s) { scaleMod_ = s; }
    engine::BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(engine::BlendFunc b) { blend_ = b; }
    engine::Vec2 getOffset() const { return offset_; }
    void setOffset(engine::Vec2 o) { offset_ = o; }
    GhostTrailDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GhostTrailDelegate* d) { delegate_ = d; }

  private:
    // Weak: the trail does not keep the target alive, and a snapshot has to check for null.
    engine::Weak<engine::Sprite> target_;
    // Where set, gives the ghosts their place, rotation, flips and vertical sign; otherwise the
    // target does.
    engine::Weak<engine::Node> posTarget_;
    // Where set, the parent that receives the ghosts; otherwise the target's own parent.
    engine::Weak<engine::Node> pTarget_;
    float interval_ = 0.05f, life_ = 0.4f, endScale_ = 1;
    bool fadeMode_ = false;
    // Kept as a float but cast to uint8_t for each ghost, so it must stay within 0 to 255.
    float startAlpha_ = 255;
    engine::Color3B ghostColor_{255, 255, 255};
    float scaleMod_ = 1;
    engine::BlendFunc blend_ = engine::BlendFunc::premultiplied();
    engine::Vec2 offset_;
    GhostTrailDelegate* delegate_ = nullptr;  // outlives the trail by contract (the player sets none)
};

}  // namespace gameplay
