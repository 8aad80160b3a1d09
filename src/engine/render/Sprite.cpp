/*
 * Turns a texture rectangle or sprite frame into one coloured quad and writes it to the render
 * context. Setters store state and raise one of two dirty flags; updateLocalQuad() then rebuilds
 * just the flagged half, either corner positions with texture coordinates or the colour. draw()
 * moves those cached corners into world space. Every init path reaches setTextureRect(), which
 * rebuilds the quad at once, so the texture, frame offset and flips must be set before it. The
 * child overrides keep batch membership and the batch's sprite count in step with the tree.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/base/Containers.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    anchor_ = {0.5f, 0.5f};
}

// Defined here, where Texture2D and SpriteBatchNode are complete types; the header only
// forward-declares them.
Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

// A file that gives no texture still yields a sprite, with an empty rectangle and nothing to draw.
Sprite* Sprite::create(std::string_view file) {
    Sprite* s = create();
    s->initWithFile(file);
    return s;
}

Sprite* Sprite::create(std::string_view file, const Rect& rect) {
    Sprite* s = create();
    s->initWithFile(file, rect);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = create();
    s->initWithTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* s = create();
    s->initWithTexture(texture, rect, rotated);
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = create();
    s->initWithSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    Sprite* s = create();
    s->initWithSpriteFrameName(name);
    return s;
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture) {
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

// Clears what an earlier picture left behind, but keeps colour, opacity and blend. With the
// untrimmed size equal to the rectangle and no frame offset, the picture fills the content box
// from (0, 0).
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    texture_ = texture;
    displayedFrame_ = nullptr;
    frameOffset_ = {};
    flipX_ = flipY_ = false;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(std::string_view file) {
    return initWithTexture(TextureCache::get()->addImage(file));
}

bool Sprite::initWithFile(std::string_view file, const Rect& rect) {
    Texture2D* texture = TextureCache::get()->addImage(file);
    // Without a texture the requested rectangle is dropped too, so the content size becomes zero
    // instead of describing a picture that is not there.
    return initWithTexture(texture, texture ? rect : Rect());
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // This first pass resets the flips, which setSpriteFrame() alone would keep.
    initWithTexture(nullptr, Rect());
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view name) {
    // The result is true even for an unknown name, so it does not tell whether the frame was
    // found.
    SpriteFrame* frame = SpriteFrameCache::get()->spriteFrameByName(name);
    if (!frame) return initWithTexture(nullptr, Rect());  // the stand-in: empty and transparent
    return initWithSpriteFrame(frame);
}

// --- texture and rectangle --------------------------------------------------------

void Sprite::setTexture(Texture2D* texture) {
    // The rectangle and content size stay as they are, but the texture coordinates depend on the
    // new texture's pixel size and scale.
    texture_ = texture;
    geometryDirty_ = true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // Set before the rebuild, which centres the picture in the content box. Rebuilding now instead
    // of at the next draw keeps getOffsetPosition(), a plain read of a stored value, current after
    // this call.
    setContentSize(untrimmedSize);
    geometryDirty_ = true;
    updateLocalQuad();
}

// --- frames ------------------------------------------------------------------------

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame, such as a failed lookup by name, leaves the present picture in place.
    if (!frame) return;
    displayedFrame_ = frame;
    texture_ = frame->getTexture();
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setDisplayFrame(Object* frame) {
    // Null or an object of another type matches neither cast and changes nothing.
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) {
        setSpriteFrame(spriteFrame);
    } else if (auto* name = dynamic_cast<String*>(frame)) {
        setSpriteFrame(SpriteFrameCache::get()->spriteFrameByName(name->getString()));
    }
}

Object* Sprite::displayFrame() const {
    return displayedFrame_.get();
}

bool Sprite::isFrameDisplayed(Object* frame) const {
    // Compares identity, so a String holding the displayed frame's name gives false, and so does
    // null when no frame is shown.
    return frame && frame == displayedFrame_.get();
}

void Sprite::setDisplayFrameWithAnimationName(std::string_view animation, int index) {
    Animation* a = AnimationCache::get()->animationByName(animation);
    // An unknown animation or an index outside its frames keeps the present picture.
    if (!a || index < 0 || static_cast<std::size_t>(index) >= a->getFrames().size()) return;
    setDisplayFrame(a->getFrames()[static_cast<std::size_t>(index)]->getSpriteFrame());
}

// --- appearance -------------------------------------------------------------------

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    geometryDirty_ = true;
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    geometryDirty_ = true;
}

void Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
    // Colour has its own flag, so a fade does not recompute corners and texture coordinates.
    colorDirty_ = true;
}

void Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    colorDirty_ = true;
}

BlendFunc Sprite::drawBlend() const {
    // blend_ is left untouched while in a batch and applies again once the sprite leaves it.
    SpriteBatchNode* batch = batchNode_.get();
    return batch ? batch->getBlendFunc() : blend_;
}

// --- tree ---------------------------------------------------------------------------

void Sprite::addChild(Node* child, int zOrder, int tag) {
    // A refused child has to stop here, or the batch would count sprites that were never added.
    if (!child || child->getParent() || child == this) return;
    Node::addChild(child, zOrder, tag);
    if (SpriteBatchNode* batch = batchNode_.get())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) batch->spritesJoined(sprite->setBatchNode(batch));
}

void Sprite::removeChild(Node* child, bool cleanup) {
    if (!child || child->getParent() != this) return;
    // The parent may hold the last reference, and the child is still needed below to leave the
    // batch.
    Ref<Node> keep(child);
    Node::removeChild(child, cleanup);
    if (SpriteBatchNode* batch = batchNode_.get())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) batch->spritesLeft(sprite->setBatchNode(nullptr));
}

void Sprite::removeAllChildren(bool cleanup) {
    SpriteBatchNode* batch = batchNode_.get();
    if (!batch) {
        Node::removeAllChildren(cleanup);
        return;
    }
    // Copied before removal because the sprites must still be reachable, and alive, to be detached
    // from the batch afterwards.
    std::vector<Ref<Node>> old = getChildren();
    Node::removeAllChildren(cleanup);
    int left = 0;
    for (auto& child : old)
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) left += sprite->setBatchNode(nullptr);
    batch->spritesLeft(left);
}

// Counts this sprite plus those reached through sprite children: one with two sprite children, one
// of which has a child of its own, returns 4. The batch's own count is not changed here; the
// caller passes the result to spritesJoined() or spritesLeft().
int Sprite::setBatchNode(SpriteBatchNode* batch) {
    batchNode_ = batch;
    int moved = 1;
    for (const auto& child : getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) moved += sprite->setBatchNode(batch);
    return moved;
}

// --- drawing ------------------------------------------------------------------------

void Sprite::updateLocalQuad() {
    if (geometryDirty_) {
        // The trimmed picture, centred in the untrimmed box and moved by the
        // frame offset; a flip mirrors its place as well as its pixels.
        Vec2 offset = frameOffset_;
        if (flipX_) offset.x = -offset.x;
        if (flipY_) offset.y = -offset.y;
        // For a 100 x 80 box, a 60 x 40 picture and offset (10, -5), the corner is (10 + 20, -5 +
        // 20) = (30, 15). Flipped in x it starts at -10 + 20 = 10, so the span 30..90 becomes its
        // mirror image 10..70.
        offsetPosition_ = {offset.x + (size_.width - rect_.size.width) / 2,
                           offset.y + (size_.height - rect_.size.height) / 2};
        float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
        float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
        local_.bl.x = local_.tl.x = x1;
        local_.br.x = local_.tr.x = x2;
        local_.bl.y = local_.br.y = y1;
        local_.tl.y = local_.tr.y = y2;

        // Without a texture the old coordinates remain, which does no harm as draw() returns early
        // then.
        if (Texture2D* t = texture_.get()) {
            // Points become pixels and then fractions of the texture: x 16 and width 32 at scale 2
            // in a texture 256 pixels wide give 32 / 256 = 0.125 to 96 / 256 = 0.375.
            float scale = t->getScale();
            float w = static_cast<float>(t->getPixelsWide()), h = static_cast<float>(t->getPixelsHigh());
            float rx = rect_.origin.x * scale, ry = rect_.origin.y * scale;
            float rw = rect_.size.width * scale, rh = rect_.size.height * scale;
            if (rectRotated_) {
                // Stored turned a quarter clockwise: the texture holds it rh wide and rw high.
                float left = rx / w, right = (rx + rh) / w, top = ry / h, bottom = (ry + rw) / h;
                // The picture's horizontal axis runs along v in the stored image, so a flip in x
                // swaps top and bottom, and one in y swaps left and right.
                if (flipX_) std::swap(top, bottom);
                if (flipY_) std::swap(left, right);
                // The upright picture's bottom edge is the stored left column, and its left edge
                // is the stored top row.
                local_.bl.u = left, local_.bl.v = top;
                local_.br.u = left, local_.br.v = bottom;
                local_.tl.u = right, local_.tl.v = top;
                local_.tr.u = right, local_.tr.v = bottom;
            } else {
                float left = rx / w, right = (rx + rw) / w, top = ry / h, bottom = (ry + rh) / h;
                if (flipX_) std::swap(left, right);
                if (flipY_) std::swap(top, bottom);
                // v grows downwards in the texture while y grows upwards, so the lower corners
                // take the larger v.
                local_.bl.u = left, local_.bl.v = bottom;
                local_.br.u = right, local_.br.v = bottom;
                local_.tl.u = left, local_.tl.v = top;
                local_.tr.u = right, local_.tr.v = top;
            }
        }
        geometryDirty_ = false;
    }
    if (colorDirty_) {
        // Opacity is multiplied into the colour because the default blend function expects
        // premultiplied values.
        Color4B c = premultipliedColor(color_, opacity_);
        local_.bl.color = local_.br.color = local_.tl.color = local_.tr.color = c;
        colorDirty_ = false;
    }
}

const Quad& Sprite::localQuad() {
    // Brings in flips and colour changes made since the last draw before handing out the
    // reference.
    updateLocalQuad();
    return local_;
}

void Sprite::draw(RenderContext& ctx, const AffineTransform& t) {
    // Checked before addQuad(), so an invisible sprite takes no room in the buffer.
    if (dontDraw_ || !texture_ || opacity_ == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    if (geometryDirty_ || colorDirty_) updateLocalQuad();
    // Written straight into the frame's buffer, moved into world space.
    Vertex* out = ctx.addQuad(texture_.get(), drawBlend());
    // The four vertices go out in the order bottom left, bottom right, top left, top right.
    for (const Vertex* v : {&local_.bl, &local_.br, &local_.tl, &local_.tr}) {
        *out = *v;
        // local_ itself stays in the sprite's space, so moving the node needs no rebuild. With a =
        // 2, c = 0 and tx = 100, a corner at x 30 lands at 160.
        out->x = t.a * v->x + t.c * v->y + t.tx;
        out->y = t.b * v->x + t.d * v->y + t.ty;
        ++out;
    }
}

}  // namespace engine
