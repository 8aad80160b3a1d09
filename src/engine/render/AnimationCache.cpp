/*
 * Keeps named objects in one map that is created on first use, and hands out plain pointers while
 * the map holds the references.
 */
#include "engine/render/AnimationCache.h"

namespace engine {

AnimationCache* AnimationCache::get() {
    static AnimationCache instance;
    return &instance;
}

void AnimationCache::addAnimation(Object* animation, std::string_view name) {
    // A name already in use gets the new object; null leaves the old entry in place.
    if (animation) animations_[std::string(name)] = animation;
}

void AnimationCache::removeAnimationByName(std::string_view name) {
    animations_.erase(std::string(name));
}

Object* AnimationCache::objectByName(std::string_view name) const {
    auto it = animations_.find(std::string(name));
    return it == animations_.end() ? nullptr : it->second.get();
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    return dynamic_cast<Animation*>(objectByName(name));
}

}  // namespace engine
