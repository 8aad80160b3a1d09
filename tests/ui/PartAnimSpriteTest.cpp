// Part-animated sprites: parts built from a description file, frames that
// place some parts and hide the others, tweens, custom ids and the cache.

#include "ui/sprites/PartAnimSprite.h"

#include "FrameFixture.h"
#include "engine/base/Containers.h"
#include "ui/sprites/AnimateFrameCache.h"

namespace {

using engine::Ref;
using engine::String;
using engine::Vec2;
using ui::AnimateFrameCache;
using ui::PartAnimSprite;

// Builds one part entry of a frame. The index only makes the entry's key unique, while the tag
// picks the part to move. placement(1, 2, ...) writes "sprite_1" but moves the third part, which
// the tests read as parts[2]. Scale and flip are the same for each entry, so one pair of expected
// values serves the checks.
std::string placement(int index, int tag, const char* pos, const char* rotation, int z,
                      const char* customTexture = nullptr) {
    std::string s = "<key>sprite_" + std::to_string(index) + "</key><dict>";
    s += std::string("<key>position</key><string>") + pos + "</string>";
    s += "<key>scale</key><string>{1.5,0.5}</string><key>flipped</key><string>{1,0}</string>";
    s += std::string("<key>rotation</key><string>") + rotation + "</string>";
    s += "<key>zValue</key><integer>" + std::to_string(z) + "</integer>";
    s += "<key>tag</key><integer>" + std::to_string(tag) + "</integer>";
    // The custom picture name and the flag that turns it on are written together, so an entry has
    // both or says 0 and names no picture.
    if (customTexture)
        s += std::string("<key>usesCustomTag</key><integer>1</integer><key>texture</key><string>") +
             customTexture + "</string>";
    else
        s += "<key>usesCustomTag</key><integer>0</integer>";
    return s + "</dict>";
}

// The literals between the plus signs join first, and each plus has the std::string from
// placement() on one side, so the whole is built as a std::string when the program starts. The
// first frame places parts 0 and 2 and the second only part 1, so between them each part is seen
// both shown and hidden. The textures' own tags, 10 to 12, differ from the indices 0 to 2 that the
// placements use.
const std::string kDescription =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
    "<key>animationContainer</key><dict>"
    "<key>Bot_walk_001.png</key><dict>" +
    placement(0, 0, "{10,20}", "30.5", 2) + placement(1, 2, "{-4,8}", "-15", 1) +
    "</dict>"
    "<key>Bot_walk_002.png</key><dict>" +
    placement(0, 1, "{3,3}", "90", 4, "bot_custom.png") +
    "</dict></dict>"
    "<key>usedTextures</key><dict>"
    "<key>texture_0</key><dict><key>texture</key><string>bot_a.png</string><key>tag</key><string>10</string>"
    "<key>customID</key><string>back01</string></dict>"
    "<key>texture_1</key><dict><key>texture</key><string>0</string><key>tag</key><string>11</string></dict>"
    "<key>texture_2</key><dict><key>texture</key><string>bot_c.png</string><key>tag</key><string>12</string>"
    "</dict></dict></dict></plist>";

class PartAnimSpriteTest : public uiframe::FrameTest {
  protected:
    // The three pictures have different sizes, so a part's content size alone tells which picture
    // it shows. The description is written anew for each test because one of them overwrites it.
    void SetUp() override {
        FrameTest::SetUp();
        addFrame("bot_a.png", 8, 8);
        addFrame("bot_c.png", 6, 4);
        addFrame("bot_custom.png", 12, 12);
        writeFile("Bot_AnimDesc.plist", kDescription);
    }
    // The cache is shared and does not read a file name twice. Without the purge, a test could get
    // frames that an earlier test had loaded under the same name.
    void TearDown() override {
        AnimateFrameCache::purgeSharedSpriteFrameCache();
        FrameTest::TearDown();
    }
    // Gives null when the description can't be loaded, as the first test checks with a missing
    // file. The caller's Ref keeps the sprite, and with it the parts that the tests point to.
    Ref<PartAnimSprite> makeBot() {
        return PartAnimSprite::createWithAnimDesc("Bot_AnimDesc.plist", nullptr);
    }
};

TEST_F(PartAnimSpriteTest, PartsComeFromTheUsedTexturesInOrderWithTagsAndIds) {
    Ref<PartAnimSprite> bot = makeBot();
    ASSERT_TRUE(bot);
    const auto& parts = bot->getSpriteContainer();
    // This has to be an ASSERT, since the lines below index the parts up to 2 and must not run on
    // a shorter container.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(bot->countParts(), 3u);
    EXPECT_EQ(parts[0]->getTag(), 10);
    EXPECT_EQ(parts[1]->getTag(), 11);
    EXPECT_EQ(parts[2]->getTag(), 12);
    EXPECT_EQ(parts[0]->getActiveFrame(), "bot_a.png");
    EXPECT_EQ(parts[0]->getContentSize(), engine::Size(8, 8));
    EXPECT_EQ(parts[1]->getContentSize(), engine::Size(0, 0));  // "0": whole texture, empty rectangle
    // No frame has been displayed yet, and a part shows only once a frame places it.
    for (const auto& p : parts) EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(bot->getSpriteForKey("back01"), parts[0].get());
    EXPECT_EQ(bot->getSpriteForKey("front01"), nullptr);
    EXPECT_EQ(PartAnimSprite::createWithAnimDesc("Missing_AnimDesc.plist", nullptr), nullptr);
}

TEST_F(PartAnimSpriteTest, AFrameShowsExactlyThePartsItPlaces) {
    Ref<PartAnimSprite> bot = makeBot();
    const auto& parts = bot->getSpriteContainer();
    bot->setDisplayFrame(String::create("Bot_walk_001.png"));
    EXPECT_TRUE(parts[0]->isVisible());
    EXPECT_FALSE(parts[1]->isVisible());
    EXPECT_TRUE(parts[2]->isVisible());
    EXPECT_EQ(parts[0]->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(parts[0]->getRotation(), 30.5f);
    EXPECT_FLOAT_EQ(parts[0]->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(parts[0]->getScaleY(), 0.5f);
    EXPECT_TRUE(parts[0]->isFlipX());
    EXPECT_FALSE(parts[0]->isFlipY());
    EXPECT_EQ(parts[0]->getZOrder(), 2);
    // This position comes from the frame's second entry, "sprite_1", which carries tag 2. It would
    // land on part 1 if the entry's key chose the part.
    EXPECT_EQ(parts[2]->getPosition(), Vec2(-4, 8));

    // The next frame places only part 1 (with its custom picture); the others
    // hide and keep their last transform.
    bot->setDisplayFrame(String::create("Bot_walk_002.png"));
    EXPECT_FALSE(parts[0]->isVisible());
    EXPECT_TRUE(parts[1]->isVisible());
    // The 12 by 12 size can only come from bot_custom.png, as this part's own texture "0" gives an
    // empty size.
    EXPECT_EQ(parts[1]->getContentSize(), engine::Size(12, 12));
    EXPECT_EQ(parts[0]->getPosition(), Vec2(10, 20));
    EXPECT_TRUE(bot->isFrameDisplayed(String::create("Bot_walk_002.png")));

    // An unknown frame changes only the displayed frame.
    bot->setDisplayFrame(String::create("Bot_fly_001.png"));
    EXPECT_TRUE(parts[1]->isVisible());
    EXPECT_TRUE(bot->isFrameDisplayed(String::create("Bot_fly_001.png")));
}

TEST_F(PartAnimSpriteTest, TheSameFrameObjectTwiceDoesNothingTheSecondTime) {
    Ref<PartAnimSprite> bot = makeBot();
    Ref<String> frame = String::create("Bot_walk_001.png");
    bot->setDisplayFrame(frame);
    const auto& parts = bot->getSpriteContainer();
    // A mark that the frame itself would never set: applying the frame again would move the part
    // back to (10,20).
    parts[0]->setPosition(Vec2(99, 99));
    bot->setDisplayFrame(frame);
    EXPECT_EQ(parts[0]->getPosition(), Vec2(99, 99));
    EXPECT_EQ(bot->displayFrame(), frame.get());
}

TEST_F(PartAnimSpriteTest, TweeningMovesThePartsOverTheDurationAndKeepsTheDisplayedFrame) {
    // The sprite has to be in a running scene here, because the tween advances only as frames()
    // steps time.
    engine::Scene* scene = runScene();
    Ref<PartAnimSprite> bot = makeBot();
    scene->addChild(bot);
    Ref<String> first = String::create("Bot_walk_001.png");
    bot->tweenToFrame(first, 0.5f);  // nothing shown yet: a plain display
    EXPECT_EQ(bot->displayFrame(), first.get());

    auto* part0 = bot->getSpriteContainer()[0].get();
    bot->tweenToFrame(String::create("Bot_walk_002.png"), 0.5f);
    EXPECT_EQ(bot->displayFrame(), first.get());
    // Visibility switches as soon as the tween starts. Only the transforms take the half second.
    EXPECT_TRUE(bot->getSpriteContainer()[1]->isVisible());
    EXPECT_FALSE(part0->isVisible());
    auto* part1 = bot->getSpriteContainer()[1].get();
    frames(16);  // about half way
    // The wide bounds don't depend on the exact step length. A part that jumped straight to 90
    // fails the upper one, and a part that had not begun to turn fails the lower one.
    EXPECT_GT(part1->getRotation(), 10.0f);
    EXPECT_LT(part1->getRotation(), 85.0f);
    frames(30);
    EXPECT_FLOAT_EQ(part1->getRotation(), 90.0f);
    EXPECT_EQ(part1->getPosition(), Vec2(3, 3));
}

TEST_F(PartAnimSpriteTest, CustomIdsChangeTheirPartsPicture) {
    Ref<PartAnimSprite> bot = makeBot();
    auto* back = bot->getSpriteForKey("back01");
    bot->changeTextureOfID("back01", "bot_custom.png");
    EXPECT_EQ(back->getActiveFrame(), "bot_custom.png");
    EXPECT_EQ(back->getContentSize(), engine::Size(12, 12));
    // A null name leaves the part with an empty picture and does not bring back bot_a.png, whose
    // size would be 8 by 8.
    bot->changeTextureOfID("back01", nullptr);
    EXPECT_EQ(back->getContentSize(), engine::Size(0, 0));
    bot->changeTextureOfID("nobody", "bot_custom.png");  // no such part: nothing
}

TEST_F(PartAnimSpriteTest, ColourAndOpacityReachEveryPart) {
    Ref<PartAnimSprite> bot = makeBot();
    bot->setColor({10, 20, 30});
    bot->setOpacity(77);
    // No frame is displayed, so all three parts are hidden here. Colour and opacity must reach
    // them all the same, or a part would appear later in its old colour.
    for (const auto& p : bot->getSpriteContainer()) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(p->getColor(), (engine::Color3B{10, 20, 30}));
        EXPECT_EQ(p->getOpacity(), 77);
    }
}

TEST_F(PartAnimSpriteTest, FlippingMirrorsTheCharacterAndLeavesItsScale) {
    Ref<PartAnimSprite> bot = makeBot();
    bot->setScale(2);
    bot->setFlipX(true);
    EXPECT_EQ(bot->getScaleX(), 2);
    // Scale 2 takes (10,5) to (20,10), and the flip then negates x only. The mirror is kept apart
    // from the scale, so getScaleX() still gives 2.
    EXPECT_EQ(bot->convertToWorldSpace(Vec2(10, 5)), Vec2(-20, 10));
    bot->setFlipX(false);
    EXPECT_EQ(bot->convertToWorldSpace(Vec2(10, 5)), Vec2(20, 10));
}

TEST_F(PartAnimSpriteTest, ADescriptionFileIsReadOnceAndLaterFilesReplaceFramesByName) {
    AnimateFrameCache* cache = AnimateFrameCache::sharedSpriteFrameCache();
    engine::Dictionary* first = cache->addSpriteFramesWithFile("Bot_AnimDesc.plist");
    ASSERT_NE(first, nullptr);
    // Rubbish on disk makes a second read show: only an answer from the cache can still return the
    // same dictionary.
    writeFile("Bot_AnimDesc.plist", "not a property list");
    EXPECT_EQ(cache->addSpriteFramesWithFile("Bot_AnimDesc.plist"), first);
    ASSERT_NE(cache->spriteFrameByName("Bot_walk_001.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("Bot_walk_001.png")->size(), 2u);

    std::string other = kDescription;
    // Both names are 16 characters long. The copy now has the key Bot_walk_001.png twice, first
    // with two placements and then with one, so the size of 1 expected below shows that the last
    // entry wins.
    other.replace(other.find("Bot_walk_002.png"), 16, "Bot_walk_001.png");
    writeFile("Other_AnimDesc.plist", other);
    cache->addSpriteFramesWithFile("Other_AnimDesc.plist");
    EXPECT_EQ(cache->spriteFrameByName("Bot_walk_001.png")->size(), 1u);

    cache->removeSpriteFrames();
    EXPECT_EQ(cache->spriteFrameByName("Bot_walk_001.png"), nullptr);
    // The list of loaded files is emptied along with the frames. Otherwise a file loaded before
    // could not bring its frames back.
    EXPECT_EQ(cache->fileCount(), 0u);
}

TEST_F(PartAnimSpriteTest, CustomCopiesLoadTheFileOncePerName) {
    std::string templ = kDescription;
    templ.replace(templ.find("Bot_walk_001.png"), 16, "xyz_walk_001.png");
    // The key goes into the outermost dictionary, beside animationContainer. Each name in the
    // space-separated list takes the place of "xyz", giving Ann_walk_001.png and Bob_walk_001.png
    // from the one frame.
    templ.insert(templ.find("<key>animationContainer</key>"), "<key>copies</key><string>Ann Bob</string>");
    writeFile("xyz_Desc.plist", templ);
    AnimateFrameCache* cache = AnimateFrameCache::sharedSpriteFrameCache();
    cache->addCustomSpriteFramesWithFile("xyz_Desc.plist");
    EXPECT_NE(cache->spriteFrameByName("Ann_walk_001.png"), nullptr);
    EXPECT_NE(cache->spriteFrameByName("Bob_walk_001.png"), nullptr);
    // This test writes no file called Ann_Desc.plist, so a result other than null has to come from
    // the cache.
    EXPECT_NE(cache->addSpriteFramesWithFile("Ann_Desc.plist"), nullptr);  // cached under its own name
}

}  // namespace
