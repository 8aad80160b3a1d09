#pragma once
// The window loop: waits for each frame's deadline, then reads the input that
// arrived meanwhile and runs the frame that uses it, so a press shows in the
// next picture rather than one frame later. It also owns the window's own
// keys (F11 and Alt+Enter switch fullscreen) and draws once more when focus
// goes, so the pause the game makes then is on screen while it waits.

#include <SDL.h>

#include <functional>

#include "host/desktop/FramePacer.h"
#include "host/desktop/HostLaunch.h"
#include "host/desktop/InputRouter.h"

namespace host {

class DesktopLoop {
  public:
    // The loop's time, so that a test can run it on a clock of its own.
    struct Clock {
        std::function<double()> now;        // seconds, steady
        std::function<void(double)> sleep;  // seconds
    };
    static Clock systemClock();

    explicit DesktopLoop(LaunchedApp& app, Clock clock = systemClock());

    // Until the window is closed, the game ends or a signal arrives; 0.
    int run();
    // One turn of the loop: one frame, or one wait while nothing is drawn.
    // False once the loop is over.
    bool step();

    bool isFullscreen() const;

  private:
    FramePacer::Mode choosePacing();
    void runPacedFrame();
    void showFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& window);
    // The host's own keys, taken before the game sees them; true when taken.
    bool handleHostKey(const SDL_KeyboardEvent& key);
    void toggleFullscreen();
    bool over();

    LaunchedApp& app_;
    Clock clock_;
    InputRouter input_;
    FramePacer pacer_;
    bool vsyncOn_;
};

}  // namespace host
