// The scripted driver: the game off screen, driven from standard input.

#include "app/AppWiring.h"
#include "app/DriveDevice.h"
#include "host/drive/DriveProgram.h"

int main(int argc, char** argv) {
    app::installDriveActivity();
    return host::runDrive(argc, argv, app::createApplication, app::addDriveCommands);
}
