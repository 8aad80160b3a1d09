#pragma once
// The later folders' services the game state calls, through the interfaces
// it declares. The application fills these once at launch; each may stay
// null (tests, tools), and the callers then skip that step.

#include "state/seams/AchievementBanner.h"
#include "state/seams/AudioControl.h"
#include "state/seams/Navigator.h"
#include "state/seams/PlatformServices.h"
#include "state/seams/TextureCache.h"

namespace state {

struct GameServices {
    Navigator* navigator = nullptr;
    AudioControl* audio = nullptr;
    AchievementBanner* banner = nullptr;
    PlatformServices* platform = nullptr;
    TextureCache* textures = nullptr;

    static GameServices& get() {
        static GameServices services;
        return services;
    }
};

}  // namespace state
