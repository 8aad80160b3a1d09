/*
 * Draws sprites on the small test surface and compares single pixels with colours worked out by
 * hand. Pictures are generated for the test, mostly in solid colours or red and blue halves, so
 * that a probe a few pixels from the centre shows placement, mirroring or rotation. Other tests
 * cover trimmed sheet frames, high-resolution sheets, pixel formats and missing files. Pixels are
 * counted from the lower-left corner, and unpainted ones read as opaque black.
 */
#include "RenderFixture.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace rendertest {
namespace {

using namespace engine;
using testsupport::Pixel;

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRedPx{255, 0, 0, 255}, kBluePx{0, 0, 255, 255}, kBlackPx{0, 0, 0, 255};

class SpriteTest : public RenderTest {
  protected:
    // Red on the left and blue on the right makes the picture's direction visible; w should be
    // even for equal halves.
    void halves(const std::string& name, int w, int h) {
        writePng(name, w, h, [&](int x, int) { return x < w / 2 ? kRed : kBlue; });
    }
};

TEST_F(SpriteTest, ColourAndOpacityArePremultipliedAndStayOnTheSprite) {
    writeSolidPng("white.png", 8, 8, kWhite);
    Sprite* s = Sprite::create("white.png");
    s->setPosition(20, 20);
    s->setColor({255, 0, 0});
    s->setOpacity(128);
    Sprite* child = Sprite::create("white.png");
    // A child's position counts from its parent's lower-left corner, here (20 - 4, 20 - 4) = (16,
    // 16), which gives (16 + 4, 16 + 20).
    child->setPosition(4, 20);  // lands at (20, 36) in the world
    s->addChild(child);
    draw(s);
    Pixel p = at(20, 20);
    // Red 255 at opacity 128 over black gives 255 x 128 / 255 = 128; the tolerance of 1 allows for
    // rounding in the blend.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(at(20, 36), (Pixel{255, 255, 255, 255})) << "colour and opacity do not cascade";
}

TEST_F(SpriteTest, FlipsMirrorThePicture) {
    halves("halves.png", 16, 16);
    Sprite* s = Sprite::create("halves.png");
    s->setPosition(40, 40);
    draw(s);
    // The 16-wide sprite centred at 40 covers x 32 to 47, so 36 and 44 are the middles of its
    // halves. Flipping swaps the colours and leaves the covered area alone.
    EXPECT_EQ(at(36, 40), kRedPx);
    EXPECT_EQ(at(44, 40), kBluePx);
    s->setFlipX(true);
    draw(s);
    EXPECT_EQ(at(36, 40), kBluePx);
    EXPECT_EQ(at(44, 40), kRedPx);
}

TEST_F(SpriteTest, RotationIsClockwise) {
    halves("bar.png", 16, 4);
    Sprite* s = Sprite::create("bar.png");
    s->setPosition(40, 40);
    s->setRotation(90);
    draw(s);
    // The blue right end turns to point down.
    EXPECT_EQ(at(40, 34), kBluePx);
    EXPECT_EQ(at(40, 46), kRedPx);
    // This point lay inside the bar before the turn. Afterwards the bar is only 4 wide, x 38 to
    // 41, so the background shows.
    EXPECT_EQ(at(34, 40), kBlackPx);
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox) {
    writeSolidPng("sheet.png", 8, 8, kRed);
    // A 4 x 4 picture trimmed from a 16 x 16 frame, its centre 4 right and 4 up.
    writeSheet("sheet.plist", "sheet.png", 8, 8, {{"dot.png", Rect(0, 0, 4, 4), Vec2(4, 4), Size(16, 16)}});
    ASSERT_TRUE(SpriteFrameCache::get()->addSpriteFramesWithFile("sheet.plist"));
    Sprite* s = Sprite::createWithSpriteFrameName("dot.png");
    // The size is that of the untrimmed frame, not of the 4 x 4 picture, so layout does not depend
    // on how much was trimmed.
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    s->setPosition(40, 40);
    draw(s);
    // The 16 x 16 box is centred at (40, 40) and the picture at (44, 44), covering 42 to 45. The
    // box's own centre is therefore empty.
    EXPECT_EQ(at(44, 44), kRedPx);
    EXPECT_EQ(at(40, 40), kBlackPx);
    s->setFlipX(true);  // the place mirrors with the picture
    draw(s);
    // Mirroring turns the offset of 4 into -4 in x only: 40 - 4 = 36, with y still 44.
    EXPECT_EQ(at(36, 44), kRedPx);
    EXPECT_EQ(at(44, 44), kBlackPx);
}

TEST_F(SpriteTest, ContentSizeIsTheSameInPointsAtBothQualities) {
    writeSolidPng("sheet.png", 32, 32, kRed);
    writeSolidPng("sheet-hd.png", 64, 64, kRed);
    writeSheet("sheet.plist", "sheet.png", 32, 32,
               {{"f.png", Rect(0, 0, 21, 21), Vec2(), Size(20.5f, 20.5f)}});
    writeSheet("sheet-hd.plist", "sheet-hd.png", 64, 64,
               {{"f.png", Rect(0, 0, 41, 41), Vec2(), Size(41, 41)}});
    writeSolidPng("plain.png", 10, 6, kRed);  // no "-hd" variant

    SpriteFrameCache::get()->addSpriteFramesWithFile("sheet.plist");
    Size low = Sprite::createWithSpriteFrameName("f.png")->getContentSize();
    Director::get()->setContentScaleFactor(2);  // drops the cached frames and textures
    EXPECT_EQ(SpriteFrameCache::get()->count(), 0u);
    // The same name is asked for again; the new factor alone makes the lookup choose the -hd
    // sheet.
    SpriteFrameCache::get()->addSpriteFramesWithFile("sheet.plist");
    Sprite* hd = Sprite::createWithSpriteFrameName("f.png");
    ASSERT_TRUE(hd->getTexture());
    EXPECT_EQ(hd->getTexture()->getScale(), 2) << "the -hd sheet is the one read";
    Size high = hd->getContentSize();
    EXPECT_EQ(low, Size(20.5f, 20.5f));
    EXPECT_EQ(high, low);
    // With no variant the file keeps its own scale of 1, so 10 x 6 pixels stay 10 x 6 points even
    // at factor 2.
    EXPECT_EQ(Sprite::create("plain.png")->getContentSize(), Size(10, 6)) << "a plain file is not rescaled";
    EXPECT_TRUE(missing().empty());
}

TEST_F(SpriteTest, DontDrawAndEmptyRectsHideOnlyTheSprite) {
    writeSolidPng("red.png", 8, 8, kRed);
    writeSolidPng("blue.png", 8, 8, kBlue);
    Sprite* parent = Sprite::create("red.png");
    parent->setPosition(20, 20);
    Sprite* child = Sprite::create("blue.png");
    child->setPosition(24, 4);  // (40, 20) in the world
    parent->addChild(child);
    parent->setDontDraw(true);
    draw(parent);
    EXPECT_EQ(at(20, 20), kBlackPx);
    EXPECT_EQ(at(40, 20), kBluePx);
    parent->setDontDraw(false);
    // An empty rect hides the parent's own picture in the same way, and its children are still
    // visited.
    parent->setTextureRect(Rect());
    draw(parent);
    EXPECT_EQ(at(20, 20), kBlackPx);
    EXPECT_EQ(at(40, 20), kBluePx);
}

TEST_F(SpriteTest, LargerRectRepeatsAPowerOfTwoTexture) {
    halves("tile.png", 8, 8);
    Texture2D* tile = TextureCache::get()->addImage("tile.png");
    ASSERT_TRUE(tile);
    // GL ES 2 repeats only textures whose sides are powers of two, hence the 8 x 8 tile.
    tile->setRepeat(true);
    // The rect is four times as wide as the texture, so the picture should appear four times side
    // by side.
    Sprite* s = Sprite::createWithTexture(tile, Rect(0, 0, 32, 8));
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 10);
    draw(s);
    for (int tileIndex = 0; tileIndex < 4; ++tileIndex) {
        // In each 8-pixel tile, +2 falls in the red half and +6 in the blue. For tile 1 these are
        // x 20 and 24.
        EXPECT_EQ(at(10 + tileIndex * 8 + 2, 14), kRedPx) << tileIndex;
        EXPECT_EQ(at(10 + tileIndex * 8 + 6, 14), kBluePx) << tileIndex;
    }
}

