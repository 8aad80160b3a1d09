/*
 * Runs the window from the first turn to the last: each step either waits for events while nothing
 * is drawn, or paces, reads input and draws one frame. Every event goes through handle, which
 * deals with quitting, window changes and the host's own keys, then gives the rest to the input
 * router. Handlers report back through the lifecycle's flags, so the loop looks at those again
 * after events and before drawing.
 */
#include "host/desktop/DesktopLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Director.h"

namespace host {

namespace {

// While in the background no frame runs; the loop only waits for events.
constexpr int kIdleWaitMs = 100;

bool isEnterKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

}  // namespace

DesktopLoop::Clock DesktopLoop::systemClock() {
    // A steady clock does not jump when the system time is changed, so deadlines stay valid; only
    // differences between readings matter.
    return {[] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

// Members are initialised in the order the class declares them: choosePacing needs app_, and
// vsyncOn_ reads pacer_, so app_, pacer_ and vsyncOn_ must keep that order.
DesktopLoop::DesktopLoop(LaunchedApp& app, Clock clock)
    : app_(app),
      clock_(std::move(clock)),
      input_(app.surface()),
      pacer_(choosePacing()),
      vsyncOn_(pacer_.mode() == FramePacer::Mode::Vsync) {}

int DesktopLoop::run() {
    while (step()) {
    }
    return 0;
}

bool DesktopLoop::over() {
    if (app_.lifecycle().hasQuit()) return true;
    // The game ended itself through the director, so quit runs here to give it the background
    // hook; later calls stop at the test above.
    if (engine::Director::get()->isEnded()) {
        app_.lifecycle().quit();
        return true;
    }
    return false;
}

bool DesktopLoop::step() {
    if (over()) return false;
    if (app_.lifecycle().inBackground() || !engine::Director::get()->isAnimating()) {
        SDL_Event event;
        // Blocks for at most one idle wait, then drains what else is queued, so a waiting loop
        // uses little processor time yet still answers a focus change.
        if (SDL_WaitEventTimeout(&event, kIdleWaitMs)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        return !over();
    }
    runPacedFrame();
    return !over();
}

FramePacer::Mode DesktopLoop::choosePacing() {
    GLSurface& surface = app_.surface();
    // Passing true tests the refresh rate alone; whether vsync works is found by setting it. At
    // 144 Hz sixty is false, setVsync(true) is not tried and the mode is Sleep; at 59 Hz the swap
    // paces if the interval can be set.
    bool sixty = FramePacer::chooseMode(surface.refreshRate(), true) == FramePacer::Mode::Vsync;
    bool vsync = sixty && surface.setVsync(true);
    if (!vsync) surface.setVsync(false);
    return vsync ? FramePacer::Mode::Vsync : FramePacer::Mode::Sleep;
}

void DesktopLoop::runPacedFrame() {
    // This call may itself change the mode from Vsync to Sleep, so the mode is read after it.
    double wait = pacer_.waitBeforeFrame(clock_.now());
    if (pacer_.mode() == FramePacer::Mode::Sleep && vsyncOn_) {
        app_.surface().setVsync(false);  // the swap did not wait: the clock paces from here
        vsyncOn_ = false;
    }
    if (wait > 0) clock_.sleep(wait);
    // Read after the wait: a press that came during it belongs to this frame.
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // The events just handled may have quit, hidden or stopped the game, in which case this frame
    // is dropped.
    if (over() || app_.lifecycle().inBackground() || !engine::Director::get()->isAnimating()) return;
    showFrame();
}

void DesktopLoop::showFrame() {
    app_.frames().runFrame();
    app_.surface().swap();
}

void DesktopLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        app_.lifecycle().quit();
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window);
        return;
    }
    if (event.type == SDL_KEYDOWN && handleHostKey(event.key)) return;
    input_.handle(event);
}

bool DesktopLoop::handleHostKey(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.sym != SDLK_F11 && !(alt && isEnterKey(key.keysym.sym))) return false;
    // A held key repeats; the repeats are swallowed without toggling, or the window would flip
    // back and forth.
    if (!key.repeat) toggleFullscreen();
    return true;
}

void DesktopLoop::toggleFullscreen() {
    SDL_Window* window = app_.surface().window();
    SDL_SetWindowFullscreen(window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopLoop::isFullscreen() const {
    return (SDL_GetWindowFlags(app_.surface().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopLoop::handleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // False when already in the background or quit, so the release and the extra frame
            // happen once per loss of focus.
            if (app_.lifecycle().enterBackground()) {
                input_.releaseAll();
                // The game has paused (a level shows its pause overlay): put
                // that on screen now, not when focus returns.
                if (!app_.lifecycle().hasQuit()) showFrame();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.lifecycle().enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            FrameSize drawable = app_.surface().drawableSize();
            // An empty drawable is ignored and the last usable scale stays.
            if (drawable.width > 0 && drawable.height > 0)
                engine::Director::get()->updateScreenScale(
                    engine::Size(static_cast<float>(drawable.width), static_cast<float>(drawable.height)));
            break;
        }
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The new display may refresh at another rate. vsyncOn_ has to follow the mode, or a
            // later fall back to sleeping would leave the swap interval on.
            pacer_.setMode(choosePacing());
            vsyncOn_ = pacer_.mode() == FramePacer::Mode::Vsync;
            break;
        default:
            break;
    }
}

}  // namespace host
