#pragma once
// The device as the driver shows it to the game: the addresses, mails and
// store pages the game hands to the platform are written down instead of
// opened (`opened`), the network can be switched off (`offline`), the song
// and the effects can be heard (`audio`), and the game's clock runs with the
// frames.

#include "host/drive/DriveSession.h"

namespace app {

// Before the application is made: the desktop activity with the driver's
// launcher and network switch.
void installDriveActivity();
// The game's clock runs with the driver's frames from now on, 1/60 s each.
void fixDriveClock();
void addDeviceCommands(host::DriveSession& session);

}  // namespace app
