#pragma once
// A layer filled with one colour and opacity (full-screen dims, flashes,
// panels), drawn with its own blend function.

#include "engine/nodes/Layer.h"
#include "engine/render/RenderContext.h"

namespace engine {

class LayerColor : public Layer {
  public:
    // Transparent black over the window.
    static LayerColor* create();
    // The window's size.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void changeWidth(float w) { setContentSize({w, size_.height}); }
    void changeHeight(float h) { setContentSize({size_.width, h}); }
    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  private:
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
