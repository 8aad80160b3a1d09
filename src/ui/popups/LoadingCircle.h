#pragma once
// The spinner shown while an online request runs. It takes no touches, so the
// screen beneath stays usable; the dim backdrop is optional.

#include "engine/render/LayerColor.h"

namespace engine {
class Sprite;
}

namespace ui {

class LoadingCircle : public engine::LayerColor {
  public:
    static LoadingCircle* create();
    bool init() override;

    void show();
    void fadeAndRemove();
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    engine::Sprite* getCircle() const { return circle_; }
    engine::Node* getTargetScene() const { return targetScene_.get(); }
    void setTargetScene(engine::Node* scene) { targetScene_ = scene; }
    bool getDarkOverlay() const { return darkOverlay_; }
    void setDarkOverlay(bool dark) { darkOverlay_ = dark; }

  private:
    engine::Sprite* circle_ = nullptr;  // child
    engine::Weak<engine::Node> targetScene_;
    bool darkOverlay_ = false;
};

}  // namespace ui
