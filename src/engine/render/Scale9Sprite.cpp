/*
 * Draws a slice of a texture as up to nine quads that fill the node's content size. Creation
 * resolves a name to a texture and a slice in texture points; draw then splits the source into
 * equal thirds and the target into the lengths from spans, and pairs them cell by cell. The quads
 * go to the context in one call, sharing a texture and blend.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr int kSlices = 3;

// The three spans of one axis: corner, stretch, corner. A length below both
// corners shares itself between them.
void spans(float source, float target, float out[kSlices]) {
    // For a source of 30 the corner is 10: a target of 50 gives 10, 30, 10, and a target of 12
    // gives 6, 0, 6. The spans add up to the target either way.
    float corner = source / kSlices;
    if (target >= 2 * corner) {
        out[0] = out[2] = corner;
        out[1] = target - 2 * corner;
    } else {
        out[0] = out[2] = std::max(0.0f, target / 2);
        out[1] = 0;
    }
}
}  // namespace

Scale9Sprite* Scale9Sprite::create(std::string_view name, const Rect& slice) {
    // A cached frame wins over a texture file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::get()->frameForKey(name))
        return createWithSpriteFrame(frame, slice);
    Texture2D* texture = TextureCache::get()->addImage(name);
    Rect whole = texture ? Rect({0, 0}, texture->getContentSize()) : Rect();
    return engine::create<Scale9Sprite>(texture, whole, slice);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& slice) {
    if (!frame) return engine::create<Scale9Sprite>(nullptr, Rect(), Rect());
    return engine::create<Scale9Sprite>(frame->getTexture(), frame->getRect(), slice);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& textureRect, const Rect& slice) {
    texture_ = texture;
    Rect s = slice.size.width > 0 && slice.size.height > 0 ? slice : Rect({0, 0}, textureRect.size);
    // The slice is given relative to the picture, so a picture at (100, 40) with a slice at (5, 5)
    // starts at (105, 45) in the texture.
    slice_ = Rect(textureRect.origin + s.origin, s.size);
    anchor_ = {0.5f, 0.5f};
    setContentSize(slice_.size);
    return true;
}

void Scale9Sprite::draw(RenderContext& ctx, const AffineTransform& t) {
    Texture2D* tex = texture_.get();
    if (!tex || opacity_ == 0 || size_.width <= 0 || size_.height <= 0) return;
    // The slice is in points: times scale gives pixels, and divided by the texture's pixel size a
    // coordinate from 0 to 1. At scale 2, x = 20 in a texture 160 pixels wide is 0.25.
    float scale = tex->getScale();
    float texW = static_cast<float>(tex->getPixelsWide()), texH = static_cast<float>(tex->getPixelsHigh());
    float srcW[kSlices] = {slice_.size.width / kSlices, slice_.size.width / kSlices,
                           slice_.size.width / kSlices};
    float srcH[kSlices] = {slice_.size.height / kSlices, slice_.size.height / kSlices,
                           slice_.size.height / kSlices};
    float dstW[kSlices], dstH[kSlices];
    spans(slice_.size.width, size_.width, dstW);
    spans(slice_.size.height, size_.height, dstH);
    Color4B color = premultipliedColor(color_, opacity_);

    Quad quads[kSlices * kSlices];
    int n = 0;
    // Rows from the top of the picture down; the node's y grows upwards.
    float srcY = slice_.origin.y, dstTop = size_.height;
    for (int row = 0; row < kSlices; ++row) {
        float srcX = slice_.origin.x, dstX = 0;
        for (int col = 0; col < kSlices; ++col) {
            // An empty middle span yields no quad, but the source still advances below, so the far
            // corner keeps its own part of the picture.
            if (dstW[col] > 0 && dstH[row] > 0) {
                Rect dst(dstX, dstTop - dstH[row], dstW[col], dstH[row]);
                quads[n++] = makeQuad(t, dst, color, srcX * scale / texW, srcY * scale / texH,
                                      (srcX + srcW[col]) * scale / texW, (srcY + srcH[row]) * scale / texH);
            }
            srcX += srcW[col];
            dstX += dstW[col];
        }
        srcY += srcH[row];
        dstTop -= dstH[row];
    }
    ctx.drawQuads(quads, static_cast<std::size_t>(n), tex, blend_);
}

}  // namespace engine
