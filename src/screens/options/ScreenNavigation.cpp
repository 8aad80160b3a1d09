/*
 * Fades to the main menu supplied by the navigator, and wraps a layer in a new scene registered
 * with the application controller if there is one; a null layer gives an empty scene.
 */
#include "screens/options/ScreenNavigation.h"

#include "engine/core/Director.h"
#include "platform/app/AppController.h"
#include "state/manager/GameServices.h"

namespace screens {

void goToMainMenu() {
    if (state::Navigator* nav = state::GameServices::get().navigator) replaceWithFade(nav->mainMenuScene());
}

engine::Scene* sceneWithLayer(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    if (layer) scene->addChild(layer);
    return scene;
}

}  // namespace screens
