#pragma once
// A textured rectangle. Its content size is the untrimmed size of its frame in
// points (fractional sizes allowed), so hit boxes built from it do not change
// with texture quality; the trimmed picture sits at the frame's offset inside
// it. Colour and opacity are the sprite's own and are not passed to children.

#include <string_view>

#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
  public:
    Sprite();
    ~Sprite() override;

    // A sprite with no texture: draws nothing, its children still draw.
    static Sprite* create();
    // A texture file, whole or a rectangle of it in points.
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; an unknown name is recorded as
    // missing and gives an empty stand-in sprite, never null.
    static Sprite* createWithSpriteFrameName(std::string_view name);

    bool init() override;
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithFile(std::string_view file);
    bool initWithFile(std::string_view file, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);

    // --- texture and rectangle ----------------------------------------------
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // A rectangle of the texture in points; the content size becomes its size.
    // A rectangle larger than a repeating texture shows it tiled.
    void setTextureRect(const Rect& rect);
    // With the untrimmed size that becomes the content size.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the trimmed picture's lower-left corner sits inside the content box.
    Vec2 getOffsetPosition() const { return offsetPosition_; }

    // --- frames --------------------------------------------------------------
    void setSpriteFrame(SpriteFrame* frame);
    // A sprite frame, or a frame name (an engine String) looked up in the cache.
    virtual void setDisplayFrame(Object* frame);
    virtual Object* displayFrame() const;
    virtual bool isFrameDisplayed(Object* frame) const;
    // Frame `index` of the named animation in the animation cache.
    void setDisplayFrameWithAnimationName(std::string_view animation, int index);

    // --- appearance ----------------------------------------------------------
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    // The sprite itself is not drawn; its children still are.
    virtual void setDontDraw(bool dontDraw) { dontDraw_ = dontDraw; }
    bool getDontDraw() const { return dontDraw_; }
    virtual void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    // Inside a batch the batch's blend function is the one used.
    BlendFunc getBlendFunc() const { return blend_; }
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // --- tree ----------------------------------------------------------------
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    SpriteBatchNode* getBatchNode() const { return batchNode_.get(); }
    // Joins or leaves a batch with every sprite below it; returns how many sprites moved.
    int setBatchNode(SpriteBatchNode* batch);

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;
    // The four corners in the sprite's own space (tests and hit checks).
    const Quad& localQuad();

  protected:
    void markGeometryDirty() { geometryDirty_ = true; }
    void updateLocalQuad();
    BlendFunc drawBlend() const;

    // The members are in the order that packs them closest, the four-byte
    // ones first into the end of the node: every object of a level and most
    // of its parts are sprites.
    Rect rect_;
    Vec2 frameOffset_;  // of the trimmed centre from the untrimmed centre, unflipped
    Vec2 offsetPosition_;
    BlendFunc blend_ = BlendFunc::premultiplied();

  private:
    Quad local_;

  protected:
    bool rectRotated_ = false;
    bool flipX_ = false, flipY_ = false;
    bool dontDraw_ = false;

  private:
    bool geometryDirty_ = true;
    bool colorDirty_ = true;

  protected:
    Ref<Texture2D> texture_;
    Ref<Object> displayedFrame_;
    Weak<SpriteBatchNode> batchNode_;
};

}  // namespace engine
