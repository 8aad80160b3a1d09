#pragma once
// The device as the driver shows it to the game: the addresses, mails and
// store pages the game hands to the platform are written down instead of
// opened (`opened`), and the network can be switched off (`offline`).

#include "host/drive/DriveSession.h"

namespace app {

// Before the application is made: the desktop activity with the driver's
// launcher and network switch.
void installDriveActivity();
void addDeviceCommands(host::DriveSession& session);

}  // namespace app