TEST_F(SpriteTest, TheDefaultPixelFormatKeepsFourBitsAChannelAndSurvivesAReload) {
    writeSolidPng("colour.png", 8, 8, {200, 100, 50, 255});
    writeSolidPng("full.png", 8, 8, {200, 100, 50, 255});
    Texture2D* full = TextureCache::get()->addImage("full.png");
    // The default format takes effect when a texture is loaded, so the full one, already loaded,
    // keeps 8 bits a channel.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    Texture2D* reduced = TextureCache::get()->addImage("colour.png");
    // The setting is global, so it is put back before the first assertion that could end the test.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    ASSERT_TRUE(full && reduced);
    EXPECT_EQ(full->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(reduced->getPixelFormat(), PixelFormat::RGBA4444);
    // Each channel rounds to the nearest of 16 steps: 200 -> 12 x 17, 100 -> 6 x 17, 50 -> 3 x 17.
    constexpr Pixel kReduced{204, 102, 51, 255}, kFull{200, 100, 50, 255};
    // Pass 0 checks the first upload and pass 1 the reloaded one. The default is RGBA8888 again by
    // then, so the reduced texture must go by its own format when it reloads.
    for (int pass = 0; pass < 2; ++pass) {
        Node* root = Node::create();
        Sprite* a = Sprite::createWithTexture(full);
        Sprite* b = Sprite::createWithTexture(reduced);
        a->setPosition(20, 20);
        b->setPosition(40, 20);
        root->addChild(a);
        root->addChild(b);
        draw(root);
        EXPECT_EQ(at(20, 20), kFull) << pass;
        EXPECT_EQ(at(40, 20), kReduced) << pass;
        // After a lost context each texture comes back in its own format.
        ASSERT_TRUE(full->reload() && reduced->reload());
    }
}

TEST_F(SpriteTest, MissingResourcesAreRecordedAndStandInsDrawNothing) {
    Sprite* byFrame = Sprite::createWithSpriteFrameName("nowhere.png");
    Sprite* byFile = Sprite::create("absent.png");
    ASSERT_TRUE(byFrame);
    ASSERT_TRUE(byFile);
    EXPECT_FALSE(SpriteFrameCache::get()->addSpriteFramesWithFile("noSheet.plist"));
    byFrame->setPosition(20, 20);
    byFrame->addChild(byFile);
    draw(byFrame);
    EXPECT_EQ(at(20, 20), kBlackPx);
    EXPECT_EQ(missing(),
              (std::vector<std::string>{"frame:nowhere.png", "texture:absent.png", "sheet:noSheet.plist"}));
}

}  // namespace
}  // namespace rendertest
