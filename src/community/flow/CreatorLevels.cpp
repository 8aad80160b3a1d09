/*
 * Keeps one scene as the return point for creators' lists: the first visit stores the running
 * scene, and a later one pops back to it before the new browser is pushed.
 */
#include "community/flow/CreatorLevels.h"

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/records/ZVSearchObject.h"

namespace community {

void openCreatorLevels(int userID) {
    engine::Director* director = engine::Director::get();
    // A call during a transition is dropped, since the steps below rely on a settled running
    // scene.
    if (director->getIsTransitioning()) return;
    engine::Scene* running = director->getRunningScene();
    if (running && running->getObjType() != kMainMenuObjType) {
        if (engine::Scene* back = director->getSceneReference())
            director->popToSceneInStack(back);
        else
            director->setSceneReference(running);
    }
    auto* search = state::ZVSearchObject::create(state::SearchType::UsersLevels, fmt::format("{}", userID));
    online_screens::pushWithFade(online_screens::LevelBrowserLayer::scene(search));
}

}  // namespace community
