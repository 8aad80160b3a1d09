#pragma once
// Screen tests: a director with the 480 x 320 design space over a window of
// a chosen size, the game's sheets and fonts from the built resources, a
// fresh game state in an empty data folder, frames of 1/60 s, and real
// touches and keys through the engine's dispatchers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "screens/options/OptionsLinks.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"

namespace screentest {

inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { setUpScreen({480, 320}); }
    void setUpScreen(engine::Size window) {
        std::string resources = resourceFolder();
        engine::FileUtils::get()->setSearchPaths({resources + "/"});
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(resources + "/");
        platform::ContentManager::sharedManager()->clearCache();
        platform::seedRandom(7);
        state::GameServices::get() = {};
        for (const char* sheet : {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize(window);
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        // As the game does: the design space follows the window's shape and
        // the screen's edges follow the design space.
        director()->updateScreenScale(window);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
        engine::MissingResources::clear();
        screens::connectGameVariables();
        state::AchievementManager::sharedState();
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        restart();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }
    // A new run: every manager is dropped; the next use loads what was saved.
    static void restart() {
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        engine::ReleasePool::get().drain();
    }
    static state::GameManager* game() { return state::GameManager::sharedState(); }
    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    engine::Scene* scene() const { return scene_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    void tap(engine::Vec2 p, int id = 1) {
        dispatcher().touchesBegan({{id, p}});
        frames(1);
        dispatcher().touchesEnded({{id, p}});
        frames(1);
    }
    // A touch on the middle of a node, after the popups have settled.
    void tapNode(const engine::Node* node) { tap(centreOf(node)); }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    testsupport::TempDir folder_;

  private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace screentest
