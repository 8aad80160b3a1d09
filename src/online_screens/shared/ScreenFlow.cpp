/*
 * Wraps layers in scenes, hands scenes to the director under a fade and chooses the page for a
 * level record. Null passes through as a quiet refusal: a missing navigator gives a null scene,
 * and the push and replace functions answer it with false. Pages owned elsewhere are reached
 * through the navigator or the shared ScreenLinks hooks.
 */
#include "online_screens/shared/ScreenFlow.h"

#include "engine/core/Director.h"
#include "online/GameLevelManager.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/SavedLevels.h"
#include "platform/app/AppController.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"

namespace online_screens {

engine::Scene* sceneWithLayer(engine::Node* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    // The controller may be absent; the scene is then still built, just not recorded.
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    scene->addChild(layer);
    return scene;
}

bool pushWithFade(engine::Scene* scene) {
    if (!scene) return false;
    engine::Director* director = engine::Director::get();
    return director->pushScene(director->makeFadeTransition(kSceneFade, scene));
}

bool replaceWithFade(engine::Scene* scene) {
    if (!scene) return false;
    engine::Director* director = engine::Director::get();
    return director->replaceScene(director->makeFadeTransition(kSceneFade, scene));
}

ScreenLinks& ScreenLinks::get() {
    // One instance for the whole program, created on first use, so a hook set by one caller is
    // seen by the others.
    static ScreenLinks links;
    return links;
}

engine::Scene* mainMenuScene() {
    state::Navigator* nav = state::GameServices::get().navigator;
    return nav ? nav->mainMenuScene() : nullptr;
}

engine::Scene* editLevelPageScene(state::ZVGameLevel* level) {
    state::Navigator* nav = state::GameServices::get().navigator;
    return nav && level ? nav->editLevelPageScene(level) : nullptr;
}

void gotoLevelPage(state::ZVGameLevel* level) {
    // Set before the checks, so it holds even when no page opens.
    state::GameManager::sharedState()->setReturnToSearch(true);
    state::Navigator* nav = state::GameServices::get().navigator;
    if (!nav || !level) return;
    using Type = state::ZVLevelType;
    switch (level->getLevelType()) {
        case Type::Own:
            replaceWithFade(nav->editLevelPageScene(level));
            break;
        case Type::Online:
            pushWithFade(nav->levelPageScene(level));
            break;
        case Type::OnlineList: {
            online::GameLevelManager* glm = online::GameLevelManager::sharedState();
            state::ZVGameLevel* page = level;
            // Saved version 3 against listed version 3 opens the saved copy; against listed
            // version 4 it opens the listed record.
            if (state::ZVGameLevel* saved = glm->saved().getSavedLevel(level->getLevelID())) {
                if (saved->getIsHidden()) {
                    // A hidden copy is not opened: the listed record is saved, and its page is
                    // shown.
                    glm->saved().saveLevel(level);
                } else if (saved->getLevelVersion() >= level->getLevelVersion()) {
                    // The saved copy is the one opened, so it takes over the list's song id first,
                    // in case the two differ.
                    saved->setSongID(level->getSongID());
                    page = saved;
                }
            }
            pushWithFade(nav->levelPageScene(page));
            break;
        }
        default:
            break;
    }
}

void openProfile(int accountID) {
    // The hook is tested because calling an empty std::function throws; false asks for the form
    // that is not the player's own.
    if (accountID > 0 && ScreenLinks::get().openProfile) ScreenLinks::get().openProfile(accountID, false);
}

int creatorAccountID(const state::ZVGameLevel& level) {
    if (level.getAccountID() > 0) return level.getAccountID();
    return online::GameLevelManager::sharedState()->names().accountIDForUserID(level.getUserID());
}

}  // namespace online_screens
