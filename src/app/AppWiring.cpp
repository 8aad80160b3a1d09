#include "app/AppWiring.h"

#include "app/StandInApplication.h"

namespace app {

std::unique_ptr<engine::Application> createApplication(const host::LaunchSettings& settings) {
    return std::make_unique<StandInApplication>(settings);
}

void addDriveCommands(host::DriveSession&) {
    // The game's own commands (playing, replaying and editing levels) join here.
}

}  // namespace app
