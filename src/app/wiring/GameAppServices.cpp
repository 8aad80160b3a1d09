/*
 * Answers the application controller's requests by forwarding them to the shared game managers,
 * the achievement notifier and two play layer hooks. The managers are looked up on each call, so
 * this object holds no game state of its own. Only the scene maker and the hooks are stored, and
 * each is tested before use because it may be unset.
 */
#include "app/wiring/GameAppServices.h"

#include "editor/layer/LevelEditorLayer.h"
#include "platform/document/ObjectDecoder.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVObjectDecoder.h"
#include "state/manager/GameManager.h"
#include "ui/popups/AchievementNotifier.h"

namespace app {

GameAppServices::GameAppServices(std::function<engine::Scene*()> loadingScene, PlayLayerHooks play)
    : loadingScene_(std::move(loadingScene)), play_(std::move(play)) {}

void GameAppServices::createManagers() {
    state::GameManager::sharedState();
    state::LocalLevelManager::sharedState();
}

void GameAppServices::installObjectDecoder() {
    platform::ObjectDecoder::sharedDecoder()->setDelegate(state::ZVObjectDecoder::sharedDecoder());
}

void GameAppServices::startGameManager() {
    state::GameManager* manager = state::GameManager::sharedState();
    // The stored video settings are loaded before the manager's updates begin.
    manager->loadVideoSettings();
    manager->startUpdate();
}

engine::Scene* GameAppServices::loadingScene() {
    // Without a scene maker the result is null, so the caller has to allow for that.
    return loadingScene_ ? loadingScene_() : nullptr;
}

void GameAppServices::saveGame() {
    // An open editor writes its level into the record first, so the save keeps it.
    if (auto* editor =
            dynamic_cast<editor::LevelEditorLayer*>(state::GameManager::sharedState()->getEditorLayer()))
        editor->keepWork();
    // Both stores are written, and both only after the open editor has handed over its level.
    state::GameManager::sharedState()->save();
    state::LocalLevelManager::sharedState()->save();
}

engine::Node* GameAppServices::gameManagerNode() {
    return state::GameManager::sharedState();
}

void GameAppServices::gameManagerWillEnterForeground() {
    state::GameManager::sharedState()->applicationWillEnterForeground();
}

// Going to the background leaves the manager as it is; only the return to the foreground is passed
// on.
void GameAppServices::gameManagerDidEnterBackground() {}

bool GameAppServices::hasPlayLayer() {
    return state::GameManager::sharedState()->getPlayLayer() != nullptr;
}

bool GameAppServices::playLayerShowsEndOverlay() {
    // An unset hook counts as "no end overlay".
    return play_.showsEndOverlay && play_.showsEndOverlay();
}

void GameAppServices::pausePlayLayer() {
    if (play_.pauseWithOverlay) play_.pauseWithOverlay();
}

void GameAppServices::sceneWillSwitch(engine::Scene* scene) {
    ui::AchievementNotifier::sharedState()->willSwitchToScene(scene);
}

}  // namespace app
