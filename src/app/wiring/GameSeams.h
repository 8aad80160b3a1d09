#pragma once
// Connects the seams that the basic folders declare to what the later folders
// provide: the game state's audio, platform, texture and banner services, the
// toolkit's effect player, the audio engine's game variables and song notice,
// and the online service's address. Done once at launch, before any manager runs.

#include <string>

namespace app {

struct SeamSettings {
    // The online service's address; empty keeps the built-in default.
    std::string serviceUrl;
};

void installGameSeams(const SeamSettings& settings);

}  // namespace app
