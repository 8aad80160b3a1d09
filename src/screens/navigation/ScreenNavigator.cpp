/*
 * Answers the game manager's requests for scenes by forwarding each to the screen that builds it,
 * to the screen links or to the level manager.
 */
#include "screens/navigation/ScreenNavigator.h"

#include "online/GameLevelManager.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/loading/LoadingLayer.h"
#include "screens/menu/MenuLayer.h"
#include "screens/navigation/ScreenLinks.h"

namespace screens {

engine::Scene* ScreenNavigator::mainMenuScene() {
    return MenuLayer::scene(false);
}

engine::Scene* ScreenNavigator::creatorScene() {
    // An unset std::function throws when called, so it is tested first and null is returned.
    const auto& make = ScreenLinks::get().creatorScene;
    return make ? make() : nullptr;
}

engine::Scene* ScreenNavigator::officialLevelsScene(int page) {
    return LevelSelectLayer::scene(page);
}

std::string ScreenNavigator::lastSearchKey() {
    return online::GameLevelManager::sharedState()->getLastSearchKey();
}

engine::Scene* ScreenNavigator::loadingScene(bool reload) {
    return LoadingLayer::scene(reload);
}

}  // namespace screens
