#pragma once
// What the screenshot tests share: their window sizes, one hidden surface
// per window size for a whole suite, and the check of a drawn picture (it
// uses only resources that exist and shows something). With ZV_SCREEN_SHOTS
// set to a folder the pictures are written there for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/OffscreenGL.h"

namespace testsupport {

struct Wide {
    static constexpr const char* kName = "16x9";
    static constexpr int kWidth = 1280, kHeight = 720;
};
struct Square {
    static constexpr const char* kName = "4x3";
    static constexpr int kWidth = 1024, kHeight = 768;
};
struct Small {
    static constexpr const char* kName = "480x320";
    static constexpr int kWidth = 480, kHeight = 320;
};

// The suite's surface: opened when the suite starts, closed when it ends.
template <class W>
struct SuiteSurface {
    static inline OffscreenGL* gl = nullptr;
    static void open() { gl = new OffscreenGL(W::kWidth, W::kHeight); }
    static void close() {
        delete gl;
        gl = nullptr;
    }
};

// Before each test: pictures, frames and fonts are loaded again for its window.
inline void emptyPictureCaches() {
    engine::SpriteFrameCache::get()->removeSpriteFrames();
    engine::TextureCache::get()->removeAllTextures();
    engine::BMFontConfiguration::purgeCache();
}

inline void checkPicture(const engine::Image& picture, const std::string& name) {
    EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{}) << name;
    int lit = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) {
            engine::Color4B c = picture.pixel(x, y);
            if (c.r + c.g + c.b > 30) ++lit;
        }
    EXPECT_GT(lit, 500) << name << " shows almost nothing";
    if (const char* folder = std::getenv("ZV_SCREEN_SHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + name + ".png"));
    }
}

// A screen fixture of a folder drawn on the suite's surface of window W:
// `openWindow` sets the fixture up for the window's size, `shoot` lets the
// screen settle for a second and checks its picture.
template <class Fixture, class W>
class ShotTest : public Fixture {
  protected:
    static void SetUpTestSuite() { SuiteSurface<W>::open(); }
    static void TearDownTestSuite() { SuiteSurface<W>::close(); }
    void SetUp() override {
        OffscreenGL* gl = SuiteSurface<W>::gl;
        ASSERT_TRUE(gl->ok()) << gl->error();
        emptyPictureCaches();
        openWindow({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        renderer_ = std::make_unique<engine::GLRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        Fixture::TearDown();
    }
    virtual void openWindow(engine::Size window) = 0;
    void shoot(const std::string& screen) {
        this->frames(60);
        renderer_->renderScene(engine::Director::get()->getRunningScene());
        checkPicture(renderer_->readPixels(), screen + "_" + W::kName);
    }
    std::unique_ptr<engine::GLRenderer> renderer_;
};

}  // namespace testsupport
