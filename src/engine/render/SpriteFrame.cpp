/*
 * Stores a frame's measures in texture pixels along with the texture's scale, by which the getters
 * in points divide.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPoints) {
    float scale = texture ? texture->getScale() : 1;
    // At scale 2 a width of 32 points is stored as 64 pixels and read back as 32.
    Rect px(rectInPoints.origin * scale, rectInPoints.size * scale);
    return engine::create<SpriteFrame>(texture, px, false, Vec2(), px.size);
}

SpriteFrame* SpriteFrame::createWithPixels(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                           Size originalSize) {
    return engine::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    // Without a texture the scale is 1, so points equal pixels.
    scale_ = texture ? texture->getScale() : 1;
    return true;
}

}  // namespace engine
