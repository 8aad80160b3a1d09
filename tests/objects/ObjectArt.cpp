/*
 * Keeps the shared state behind the art tests: the GL surface, the frame and texture caches, and
 * the content scale.
 */
#include "ObjectArt.h"

#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "objects/catalogue/ObjectSheets.h"
#include "support/OffscreenGL.h"

namespace objecttest {

namespace {

testsupport::OffscreenGL& surface() {
    // Made on the first call and then kept, so tests that load no art never open it.
    static testsupport::OffscreenGL gl(kSurfaceWidth, kSurfaceHeight);
    return gl;
}

void dropArt() {
    engine::SpriteFrameCache::get()->removeSpriteFrames();
    engine::TextureCache::get()->removeAllTextures();
}

}  // namespace

void ObjectArtTest::SetUp() {
    ObjectTest::SetUp();
    ASSERT_TRUE(surface().ok()) << surface().error();
}

void ObjectArtTest::TearDown() {
    ObjectTest::TearDown();
    // Dropped after the base has torn down, and the scale goes back to 1 because the Director
    // outlives the test.
    dropArt();
    engine::Director::get()->setContentScaleFactor(1);
}

void ObjectArtTest::loadArt(float scale) {
    dropArt();
    // The build's resources folder, which the test runner names.
    const char* resources = std::getenv("ZV_RESOURCES");
    // Checked before use, as an unset variable gives null.
    ASSERT_TRUE(resources && *resources) << "ZV_RESOURCES names no folder";
    engine::FileUtils::get()->setSearchPaths({resources});
    engine::Director::get()->setContentScaleFactor(scale);
    ASSERT_TRUE(objects::loadObjectSheets()) << ::testing::PrintToString(engine::MissingResources::names());
}

}  // namespace objecttest
