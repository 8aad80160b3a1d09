/*
 * Opens the editor scene through a registered factory, so this code needs no knowledge of the
 * editor's own type. leavePlayForEditor shuts play down first and then reaches goEdit through a
 * queued action.
 */
#include "gameplay/overlays/EditorScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/TransitionFade.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "platform/audio/FMODAudioEngine.h"
#include "state/levels/ZVGameLevel.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"

namespace gameplay {

namespace {
constexpr float kFadeTime = 0.5f;

// Built on first use, so registration works even during another source file's static
// initialisation.
EditorSceneFactory& factory() {
    static EditorSceneFactory f;
    return f;
}
}  // namespace

void setEditorSceneFactory(EditorSceneFactory f) {
    factory() = std::move(f);
}

// Returns false and keeps the current scene when no factory is set or it yields no scene.
bool goEdit(state::ZVGameLevel* level) {
    if (!factory()) return false;
    engine::Scene* scene = factory()(level);
    if (!scene) return false;
    return engine::Director::get()->replaceScene(engine::TransitionFade::create(kFadeTime, scene));
}

ui::MenuItemSpriteExtra* makeEditButton(float matchWidth, engine::MenuItem::Callback callback) {
    ui::MenuItemSpriteExtra* edit = ui::makeSpriteButton("ZV_editBtn_001.png", std::move(callback));
    float width = edit->getContentSize().width;
    // Width 50 matched to 40 gives scale 0.8; an empty image is left unscaled.
    if (width > 0) edit->getNormalImage()->setScale(matchWidth / width);
    return edit;
}

void leavePlayForEditor(PlayLayerHost* host, engine::Node* runner,
                        const std::function<void()>& beforeLeaving) {
    if (!host) return;
    host->stopRecording();
    host->stopAllPlay();
    platform::FMODAudioEngine::sharedEngine()->stopBackgroundMusic();
    host->removeAllObjects();
    // Copied into the lambda, this reference holds the level until the delayed call runs.
    engine::Ref<state::ZVGameLevel> level(host->getLevel());
    runner->runAction(engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(0), engine::create<engine::CallFunc>([level, beforeLeaving] {
            if (beforeLeaving) beforeLeaving();
            goEdit(level.get());
        })));
}

}  // namespace gameplay
