#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include "host/desktop/DesktopLoop.h"

namespace host {

namespace {

// Only web addresses reach the browser: the game opens links that come from
// the online service, and another scheme could start any program.
void openInBrowser(const std::string& url) {
    if (isWebAddress(url)) SDL_OpenURL(url.c_str());
}

}  // namespace

int runDesktop(int argc, char** argv, const ApplicationFactory& factory) {
    engine::Application::setURLOpener(openInBrowser);
    engine::Application::setCursorControl(
        [](bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); });
    SurfaceSpec spec;
    spec.title = "Zarvix";
    ProgramStart start = startProgram(HostProgram::Desktop, argc, argv, factory, spec);
    if (!start.app) return start.exitCode;
    return DesktopLoop(*start.app).run();
}

}  // namespace host
