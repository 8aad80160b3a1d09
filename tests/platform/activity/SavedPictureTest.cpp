// A picture is found among the resources or, failing that, among the files
// the game saved (downloaded pictures).

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "platform/DataFolderFixture.h"
#include "platform/activity/PlatformToolbox.h"
#include "support/OffscreenGL.h"

namespace {

using platform::PlatformToolbox;

class SavedPictureTest : public platformtest::DataFolderFixture {
  protected:
    // The cached textures go first, while the GL context in gl_ still exists: members are
    // destroyed only after TearDown. The base class then resets the folder and drains the pool.
    void TearDown() override {
        engine::TextureCache::get()->removeAllTextures();
        DataFolderFixture::TearDown();
    }
    testsupport::OffscreenGL gl_{16, 16};
};

TEST_F(SavedPictureTest, ASavedPictureLoadsFromTheDataFolderAndAMissingOneIsNull) {
    ASSERT_TRUE(gl_.ok()) << gl_.error();
    engine::Image picture(6, 4);
    picture.fill({255, 0, 0, 255});
    // The picture is written into the folder that SetUp made the writable one, so the bare name is
    // enough to find it below.
    ASSERT_TRUE(picture.savePng(file("promo_test.png")));

    engine::Sprite* sprite = PlatformToolbox::spriteFromSavedFile("promo_test.png");
    ASSERT_NE(sprite, nullptr);
    // The sides differ, so a swapped width and height would show.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 4));
    EXPECT_EQ(PlatformToolbox::spriteFromSavedFile("promo_none.png"), nullptr);
}

}  // namespace
