/*
 * Builds animations as lists of frames with a running total of their delay units, from which the
 * duration and each frame's share of a pass are derived.
 */
#include "engine/render/Animation.h"

#include "engine/base/Containers.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(Object* frame, float delayUnits) {
    return engine::create<AnimationFrame>(frame, delayUnits);
}

bool AnimationFrame::init(Object* frame, float delayUnits) {
    setObjType(kObjectType);
    frame_ = frame;
    delayUnits_ = delayUnits;
    return true;
}

Animation* Animation::create() {
    return engine::create<Animation>();
}

Animation* Animation::createWithFrames(const std::vector<Object*>& frames, float delay, unsigned loops) {
    Animation* a = create();
    for (Object* f : frames) a->addFrame(f);
    // Can be set after the frames, because addFrame sums units and not seconds: 4 units at 0.1
    // make a 0.4 second pass.
    a->delayPerUnit_ = delay;
    a->loops_ = loops;
    return a;
}

Animation* Animation::createWithFrames(const Array* frames, float delay, unsigned loops) {
    Animation* a = create();
    if (frames)
        for (const auto& f : *frames) a->addFrame(f.get());
    a->delayPerUnit_ = delay;
    a->loops_ = loops;
    return a;
}

void Animation::addFrame(Object* frame, float delayUnits) {
    // A null entry takes up no time, so the frames after it move forward.
    if (!frame) return;
    frames_.emplace_back(AnimationFrame::create(frame, delayUnits));
    totalUnits_ += delayUnits;
}

void Animation::addFrameWithName(std::string_view name) {
    // The name is resolved once, here; a null result is dropped by addFrame.
    addFrame(SpriteFrameCache::get()->spriteFrameByName(name));
}

}  // namespace engine
