/*
 * A sprite that passes its position, rotation, flips and, if enabled, scale on to follower nodes.
 * Each setter changes the sprite itself first and then calls the same setter on the followers,
 * which get the same value, not an offset. Followers that are of this class pass it on to their
 * own.
 */
#include "ui/sprites/SpritePlus.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace ui {

using engine::Node;

SpritePlus* SpritePlus::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::get()->spriteFrameByName(name));
}

SpritePlus* SpritePlus::createWithSpriteFrame(engine::SpriteFrame* frame) {
    // An unknown frame name ends here as null, so callers of both create methods must check the
    // result.
    if (!frame) return nullptr;
    auto* sprite = new SpritePlus();
    if (!sprite->engine::Sprite::initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool SpritePlus::initWithSpriteFrameName(std::string_view name) {
    setObjType(kObjectType);
    return engine::Sprite::initWithSpriteFrameName(name);
}

bool SpritePlus::initWithTexture(engine::Texture2D* texture) {
    setObjType(kObjectType);
    return engine::Sprite::initWithTexture(texture, engine::Rect());
}

// The list holds a counted reference per call, so a node added twice needs two removals.
void SpritePlus::addFollower(Node* node) {
    if (!node) return;
    hasFollowers_ = true;
    followers_.emplace_back(node);
}

void SpritePlus::removeFollower(Node* node) {
    auto it = std::find_if(followers_.begin(), followers_.end(),
                           [node](const engine::Ref<Node>& f) { return f.get() == node; });
    if (it != followers_.end()) followers_.erase(it);
    if (followers_.empty()) hasFollowers_ = false;
}

// Registers this sprite with the other one, which then keeps it alive until stopFollow or
// removeFollower.
void SpritePlus::followSprite(SpritePlus* other) {
    followed_ = other;
    if (other) other->addFollower(this);
}

void SpritePlus::stopFollow() {
    if (SpritePlus* target = followed_.get()) target->removeFollower(this);
}

template <class Apply>
void SpritePlus::forFollowers(Apply apply) {
    if (!hasFollowers_) return;
    // A follower's own setter may change the list (a follower that follows back).
    std::vector<engine::Ref<Node>> copy = followers_;
    // The copy also holds references, so a follower removed during the loop stays alive until it
    // ends.
    for (const engine::Ref<Node>& f : copy) apply(f.get());
}

void SpritePlus::setPosition(const engine::Vec2& p) {
    engine::Sprite::setPosition(p);
    forFollowers([&](Node* f) { f->setPosition(p); });
}

void SpritePlus::setRotation(float degrees) {
    engine::Sprite::setRotation(degrees);
    forFollowers([&](Node* f) { f->setRotation(degrees); });
}

void SpritePlus::setFlipX(bool flip) {
    engine::Sprite::setFlipX(flip);
    forFollowers([&](Node* f) {
        // Followers may be plain nodes, which have no flip to set; those are skipped.
        if (auto* s = dynamic_cast<engine::Sprite*>(f)) s->setFlipX(flip);
    });
}

void SpritePlus::setFlipY(bool flip) {
    engine::Sprite::setFlipY(flip);
    forFollowers([&](Node* f) {
        if (auto* s = dynamic_cast<engine::Sprite*>(f)) s->setFlipY(flip);
    });
}

void SpritePlus::setScale(float s) {
    engine::Sprite::setScale(s);
    // Scale is passed on only while followScale_ is set, unlike position, rotation and flips.
    if (followScale_) forFollowers([&](Node* f) { f->setScale(s); });
}

void SpritePlus::setScaleX(float s) {
    engine::Sprite::setScaleX(s);
    if (followScale_) forFollowers([&](Node* f) { f->setScaleX(s); });
}

void SpritePlus::setScaleY(float s) {
    engine::Sprite::setScaleY(s);
    if (followScale_) forFollowers([&](Node* f) { f->setScaleY(s); });
}

}  // namespace ui
