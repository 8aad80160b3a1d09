/*
 * Builds a character from a description file and places its parts whenever a frame is shown. A
 * frame name is looked up in AnimateFrameCache, which gives a list of placements, and each
 * placement is applied to the part whose index it carries. Placing a part marks it as used; a
 * final pass over all parts hides the unmarked ones and clears the marks. Showing a frame sets the
 * values at once, while tweening runs actions towards them.
 */
#include "ui/sprites/PartAnimSprite.h"

#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/base/Containers.h"
#include "ui/sprites/AnimateFrameCache.h"

namespace ui {

using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {
// A texture entry with this name gets a part on the shared texture instead of one made from a
// named sprite frame.
constexpr std::string_view kWholeTexture = "0";
}

PartAnimSprite* PartAnimSprite::createWithAnimDesc(std::string_view file, engine::Texture2D* texture) {
    auto* sprite = new PartAnimSprite();
    if (!sprite->initWithAnimDesc(file, texture)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Fails when the base sprite or the description cannot be set up. A description without
// "usedTextures" still succeeds and gives a sprite with no parts.
bool PartAnimSprite::initWithAnimDesc(std::string_view file, engine::Texture2D* texture) {
    if (!engine::Sprite::initWithTexture(texture, engine::Rect())) return false;
    Dictionary* desc = AnimateFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(file);
    if (!desc) return false;
    Dictionary* used = desc->get<Dictionary>("usedTextures");
    std::size_t count = used ? used->count() : 0;
    // Keys are built from the counter, so a count of 3 reads texture_0, texture_1 and texture_2 in
    // that order. The order matters, because placements refer to parts by their position in
    // spriteContainer_.
    for (std::size_t i = 0; i < count; ++i) {
        auto* entry = used->get<Dictionary>("texture_" + std::to_string(i));
        if (!entry) continue;
        const std::string& frame = entry->valueForKey("texture");
        SpritePart* part = frame == kWholeTexture ? SpritePart::create(texture)
                                                  : SpritePart::createWithSpriteFrameName(frame);
        // This is the node tag, 0 when the entry has none. It is separate from the tag in
        // frameValues, which is an index into spriteContainer_.
        int tag = 0;
        if (auto* t = entry->get<String>("tag")) tag = t->intValue();
        part->setTag(tag);
        const std::string& key = entry->valueForKey("customID");
        // When two entries share a customID, the later part replaces the earlier one in this map;
        // both stay in the container.
        if (!key.empty()) partsByKey_[key] = part;
        spriteContainer_.emplace_back(part);
        addChild(part, 0, tag);
        // Parts stay hidden until a frame places them.
        part->setVisible(false);
    }
    return true;
}

SpritePart* PartAnimSprite::getSpriteForKey(std::string_view key) const {
    auto it = partsByKey_.find(std::string(key));
    return it == partsByKey_.end() ? nullptr : it->second.get();
}

// The choice lasts until a placement with usesCustomTag and a texture sets another sprite frame on
// the part.
void PartAnimSprite::changeTextureOfID(std::string_view key, const char* frameName) {
    SpritePart* part = getSpriteForKey(key);
    if (!part) return;
    if (frameName)
        part->updateDisplayFrame(frameName);
    else
        part->resetTextureRect();
}

// The negative check comes first because the cast to an unsigned type would turn -1 into a huge
// index.
SpritePart* PartAnimSprite::partAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= spriteContainer_.size()) return nullptr;
    return spriteContainer_[static_cast<std::size_t>(index)].get();
}

static const AnimateFrameCache::Placements* placementsOf(Object* frame) {
    auto* name = dynamic_cast<String*>(frame);
    if (!name) return nullptr;
    return AnimateFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name->getString());
}

// The early return compares objects, not text, so another String with the same name places the
// parts again. A name without placements is still remembered as displayed, but the parts stay as
// they were.
void PartAnimSprite::setDisplayFrame(Object* frame) {
    if (frame == displayFrame_.get()) return;
    displayFrame_ = frame;
    const AnimateFrameCache::Placements* placements = placementsOf(frame);
    if (!placements) return;
    for (const engine::Ref<SpriteDescription>& d : *placements) transformSprite(d->getTransformValues());
    hideInactiveParts();
}

// Two Strings match by their text, anything else by identity; null never counts as displayed.
bool PartAnimSprite::isFrameDisplayed(Object* frame) const {
    auto* a = dynamic_cast<String*>(frame);
    auto* b = dynamic_cast<String*>(displayFrame_.get());
    if (a && b) return a->isEqual(b);
    return frame && frame == displayFrame_.get();
}

