#pragma once
// The driver's gameplay commands: play a level string from a file as an own
// level, play an official level, and read player 1's state.

#include "host/drive/DriveSession.h"

namespace app {

void addPlayCommands(host::DriveSession& session);

}  // namespace app
