/*
 * Wraps the director's scene replacement in a fade and picks a background scale.
 */
#include "screens/navigation/SceneChange.h"

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/app/AppController.h"

namespace screens {

void replaceWithFade(engine::Scene* scene) {
    if (!scene) return;
    engine::Director* director = engine::Director::get();
    director->replaceScene(director->makeFadeTransition(kSceneFadeSeconds, scene));
}

float backgroundScale() {
    // The controller is asked on every call, so the result can change once one exists.
    if (platform::AppController* app = platform::AppController::get()) return app->bgScale();
    return engine::Director::get()->getScreenScaleFactorMax();
}

}  // namespace screens