// With nothing displayed yet there is no pose to start from, so the first frame is set at once.
void PartAnimSprite::tweenToFrame(Object* frame, float duration) {
    if (!displayFrame_) {
        setDisplayFrame(frame);
        return;
    }
    const AnimateFrameCache::Placements* placements = placementsOf(frame);
    if (!placements) return;
    for (const engine::Ref<SpriteDescription>& d : *placements)
        tweenSpriteTo(d->getTransformValues(), duration);
    hideInactiveParts();
}

// Shared by both ways of placing a part, so flips, picture and z order change immediately even
// during a tween.
void PartAnimSprite::placeFlagsAndShow(SpritePart* part, const frameValues& v) {
    part->setFlipX(v.flipped.x != 0);
    part->setFlipY(v.flipped.y != 0);
    if (v.usesCustomTag && v.texture) part->setSpriteFrame(v.texture);
    if (part->getZOrder() != v.zValue) reorderChild(part, v.zValue);
    part->setVisible(true);
    part->setBeingUsed(true);
}

void PartAnimSprite::transformSprite(const frameValues& v) {
    SpritePart* part = partAt(v.tag);
    if (!part) return;
    // A tween still running would otherwise move the part away from the values set below.
    part->stopAllActions();
    part->setPosition(v.position);
    part->setScaleX(v.scale.x);
    part->setScaleY(v.scale.y);
    part->setRotation(v.rotation);
    placeFlagsAndShow(part, v);
}

void PartAnimSprite::tweenSpriteTo(const frameValues& v, float duration) {
    SpritePart* part = partAt(v.tag);
    if (!part) return;
    part->stopAllActions();
    // The three actions run side by side, each on its own property, and end after the same
    // duration.
    part->runAction(engine::create<engine::MoveTo>(duration, v.position));
    part->runAction(engine::create<engine::ScaleTo>(duration, v.scale.x, v.scale.y));
    part->runAction(engine::create<engine::RotateTo>(duration, v.rotation));
    placeFlagsAndShow(part, v);
}

// Must follow the placements. If a frame places parts 0 and 2 of three, part 1 is hidden, and the
// marks of 0 and 2 are cleared for the next frame.
void PartAnimSprite::hideInactiveParts() {
    for (const engine::Ref<SpritePart>& part : spriteContainer_) part->hideInactive();
}

void PartAnimSprite::setColor(const engine::Color3B& color) {
    engine::Sprite::setColor(color);
    // Goes through the children rather than spriteContainer_, so other nodes added to the
    // character are coloured too.
    for (const engine::Ref<engine::Node>& child : getChildren()) child->setColor(color);
}

void PartAnimSprite::setOpacity(uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    for (const engine::Ref<engine::Node>& child : getChildren()) child->setOpacity(opacity);
}

void PartAnimSprite::setBlendFunc(engine::BlendFunc blend) {
    engine::Sprite::setBlendFunc(blend);
    for (const engine::Ref<engine::Node>& child : getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child.get())) s->setBlendFunc(blend);
}

// The character is mirrored as a whole, about its own origin, so the parts
// keep their placements relative to each other: a flipped robot faces the
// other way with the far leg still behind. Scales stay what the caller set;
// the mirror is applied on top of them in the transform.
engine::AffineTransform PartAnimSprite::nodeToParentTransform() const {
    engine::AffineTransform t = engine::Sprite::nodeToParentTransform();
    if (!isFlipX() && !isFlipY()) return t;
    engine::AffineTransform mirror;
    // With only the horizontal flip set, a is -1 and d is 1, so x changes sign and y does not.
    mirror.a = isFlipX() ? -1.0f : 1.0f;
    mirror.d = isFlipY() ? -1.0f : 1.0f;
    return t.concat(mirror);
}

void PartAnimSprite::setFlipX(bool flip) {
    engine::Sprite::setFlipX(flip);
    // The flip is part of nodeToParentTransform here, so a change of flip has to invalidate the
    // transform as well.
    markTransformDirty();
}

void PartAnimSprite::setFlipY(bool flip) {
    engine::Sprite::setFlipY(flip);
    markTransformDirty();
}

void PartAnimSprite::dirtify() {
    for (const engine::Ref<SpritePart>& part : spriteContainer_) part->dirtify();
}

}  // namespace ui
