#pragma once
// The driver's editor commands: open a level string from a file in the
// editor as a new own level, add one to the own levels and open its page,
// and read back the level the editor holds.

#include "host/drive/DriveSession.h"

namespace app {

void addEditCommands(host::DriveSession& session);

}  // namespace app
