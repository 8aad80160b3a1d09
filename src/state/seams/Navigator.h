#pragma once
// The screens the game manager opens without knowing their classes. The
// application wires the real screens in; every call may give null when a
// screen cannot be built, and the game manager then falls back.

#include <string>

namespace engine {
class Scene;
}

namespace state {

class ZVGameLevel;

class Navigator {
  public:
    virtual ~Navigator() = default;
    virtual engine::Scene* mainMenuScene() = 0;
    virtual engine::Scene* creatorScene() = 0;
    virtual engine::Scene* ownLevelsScene() = 0;
    virtual engine::Scene* savedLevelsScene() = 0;
    // The page of an online level, and the edit page of an own level.
    virtual engine::Scene* levelPageScene(ZVGameLevel* level) = 0;
    virtual engine::Scene* editLevelPageScene(ZVGameLevel* level) = 0;
    // The official level selection opened at a page (0 for the first level).
    virtual engine::Scene* officialLevelsScene(int page) = 0;
    // The level browser for a search key; null when there is no such search.
    virtual engine::Scene* searchScene(const std::string& searchKey) = 0;
    // The key of the last search the level browser ran.
    virtual std::string lastSearchKey() = 0;
    // The loading screen; `reload` loads every asset again.
    virtual engine::Scene* loadingScene(bool reload) = 0;
};

}  // namespace state
