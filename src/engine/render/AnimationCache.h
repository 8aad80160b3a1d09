#pragma once
// Frame animations by name, built by the game once and shared by every
// sprite that plays them. Purged with the other caches on a graphics reload.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/render/Animation.h"

namespace engine {

class AnimationCache {
  public:
    static AnimationCache* get();
    // Empties the cache (the single instance stays).
    static void purge() { get()->animations_.clear(); }

    // Stores any object under the name: an Animation, or a single frame the
    // game keeps in its place.
    void addAnimation(Object* animation, std::string_view name);
    void removeAnimationByName(std::string_view name);
    // The entry when it is an Animation, else null.
    Animation* animationByName(std::string_view name) const;
    Object* objectByName(std::string_view name) const;
    std::size_t count() const { return animations_.size(); }

  private:
    std::unordered_map<std::string, Ref<Object>> animations_;
};

}  // namespace engine
