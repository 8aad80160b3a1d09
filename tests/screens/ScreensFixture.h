/*
 * Gives each test its own run of the game, with files in a temporary folder and time moving only
 * when frames are asked for. SetUp() sets the paths, empties the shared state, loads the sheets
 * and prepares the director, but it starts no scene. A test therefore calls run() before it uses
 * running(). tap() and key() feed input to the director and then run frames so that it takes
 * effect. The managers and caches are shared by the whole process, so TearDown() has to drop what
 * a test may have changed.
 */
#pragma once
// Screen tests: an empty data folder, the game's built resources, a fresh
// director of a chosen window size with fixed 1/60 s frames, every manager
// dropped afterwards, and real touches and keys through the dispatchers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "screens/navigation/ScreenLinks.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"

namespace screenstest {

// An empty variable counts as unset. The fallback is relative, so it depends on the folder the
// tests are started in.
inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The paths come before the managers are used, since those load their data on first use.
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(resourceFolder());
        engine::FileUtils::get()->setSearchPaths({resourceFolder()});
        platform::ContentManager::sharedManager()->clearCache();
        // A fixed seed makes random choices repeat from run to run.
        platform::seedRandom(7);
        state::GameServices::get() = {};
        screens::ScreenLinks::get() = {};
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "ZV_LaunchSheet.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        setWindow({480, 320});
        // The game manager first: loading it sets up the statistics afresh.
        state::GameManager::sharedState();
        // Cleared last, so that names missed during the setup are not counted against the test.
        engine::MissingResources::clear();
    }
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        // Drained twice: here for what the director's reset let go, while the managers still
        // exist, and below for what the managers let go.
        engine::ReleasePool::get().drain();
        online::GameLevelManager::resetSharedState();
        online::ZVAccountManager::resetSharedState();
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        engine::ReleasePool::get().drain();
        screens::ScreenLinks::get() = {};
        platform::FileOperation::setFilePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }

    // A fresh director whose window has the given pixel size.
    void setWindow(engine::Size pixels, engine::TextureQuality quality = engine::TextureQuality::Low) {
        // Starts the director afresh, so a test that changes the window size has to call run()
        // again afterwards.
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize(pixels);
        director()->setupScreenScale({480, 320}, pixels, quality);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
    }
    void run(engine::Scene* scene) {
        director()->runWithScene(scene);
        frames(1);
    }

    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    static engine::Scene* running() { return director()->getRunningScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    // Both halves carry the same id, which makes them one touch, and the frame between them lets
    // the press be handled before the release.
    void tap(engine::Vec2 p, int id = 1) {
        dispatcher().touchesBegan({{id, p}});
        frames(1);
        dispatcher().touchesEnded({{id, p}});
        frames(1);
    }
    // Press and release come before the frame, so the key is never held while a frame runs.
    void key(int code) {
        director()->dispatchKey(code, true);
        director()->dispatchKey(code, false);
        frames(1);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The first node of type T below `root`, depth first.
    template <class T>
    static T* find(engine::Node* root) {
        // A null root gives null, so the result of one search can be passed straight to the next.
        // The root itself is tested before its children.
        if (!root) return nullptr;
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
        for (const auto& child : root->getChildren())
            if (T* hit = find<T>(child.get())) return hit;
        return nullptr;
    }
    state::GameManager* game() { return state::GameManager::sharedState(); }

    // As a member it exists before SetUp() and is removed after TearDown(), so the data path stays
    // valid for the whole test.
    testsupport::TempDir folder_;
};

}  // namespace screenstest
