// The desktop game.

#include "app/AppWiring.h"
#include "host/desktop/DesktopHost.h"

// Starts the desktop host, handing it app::createApplication as the factory for the application.
int main(int argc, char** argv) {
    return host::runDesktop(argc, argv, app::createApplication);
}
