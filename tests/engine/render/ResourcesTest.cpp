/*
 * Tests how resources are found, parsed and cached, from file lookup through property lists to
 * animated sprite frames. The files are written into the fixture's temporary folder, so lookups
 * see just what a test put there. The animation test joins the parts: a sheet fills the frame
 * cache, an animation refers to its frames, and the director's loop advances a sprite through them
 * at the fixed step of 1/60 s.
 */
#include "RenderFixture.h"
#include "engine/base/Containers.h"
#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace rendertest {
namespace {

using namespace engine;

using ResourcesTest = RenderTest;

TEST_F(ResourcesTest, HdVariantIsPreferredOnlyAtScaleTwo) {
    writeText("both.txt", "sd");
    writeText("both-hd.txt", "hd");
    writeText("only.txt", "sd");
    FileUtils* files = FileUtils::get();
    // The suffix goes before the extension, and the dot in the folder name must not be taken for
    // it: the result is not "dir-hd.v2/name.png".
    EXPECT_EQ(FileUtils::hdVariant("dir.v2/name.png"), "dir.v2/name-hd.png");
    EXPECT_EQ(FileUtils::hdVariant("noext"), "noext-hd");
    struct Case {
        const char* name;
        float contentScale;
        const char* content;
        float fileScale;
    };
    // The last column is the scale of the file that was found, not the one asked for. At 2,
    // "both.txt" gives the -hd file with scale 2, while "only.txt" has no such variant and falls
    // back to the plain file with scale 1.
    const Case cases[] = {{"both.txt", 1, "sd", 1},
                          {"both.txt", 2, "hd", 2},
                          {"only.txt", 2, "sd", 1},
                          {"only.txt", 1, "sd", 1}};
    for (const Case& c : cases) {
        ResolvedFile f = files->resolve(c.name, c.contentScale);
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(files->getFileData(f.path), c.content) << c.name << " at " << c.contentScale;
        EXPECT_EQ(f.scale, c.fileScale) << c.name;
    }
    EXPECT_FALSE(files->resolve("none.txt", 2));
    writeText("late.txt", "x");  // a miss is not remembered
    EXPECT_TRUE(files->resolve("late.txt", 1));
}

TEST_F(ResourcesTest, PropertyListsReadAndWriteNestedValuesInOrder) {
    const char* xml = R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>z</key><string>last?</string>
        <key>a</key><array><integer>3</integer><real>0.5</real><true/><false/></array>
        <key>d</key><dict><key>inner</key><string>v &amp; w</string></dict>
        </dict></plist>)";
    Ref<Dictionary> root = PropertyList::parseDictionary(xml);
    ASSERT_TRUE(root);
    // Keys come back in document order; a sorted container would give a, d, z.
    EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"z", "a", "d"}));
    auto* a = root->get<Array>("a");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->count(), 4u);
    // Numbers and booleans are all held as String objects: the real keeps its text "0.5", and true
    // and false become "1" and "0".
    EXPECT_EQ(a->at<String>(0)->intValue(), 3);
    EXPECT_EQ(a->at<String>(1)->getString(), "0.5");
    EXPECT_EQ(a->at<String>(2)->getString(), "1");
    EXPECT_EQ(a->at<String>(3)->getString(), "0");
    EXPECT_EQ(root->get<Dictionary>("d")->valueForKey("inner"), "v & w");

    // Writing and parsing again must keep the key order, and the writer has to escape the & that
    // the first parse decoded, or this second parse could not return "v & w".
    Ref<Dictionary> again = PropertyList::parseDictionary(PropertyList::write(root.get()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->allKeys(), root->allKeys());
    EXPECT_EQ(again->get<Dictionary>("d")->valueForKey("inner"), "v & w");
    EXPECT_EQ(again->get<Array>("a")->count(), 4u);
    // A well-formed list whose root is an array is refused here, because the caller asks for a
    // dictionary.
    EXPECT_FALSE(PropertyList::parseDictionary("<plist><array/></plist>"));
    EXPECT_FALSE(PropertyList::parse("not xml"));
}

TEST_F(ResourcesTest, AnimateShowsFramesAtTheirTimesAndFrameCachesPurgeAndReload) {
    writeSolidPng("anim.png", 16, 4, {255, 255, 255, 255});
    writeSheet("anim.plist", "anim.png", 16, 4,
               {{"f_001.png", Rect(0, 0, 4, 4), {}, Size(4, 4)},
                {"f_002.png", Rect(4, 0, 4, 4), {}, Size(4, 4)},
                {"f_003.png", Rect(8, 0, 4, 4), {}, Size(4, 4)}});
    SpriteFrameCache* frames = SpriteFrameCache::get();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("anim.plist"));
    // A frame keeps the name it was listed under (the driver names buttons by it).
    EXPECT_EQ(frames->spriteFrameByName("f_002.png")->getName(), "f_002.png");
    Animation* animation = Animation::create();
    animation->addFrameWithName("f_001.png");
    animation->addFrameWithName("f_002.png");
    animation->addFrame(String::create("f_003.png"));  // a name, resolved when shown
    animation->setDelayPerUnit(0.1f);
    AnimationCache::get()->addAnimation(animation, "walk");
    EXPECT_EQ(animation->getFrames()[0]->getObjType(), AnimationFrame::kObjectType);

    Scene* scene = Scene::create();
    Director::get()->runWithScene(scene);
    // One pass of the loop runs before the sprite exists, so shown[0] below is the first tick its
    // action can receive.
    Director::get()->mainLoop();
    Sprite* s = Sprite::createWithSpriteFrameName("f_001.png");
    scene->addChild(s);
    s->runAction(Animate::create(AnimationCache::get()->animationByName("walk")));
    std::vector<float> shown;
    for (int i = 0; i < 20; ++i) {
        Director::get()->mainLoop();
        // The frames lie side by side in the sheet, so the x of the texture rect, 0, 4 or 8, tells
        // which one is showing.
        shown.push_back(s->getTextureRect().origin.x);
    }
    // The first tick only starts it; frames change every 6 frames of 1/60 s.
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[6], 0);
    // Entry i is i/60 s into the action: 7 is 0.117 s, in the second frame, and 13 is 0.217 s, in
    // the third.
    EXPECT_EQ(shown[7], 4);
    EXPECT_EQ(shown[13], 8);
    // At 19/60 = 0.317 s the 0.3 s animation is over, and the last frame stays.
    EXPECT_EQ(shown[19], 8);

    SpriteFrame* before = frames->frameForKey("f_002.png");
    frames->reloadAllSpriteFrames();
    // Reloading builds new frame objects rather than refreshing the old ones, so code that holds a
    // frame pointer does not see the reloaded one. Only the address of the old frame is used here.
    EXPECT_NE(frames->frameForKey("f_002.png"), before);
    EXPECT_EQ(frames->frameForKey("f_002.png")->getRect(), Rect(4, 0, 4, 4));
    frames->removeSpriteFrames();
    EXPECT_FALSE(frames->frameForKey("f_002.png"));
    EXPECT_TRUE(missing().empty());
}

}  // namespace
}  // namespace rendertest
