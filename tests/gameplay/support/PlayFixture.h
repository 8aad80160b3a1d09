#pragma once
// Tests of the player's pictures, the HUD and the overlays: a fresh director
// with the 480 x 320 design space and fixed 1/60 s frames, the game's sheets
// and fonts from the built resources, an empty save folder with a fresh game
// manager, a running scene, and real touches and keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "support/TempDir.h"
#include "ui/sprites/AnimateFrameCache.h"
#include "ui/sprites/ObjectManager.h"

namespace playtest {

inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class PlayFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::get()->setSearchPaths({resourceFolder() + "/"});
        engine::FileUtils::get()->purgeCachedEntries();
        // Object definitions read by an earlier test without these paths would be empty.
        ui::ObjectManager::purgeObjectManager();
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(resourceFolder() + "/");
        platform::seedRandom(11);
        for (const char* sheet : {"ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_GameSheet.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        setFrame(480, 320);
        engine::MissingResources::clear();
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        state::GameManager::resetSharedState();
        engine::ReleasePool::get().drain();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
    }
    void setFrame(float w, float h) {
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize({w, h});
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        director()->updateScreenScale({w, h});  // the screen edges follow the window
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
    }

    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    static state::GameManager* game() { return state::GameManager::sharedState(); }
    engine::Scene* scene() const { return scene_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    void touchDown(engine::Vec2 p, int id = 1) { dispatcher().touchesBegan({{id, p}}); }
    void touchUp(engine::Vec2 p, int id = 1) { dispatcher().touchesEnded({{id, p}}); }
    void tap(engine::Vec2 p, int id = 1) {
        touchDown(p, id);
        frames(1);
        touchUp(p, id);
        frames(1);
    }
    void keyDown(int code) { director()->dispatchKey(code, true); }
    void keyUp(int code) { director()->dispatchKey(code, false); }
    void key(int code) {
        keyDown(code);
        keyUp(code);
        frames(1);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Whether the sprite shows the named frame of the cache.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::get()->frameForKey(frame);
        return f && sprite->getTexture() == f->getTexture() && sprite->getTextureRect() == f->getRect();
    }

    testsupport::TempDir folder_;

  private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace playtest
