#pragma once
// The desktop program: a window running the application at 60 frames a
// second until it is closed, interrupted or terminated, each of which runs
// the background hook first so the game saves.

#include "host/desktop/HostLaunch.h"

namespace host {

int runDesktop(int argc, char** argv, const ApplicationFactory& factory);

}  // namespace host
