#include "host/desktop/GLSurface.h"

#include <cstring>

namespace host {

namespace {
constexpr int kColourBits = 8;

bool asked(const char* hint) {
    const char* value = SDL_GetHint(hint);
    return value && *value;
}

bool invisibleDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}
}  // namespace

std::unique_ptr<GLSurface> GLSurface::open(const SurfaceSpec& spec, std::string& error) {
    std::unique_ptr<GLSurface> surface(new GLSurface());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to a window that nobody can see; the
    // game would then run on unseen. Only a caller that asked for such a
    // driver (the scripted driver, tests) gets one.
    if (!asked(SDL_HINT_VIDEODRIVER) && invisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open the display: no display was found (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // SDL's video and the GL driver stay loaded until the process ends: each
    // window would otherwise unload the driver with it, and the driver loses
    // track of what it allocated when it is unloaded (reported as leaks).
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (spec.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (spec.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (spec.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    surface->window_ = SDL_CreateWindow(spec.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        spec.size.width, spec.size.height, flags);
    if (!surface->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (!surface->context_) {
        error = std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError();
        return nullptr;
    }
    surface->makeCurrent();
    return surface;
}

GLSurface::~GLSurface() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

FrameSize GLSurface::drawableSize() const {
    FrameSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

FrameSize GLSurface::windowSize() const {
    FrameSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

int GLSurface::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool GLSurface::setVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void GLSurface::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void GLSurface::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace host
