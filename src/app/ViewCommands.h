#pragma once
// The driver's view of a level, in play or in the editor: the placed objects
// in view as they are drawn (`objects`), and a player's motion and the
// camera (`player`).

#include "host/drive/DriveSession.h"

namespace app {

void addViewCommands(host::DriveSession& session);

}  // namespace app
