#pragma once
// An SDL window with an OpenGL ES 2 context: the desktop's visible window, or
// the driver's hidden one on SDL's off-screen video driver.

#include <SDL.h>

#include <memory>
#include <string>

#include "host/desktop/HostOptions.h"

namespace host {

struct SurfaceSpec {
    const char* title = "Zarvix";
    FrameSize size = kDefaultFrameSize;
    bool fullscreen = false;
    bool hidden = false;
    bool resizable = true;
};

class GLSurface {
  public:
    // Initialises SDL's video and opens the window; null with the reason in
    // `error` when there is no display or no ES 2 context.
    static std::unique_ptr<GLSurface> open(const SurfaceSpec& spec, std::string& error);
    ~GLSurface();
    GLSurface(const GLSurface&) = delete;
    GLSurface& operator=(const GLSurface&) = delete;

    SDL_Window* window() const { return window_; }
    // The size in pixels that GL draws into (larger than the window's size
    // in points on a high-density screen).
    FrameSize drawableSize() const;
    FrameSize windowSize() const;
    // The refresh rate of the display the window is on; 0 when unknown.
    int refreshRate() const;
    // True when the swap interval could be set.
    bool setVsync(bool on);
    void makeCurrent();
    void swap();

  private:
    GLSurface() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace host
