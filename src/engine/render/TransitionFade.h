#pragma once
// The fade between scenes: the outgoing scene fades to a colour over the
// first half, the incoming one fades in from it over the second.

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = colors::kBlack);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Color3B color);

    // Makes this the director's fading transition.
    static void install();

    void onEnter() override;
    void visit(RenderContext& ctx, const AffineTransform& parentToWorld) override;
    // How much of the colour covers the picture now, 0 to 1.
    float coverage() const;

  private:
    Color3B fadeColor_;
    float elapsed_ = 0;
};

}  // namespace engine
