#pragma once
// What the renderer's initialisation entry runs: the first time a GL surface
// exists, the game's start (the application controller and the engine's
// loop); each later time, after the GL context was lost, the reload of
// shaders, primitive drawing, textures and the director's GL defaults. The
// game's part of the library installs both as the library loads; without
// them the entry only sets the view's size and posts the foreground notice.

#include <functional>

namespace host::jni {

struct SurfaceHandlers {
    std::function<void()> startGame;
    std::function<void()> reloadGraphics;
};

void setSurfaceHandlers(SurfaceHandlers handlers);

// Posted when a re-created GL surface is ready again.
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

}  // namespace host::jni
