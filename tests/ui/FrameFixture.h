#pragma once
// Widget tests without drawing: a director with the 480 x 320 design space
// and fixed 1/60 s frames, a temporary resource folder, frames by name that
// need no texture, and real touches through the director's touch dispatcher.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/TempDir.h"

namespace uiframe {

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director* d = director();
        d->reset();
        d->setFixedDeltaTime(1.0f / 60);
        d->setFrameSize({480, 320});
        d->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        d->getTouchDispatcher().setForcePrio(false);
        d->getTouchDispatcher().setTargetPrio(0);
        engine::FileUtils::get()->setSearchPaths({dir_.path().string() + "/"});
        engine::FileUtils::get()->purgeCachedEntries();
        engine::MissingResources::clear();
    }
    void TearDown() override {
        director()->reset();
        director()->setFixedDeltaTime(0);
        director()->getTouchDispatcher().setForcePrio(false);
        director()->getTouchDispatcher().setTargetPrio(0);
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::AnimationCache::purge();
        engine::ReleasePool::get().drain();
    }

    static engine::Director* director() { return engine::Director::get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_.file(name)) << text;
        engine::FileUtils::get()->purgeCachedEntries();
    }
    // A frame of the given size in the sprite-frame cache, with no texture.
    static engine::SpriteFrame* addFrame(const std::string& name, float w = 10, float h = 10) {
        engine::SpriteFrame* f = engine::SpriteFrame::create(nullptr, engine::Rect(0, 0, w, h));
        engine::SpriteFrameCache::get()->addSpriteFrame(f, name);
        return f;
    }

    // Touches by id, in design points.
    void touchDown(engine::Vec2 p, int id = 1) { director()->getTouchDispatcher().touchesBegan({{id, p}}); }
    void touchMove(engine::Vec2 p, int id = 1) { director()->getTouchDispatcher().touchesMoved({{id, p}}); }
    void touchUp(engine::Vec2 p, int id = 1) { director()->getTouchDispatcher().touchesEnded({{id, p}}); }

    testsupport::TempDir dir_;
};

}  // namespace uiframe
