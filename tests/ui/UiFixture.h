#pragma once
// Widget tests: a fresh director with a 480 x 320 view, the game's fonts and
// interface sheet from the built resources, a running scene, frames of a fixed
// length, and real touches and keys through the engine's dispatchers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"

namespace uitest {

inline constexpr int kBasePrio = -500;

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("ZV_RESOURCES");
        engine::FileUtils::get()->setSearchPaths({env && *env ? std::string(env) : std::string("resources")});
        engine::SpriteFrameCache::get()->addSpriteFramesWithFile("ZV_GameSheet03.plist");
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize({480, 320});
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(kBasePrio);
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
        engine::ReleasePool::get().drain();
    }

    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    engine::Scene* scene() const { return scene_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }

    // A touch down and up at one point, a frame apart.
    void tap(engine::Vec2 p, int id = 1) {
        dispatcher().touchesBegan({{id, p}});
        frames(1);
        dispatcher().touchesEnded({{id, p}});
        frames(1);
    }
    void key(int code) {
        director()->dispatchKey(code, true);
        director()->dispatchKey(code, false);
        frames(1);
    }
    // The centre of a node in world space.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }

  private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace uitest
