#pragma once
// A nine-slice sprite: a rectangle of a frame or texture cut into thirds each
// way; the corners keep their size, the edges stretch along one axis and the
// centre along both. Below the corners' size the corners shrink to fit.

#include <string_view>

#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
  public:
    // `name` is a sprite frame, or else a texture file; `slice` is a
    // rectangle inside it in points (the whole picture when empty).
    static Scale9Sprite* create(std::string_view name, const Rect& slice = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& slice = Rect());
    bool init() override { return initWithTexture(nullptr, Rect(), Rect()); }
    bool init(Texture2D* texture, const Rect& textureRect, const Rect& slice) {
        return initWithTexture(texture, textureRect, slice);
    }
    bool initWithTexture(Texture2D* texture, const Rect& textureRect, const Rect& slice);

    // The size of the picture's slice rectangle.
    Size getOriginalSize() const { return slice_.size; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return size_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  private:
    Ref<Texture2D> texture_;
    Rect slice_;  // in texture points
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
