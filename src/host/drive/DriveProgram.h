#pragma once
// The driver program: the application off screen, one command a line from
// standard input, one flushed reply line each. The end of the input quits
// as `quit` does, saving first.

#include <functional>

#include "host/drive/DriveSession.h"

namespace host {

// `addCommands` lets `app/` add the game's own commands to the session.
int runDrive(int argc, char** argv, const ApplicationFactory& factory,
             const std::function<void(DriveSession&)>& addCommands = nullptr);

}  // namespace host
