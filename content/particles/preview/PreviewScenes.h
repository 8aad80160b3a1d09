#pragma once
// The review scenes: each particle list run where and as the game runs it,
// with the object or vehicle it belongs to drawn beside it, and the changes
// the game makes to the list (colours, speeds, spread) applied.

#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class ParticleSystem;
}

namespace preview {

struct PreviewSprite {
    const char* frame;
    engine::Vec2 offset;  // from the emitter, in points
    int z = 1;            // particles draw at z 0
    engine::Color3B tint{255, 255, 255};
};

struct PreviewScene {
    const char* title;  // caption and file name
    const char* list;
    float width, height;  // points
    engine::Vec2 emitter;
    std::vector<PreviewSprite> sprites;
    std::vector<int> frames;  // frames captured, at 1/60 s each
    int stopAfter = -1;       // the frame at which the game stops emitting
    std::function<void(engine::ParticleSystem&)> tweak;
};

const std::vector<PreviewScene>& previewScenes();

}  // namespace preview
