#pragma once
// The game's on/off settings as the platform layer reads them. The game
// manager owns them and installs itself here once it exists; until then
// every setting reads as off.

namespace platform {

class GameVariables {
  public:
    virtual ~GameVariables() = default;
    // The setting stored under a four-digit key such as "0019".
    virtual bool getGameVariable(const char* key) const = 0;
};

// Not owned: the game manager lives until the process ends (tests put back null).
void installGameVariables(const GameVariables* variables);
// The installed setting, or false when nothing is installed.
bool readGameVariable(const char* key);

}  // namespace platform
