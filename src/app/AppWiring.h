#pragma once
// What the two programs are made of: the application the host runs, and the
// driver commands that need the game's folders.

#include <memory>

#include "engine/core/Application.h"
#include "host/desktop/HostLaunch.h"
#include "host/drive/DriveSession.h"
#include "platform/activity/DesktopActivity.h"

namespace app {

// The desktop activity as the window's game has it.
platform::DesktopActivity::Options desktopActivityOptions();
std::unique_ptr<engine::Application> createApplication(const host::LaunchSettings& settings);
void addDriveCommands(host::DriveSession& session);

}  // namespace app
