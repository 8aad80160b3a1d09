/*
 * Runs the real editor under a clock the test drives by hand. Set-up points the file code at the
 * resource folder and a temporary folder, resets shared state and starts an empty scene; the layer
 * and its interface stay null until openEditor is called. The input helpers push touches and keys
 * into the dispatchers and then step the main loop, so what a test checks afterwards has already
 * been through a frame. TearDown clears the singletons again, because they outlive each test
 * object.
 */
#pragma once
// Editor interface tests: a director over a window of a chosen size, the
// game's sheets and fonts, a fresh game state, and the real editor layer on
// a new own level, with the interface it makes. Touches and keys go through
// the engine's dispatchers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "editor/layer/LevelEditorLayer.h"
#include "editor/ui/EditorUI.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/core/GameObject.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"
#include "ui/popups/ZVOptionsLayer.h"

namespace editoruitest {

using editor::ObjectPtrs;
using objects::GameObject;

// An unset and an empty ZV_RESOURCES both give "resources", relative to the working directory.
inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class EditorUITest : public ::testing::Test {
  protected:
    void SetUp() override { setUpEditor({480, 320}); }
    // Separate from SetUp so that a derived fixture can pick another window, as KnobShot does in
    // openWindow.
    void setUpEditor(engine::Size window) {
        std::string resources = resourceFolder();
        engine::FileUtils::get()->setSearchPaths({resources + "/"});
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(resources + "/");
        platform::ContentManager::sharedManager()->clearCache();
        // A fixed seed makes random picks repeat from run to run.
        platform::seedRandom(7);
        state::GameServices::get() = {};
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "FireSheet_01.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        director()->reset();
        // A frame counts as 1/60 s however long it really takes, so frames(30) is half a second of
        // game time.
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize(window);
        // The height stays 320 points and the width follows the window: 1280 x 720 gives about 569
        // points across.
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        // The visible edges follow the window, as the game's start sets them.
        director()->updateScreenScale(window);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
        engine::MissingResources::clear();
        // Both callbacks look up the shared state when called and capture nothing, so they stay
        // usable after TearDown resets it.
        ui::ZVOptionsLayer::setVariableAccess(
            [](std::string_view key) { return state::GameManager::sharedState()->getGameVariable(key); },
            [](std::string_view key) { state::GameManager::sharedState()->toggleGameVariable(key); });
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
    }
    // Needs the scene made by setUpEditor. The level gets its type before the layer is created
    // from it.
    void openEditor() {
        level_ = state::ZVGameLevel::create();
        level_->setLevelType(state::ZVLevelType::Own);
        layer_ = editor::LevelEditorLayer::create(level_.get());
        ASSERT_NE(layer_, nullptr);
        scene_->addChild(layer_);
        ui_ = layer_->getUILayer();
        ASSERT_NE(ui_, nullptr);
        frames(1);
    }
    // The order matters: the layer leaves the scene while the director and game state still stand,
    // then the references go, then the singletons are reset. The null check covers tests that
    // never opened the editor.
    void TearDown() override {
        if (layer_) layer_->removeFromParentAndCleanup(true);
        ui_ = nullptr;
        layer_ = nullptr;
        level_ = nullptr;
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        // Frees objects that only the pool still holds, before the file paths are cleared.
        engine::ReleasePool::get().drain();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }
    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    static state::GameManager* game() { return state::GameManager::sharedState(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    // The frame between press and release lets the editor see the finger held down.
    void tap(engine::Vec2 p, int id = 1) {
        dispatcher().touchesBegan({{id, p}});
        frames(1);
        dispatcher().touchesEnded({{id, p}});
        frames(1);
    }
    // The moves all arrive within one frame. From x 0 to 60 in 6 steps they land on 10, 20 and so
    // on to 60; the cast keeps the division from truncating to 0.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, int id = 1) {
        dispatcher().touchesBegan({{id, from}});
        for (int i = 1; i <= steps; ++i)
            dispatcher().touchesMoved({{id, from + (to - from) * (static_cast<float>(i) / steps)}});
        dispatcher().touchesEnded({{id, to}});
        frames(1);
    }
    // Modifiers are set before the press and cleared after the release, so they can't leak into
    // the next key.
    void key(int code, bool shift = false, bool control = false, bool alt = false) {
        director()->getKeyboardDispatcher().updateModifierKeys(shift, control, alt, false);
        director()->dispatchKey(code, true);
        director()->dispatchKey(code, false);
        director()->getKeyboardDispatcher().updateModifierKeys(false, false, false, false);
        frames(1);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void tapNode(const engine::Node* node) { tap(centreOf(node)); }
    // The screen point of a level point.
    engine::Vec2 onScreen(engine::Vec2 level) const { return ui_->screenPoint(level); }

    // The level's objects, in the order they came in.
    const editor::ObjectList& objects() const { return layer_->getAllObjects(); }
    std::size_t undoSteps() const { return layer_->undoHistory().undoList().size(); }
    std::size_t redoSteps() const { return layer_->undoHistory().redoList().size(); }

    // Declared first, so it is destroyed last, after the references below.
    testsupport::TempDir folder_;
    engine::Scene* scene_ = nullptr;
    engine::Ref<state::ZVGameLevel> level_;
    engine::Ref<editor::LevelEditorLayer> layer_;
    // Not owned: it belongs to the layer and is valid only while layer_ is held.
    editor::EditorUI* ui_ = nullptr;
};

}  // namespace editoruitest
