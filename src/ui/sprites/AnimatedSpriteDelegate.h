#pragma once
// Told when a non-looping animation of an animated sprite has shown its last
// frame; the receiver picks what plays next.

#include <string>

namespace ui {

class AnimatedSpriteDelegate {
  public:
    virtual ~AnimatedSpriteDelegate() = default;
    virtual void animationFinished(const std::string& name) {}
};

}  // namespace ui
