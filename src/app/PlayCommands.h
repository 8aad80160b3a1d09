#pragma once
// The driver's gameplay commands: play a level string from a file as an own
// level, play an official level, and feed an input script to it.

#include "host/drive/DriveSession.h"

namespace engine {
class Scene;
}

namespace app {

void addPlayCommands(host::DriveSession& session);
// Runs frames until the loading screen has finished, so that a level opened
// straight after start finds its pictures.
void waitForLoading(host::DriveSession& session);
// Makes the scene the running one, replacing what runs.
host::DriveReply showScene(engine::Scene* scene);

}  // namespace app
