#include "host/drive/DriveProgram.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace host {

int runDrive(int argc, char** argv, const ApplicationFactory& factory,
             const std::function<void(DriveSession&)>& addCommands) {
    // Off screen unless SDL_VIDEODRIVER asks for another driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Silent unless SDL_AUDIODRIVER asks for a device: songs still advance and end.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The driver blocks on its input, where SDL's handlers would only queue a
    // quit event nobody reads: let SIGINT and SIGTERM end it as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // Scripts run unattended: a link the game opens is noted, not shown.
    engine::Application::setURLOpener(
        [](const std::string& url) { std::fprintf(stderr, "zarvix-drive: not opening %s\n", url.c_str()); });

    SurfaceSpec spec;
    spec.title = "Zarvix (driver)";
    spec.hidden = true;
    spec.resizable = false;
    ProgramStart start = startProgram(HostProgram::Drive, argc, argv, factory, spec);
    if (!start.app) return start.exitCode;

    DriveSession session(*start.app);
    if (addCommands) addCommands(session);
    std::string line;
    while (!session.hasQuit() && std::getline(std::cin, line)) {
        std::string reply = session.execute(line);
        std::fputs(reply.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    start.app->lifecycle().quit();
    return 0;
}

}  // namespace host
