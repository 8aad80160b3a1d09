/*
 * Keeps a part's placement together with a counted reference to its sprite frame; the copies
 * handed out carry a plain pointer taken from that reference.
 */
#include "ui/sprites/SpriteDescription.h"

#include "engine/render/SpriteFrame.h"

namespace ui {

SpriteDescription* SpriteDescription::create(const frameValues& values, engine::SpriteFrame* texture) {
    auto* d = engine::createPlain<SpriteDescription>();
    d->values_ = values;
    d->texture_ = texture;
    d->values_.texture = texture;
    return d;
}

frameValues SpriteDescription::getTransformValues() const {
    frameValues v = values_;
    v.texture = texture_.get();
    return v;
}

}  // namespace ui
