#include "screens/options/ScreenNavigation.h"

#include "engine/core/Director.h"
#include "platform/app/AppController.h"
#include "state/manager/GameServices.h"

namespace screens {

void replaceSceneWithFade(engine::Scene* scene) {
    if (!scene) return;
    engine::Director* director = engine::Director::get();
    director->replaceScene(director->makeFadeTransition(kSceneFadeSeconds, scene));
}

void goToMainMenu() {
    if (state::Navigator* nav = state::GameServices::get().navigator)
        replaceSceneWithFade(nav->mainMenuScene());
}

engine::Scene* sceneWithLayer(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    if (layer) scene->addChild(layer);
    return scene;
}

}  // namespace screens
