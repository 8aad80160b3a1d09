/*
 * Creates the pieces of a character and hides those that a frame left out: placing a part sets its
 * flag, and hideInactive reads it.
 */
#include "ui/sprites/SpritePart.h"

#include "engine/render/SpriteFrameCache.h"

namespace ui {

SpritePart* SpritePart::createWithSpriteFrameName(std::string_view name) {
    auto* part = new SpritePart();
    part->initWithSpriteFrameName(name);
    part->activeFrame_ = std::string(name);
    part->autorelease();
    return part;
}

SpritePart* SpritePart::create(engine::Texture2D* texture) {
    auto* part = new SpritePart();
    part->initWithTexture(texture);
    part->autorelease();
    return part;
}

// The flag is cleared in both cases, so a second call without a new placement hides the part.
void SpritePart::hideInactive() {
    if (!beingUsed_) setVisible(false);
    beingUsed_ = false;
}

void SpritePart::updateDisplayFrame(std::string_view name) {
    activeFrame_ = std::string(name);
    setSpriteFrame(engine::SpriteFrameCache::get()->spriteFrameByName(name));
}

void SpritePart::resetTextureRect() {
    setTextureRect(engine::Rect());
}

}  // namespace ui
