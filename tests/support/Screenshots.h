#pragma once
// What the screenshot tests share: their window sizes, one hidden surface
// per window size for a whole suite, and the check of a drawn picture (it
// uses only resources that exist and shows something). With ZV_SCREEN_SHOTS
// set to a folder the pictures are written there for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/render/BMFontConfiguration.h"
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

}  // namespace testsupport
