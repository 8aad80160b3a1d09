#pragma once
// Connects the application controller and the activity's notices to the game
// manager: the performance mode that background scaling reads, and the
// reactions to the activity's notices (sound, ads, the rate dialog).

namespace platform {
class AppController;
}

namespace app {

void connectController(platform::AppController& controller);

}  // namespace app
