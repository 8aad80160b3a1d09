#pragma once
// Resets the director between tests and runs frames of a fixed length.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize({480, 320});
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
    }
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        director()->getTouchDispatcher().setForcePrio(false);
        director()->getTouchDispatcher().setTargetPrio(0);
    }
    static engine::Director* director() { return engine::Director::get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    // Runs a fresh scene and lets it enter.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }
};

}  // namespace enginetest
