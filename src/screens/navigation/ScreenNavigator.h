#pragma once
// The game manager's way to our screens: the main menu, the official level
// pages and the loading screen, and through the links the creator hub. The
// online screens answer null until they land, and the game manager falls back.

#include "state/seams/Navigator.h"

namespace screens {

class ScreenNavigator : public state::Navigator {
  public:
    engine::Scene* mainMenuScene() override;
    engine::Scene* creatorScene() override;
    engine::Scene* ownLevelsScene() override { return nullptr; }
    engine::Scene* savedLevelsScene() override { return nullptr; }
    engine::Scene* levelPageScene(state::ZVGameLevel*) override { return nullptr; }
    engine::Scene* editLevelPageScene(state::ZVGameLevel*) override { return nullptr; }
    engine::Scene* officialLevelsScene(int page) override;
    engine::Scene* searchScene(const std::string&) override { return nullptr; }
    std::string lastSearchKey() override;
    engine::Scene* loadingScene(bool reload) override;
};

}  // namespace screens
