#pragma once
// A named picture inside a texture: its rectangle (trimmed), whether it is
// stored rotated, the offset of the trimmed picture from the untrimmed
// centre, and the untrimmed size. Kept in pixels of its texture and given in
// points through the texture's scale, so sizes match at either quality.

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
  public:
    // A frame of the whole or part of a texture, rectangle in points.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPoints);
    // A frame from a sheet: everything in the texture's pixels.
    static SpriteFrame* createWithPixels(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                         Size originalSize);
    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffsetInPixels() const { return offset_; }
    Size getOriginalSizeInPixels() const { return originalSize_; }

    float getScale() const { return scale_; }
    Rect getRect() const { return {rect_.origin / scale_, rect_.size / scale_}; }
    Vec2 getOffset() const { return offset_ / scale_; }
    Size getOriginalSize() const { return originalSize_ / scale_; }

    // The name the frame cache knows it by ("" for a frame made by hand).
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    float scale_ = 1;
};

}  // namespace engine
