#include "app/AppWiring.h"

#include "app/EditCommands.h"
#include "app/PlayCommands.h"
#include "app/StandInApplication.h"
#include "platform/files/FileOperation.h"

namespace app {

std::unique_ptr<engine::Application> createApplication(const host::LaunchSettings& settings) {
    platform::FileOperation::setFilePath(settings.dataDir.string());
    platform::FileOperation::setResourcePath(settings.resourcesDir.string());
    return std::make_unique<StandInApplication>();
}

void addDriveCommands(host::DriveSession& session) {
    // The game's own commands (playing, replaying and editing levels) join here.
    addPlayCommands(session);
    addEditCommands(session);
}

}  // namespace app
