#include "gameplay/overlays/EditorScene.h"

#include "engine/core/Director.h"
#include "engine/render/TransitionFade.h"

namespace gameplay {

namespace {
constexpr float kFadeTime = 0.5f;

EditorSceneFactory& factory() {
    static EditorSceneFactory f;
    return f;
}
}  // namespace

void setEditorSceneFactory(EditorSceneFactory f) {
    factory() = std::move(f);
}

bool goToEditor(state::ZVGameLevel* level) {
    if (!factory()) return false;
    engine::Scene* scene = factory()(level);
    if (!scene) return false;
    return engine::Director::get()->replaceScene(engine::TransitionFade::create(kFadeTime, scene));
}

}  // namespace gameplay
