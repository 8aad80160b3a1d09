#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Director.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/InputRouter.h"

namespace host {

namespace {

// While in the background no frame runs; the loop only waits for events.
constexpr int kIdleWaitMs = 100;

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class DesktopLoop {
  public:
    explicit DesktopLoop(LaunchedApp& app) : app_(app), input_(app.surface()), pacer_(choosePacing()) {}

    int run() {
        engine::Director* director = engine::Director::get();
        while (!app_.lifecycle().hasQuit()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            if (app_.lifecycle().hasQuit()) break;
            if (director->isEnded()) {
                app_.lifecycle().quit();
                break;
            }
            if (app_.lifecycle().inBackground() || !director->isAnimating()) {
                if (SDL_WaitEventTimeout(&event, kIdleWaitMs)) handle(event);
                continue;
            }
            runPacedFrame();
        }
        return 0;
    }

  private:
    FramePacer::Mode choosePacing() {
        GLSurface& surface = app_.surface();
        bool sixty = FramePacer::chooseMode(surface.refreshRate(), true) == FramePacer::Mode::Vsync;
        bool vsync = sixty && surface.setVsync(true);
        if (!vsync) surface.setVsync(false);
        return vsync ? FramePacer::Mode::Vsync : FramePacer::Mode::Sleep;
    }

    void runPacedFrame() {
        double wait = pacer_.waitBeforeFrame(steadySeconds());
        if (pacer_.mode() == FramePacer::Mode::Sleep && vsyncOn_) {
            app_.surface().setVsync(false);  // the swap did not wait: the clock paces from here
            vsyncOn_ = false;
        }
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        app_.frames().runFrame();
        app_.surface().swap();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            app_.lifecycle().quit();
            return;
        }
        if (event.type == SDL_WINDOWEVENT) {
            handleWindow(event.window);
            return;
        }
        input_.handle(event);
    }

    void handleWindow(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (app_.lifecycle().enterBackground()) input_.releaseAll();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                app_.lifecycle().enterForeground();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                FrameSize drawable = app_.surface().drawableSize();
                if (drawable.width > 0 && drawable.height > 0)
                    engine::Director::get()->updateScreenScale(engine::Size(
                        static_cast<float>(drawable.width), static_cast<float>(drawable.height)));
                break;
            }
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                pacer_.setMode(choosePacing());
                vsyncOn_ = pacer_.mode() == FramePacer::Mode::Vsync;
                break;
            default:
                break;
        }
    }

    LaunchedApp& app_;
    InputRouter input_;
    FramePacer pacer_;
    bool vsyncOn_ = pacer_.mode() == FramePacer::Mode::Vsync;
};

// Only web addresses reach the browser: the game opens links that come from
// the online service, and another scheme could start any program.
void openInBrowser(const std::string& url) {
    if (isWebAddress(url)) SDL_OpenURL(url.c_str());
}

}  // namespace

int runDesktop(int argc, char** argv, const ApplicationFactory& factory) {
    engine::Application::setURLOpener(openInBrowser);
    SurfaceSpec spec;
    spec.title = "Zarvix";
    ProgramStart start = startProgram(HostProgram::Desktop, argc, argv, factory, spec);
    if (!start.app) return start.exitCode;
    return DesktopLoop(*start.app).run();
}

}  // namespace host
