// The animated monsters: their bodies, the glows that follow the body's parts,
// the part that carries the detail colour, their idle choices, activation in
// and out of the editor, and a monster whose animation type is not defined.

#include "objects/kinds/AnimatedGameObject.h"

#include <fstream>
#include <map>

#include "ObjectFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/colors/Channel.h"
#include "platform/toolbox/Random.h"
#include "support/TempDir.h"
#include "ui/sprites/AnimateFrameCache.h"
#include "ui/sprites/ObjectManager.h"

namespace {

using engine::Ref;
using objects::AnimatedGameObject;
using objects::GameObject;

// Gives the plist entry for a one-frame animation built from parts, 0.1 a frame. The looped key is
// left out when false rather than written as false.
std::string anim(const std::string& name, bool looped) {
    return "<key>" + name +
           "</key><dict><key>delay</key><real>0.1</real><key>usesParts</key><true/>"
           "<key>frames</key><integer>1</integer><key>prio</key><integer>5</integer>" +
           (looped ? "<key>looped</key><true/>" : "") + "</dict>";
}

// A part-animated type with an idle pair; BlackSludge stays undefined.
std::string type(const std::string& name) {
    // The description file name is derived from the type, so ZVBeast01 asks for
    // ZVBeast01_AnimDesc.plist. SetUp() must write files under exactly these names. No
    // MonsterSheet image is written, which is why tests expect its texture among the missing ones.
    return "<key>" + name + "</key><dict><key>spriteSheet</key><string>MonsterSheet</string>" +
           "<key>usePA</key><true/><key>animDesc</key><string>" + name +
           "_AnimDesc.plist</string><key>defaultAnimation</key><string>idle01</string>" +
           "<key>animations</key><dict>" + anim("idle01", false) + anim("idle02", false) + "</dict></dict>";
}

// `parts` parts, all placed in each of the type's frames.
std::string description(const std::string& name, int parts) {
    // The placement text is built once and reused for both idle frames. Parts stand 10 apart at
    // height 4, so three parts lie at x 0, 10 and 20.
    std::string placed;
    for (int i = 0; i < parts; ++i)
        placed += "<key>sprite_" + std::to_string(i) + "</key><dict><key>position</key><string>{" +
                  std::to_string(10 * i) +
                  ",4}</string><key>scale</key><string>{1,1}</string><key>flipped</key><string>{0,0}</string>"
                  "<key>rotation</key><string>15</string><key>zValue</key><integer>0</integer>"
                  "<key>tag</key><integer>0</integer><key>usesCustomTag</key><integer>0</integer></dict>";
    // The description has two halves: where each part sits in each frame, and which picture each
    // part shows.
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>animationContainer</key><dict>";
    // A frame key joins type, animation and frame number, as in ZVBeast01_idle01_001.png. One key
    // per animation matches the frame count of 1 that anim() writes.
    for (const char* a : {"idle01", "idle02"})
        s += "<key>" + name + "_" + a + "_001.png</key><dict>" + placed + "</dict>";
    s += "</dict><key>usedTextures</key><dict>";
    // Texture keys count from 0 but picture names from 1: texture_0 shows ZVBeast01_01_001.png.
    // The fixed "_0" prefix gives two digits only for up to nine parts.
    for (int i = 0; i < parts; ++i)
        s += "<key>texture_" + std::to_string(i) + "</key><dict><key>texture</key><string>" + name + "_0" +
             std::to_string(i + 1) + "_001.png</string><key>tag</key><string>0</string></dict>";
    return s + "</dict></dict></plist>";
}

// Stands in for the game's monster art with small plists in a temporary folder and textureless
// frames, so the tests depend on names and structure and not on image files.
class AnimatedObjectTest : public objecttest::ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The search paths belong to a shared object, so the old list is kept here for TearDown()
        // to put back.
        savedPaths_ = engine::FileUtils::get()->getSearchPaths();
        // Replaces the list instead of adding to it, so that only the definitions written below
        // can be found.
        engine::FileUtils::get()->setSearchPaths({dir_.path().string() + "/"});
        write("objectDefinitions.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + type("ZVBeast01") +
                  type("ZVBeast02") + type("ZVBeast03") + "</dict></plist>");
        // The part counts matter to the tests: they index parts 0 to 2 of the first beast and
        // parts 0 and 1 of the other two.
        write("ZVBeast01_AnimDesc.plist", description("ZVBeast01", 3));
        write("ZVBeast02_AnimDesc.plist", description("ZVBeast02", 2));
        write("ZVBeast03_AnimDesc.plist", description("ZVBeast03", 2));
        // The frames have no texture, only a 12 by 10 rectangle and a name, which is enough for
        // lookups by name. The last part of each beast has no glow picture, so a glow's number
        // need not match its part's.
        for (const char* f : {"ZVBeast01_01_001.png", "ZVBeast01_02_001.png", "ZVBeast01_03_001.png",
                              "ZVBeast01_01_glow_001.png", "ZVBeast01_02_glow_001.png",
                              "ZVBeast02_01_001.png", "ZVBeast02_02_001.png", "ZVBeast02_01_glow_001.png",
                              "ZVBeast03_01_001.png", "ZVBeast03_02_001.png", "ZVBeast03_01_glow_001.png"})
            engine::SpriteFrameCache::get()->addSpriteFrame(
                engine::SpriteFrame::create(nullptr, engine::Rect(0, 0, 12, 10)), f);
    }
    // The caches are shared between tests. They are emptied so that a later test can't pick up
    // these beasts, then the paths are restored and the remembered file lookups dropped, and the
    // base fixture goes last because it was set up first.
    void TearDown() override {
        ui::ObjectManager::purgeObjectManager();
        ui::AnimateFrameCache::purgeSharedSpriteFrameCache();
        engine::SpriteFrameCache::get()->removeSpriteFrames();
        engine::AnimationCache::purge();
        engine::FileUtils::get()->setSearchPaths(savedPaths_);
        engine::FileUtils::get()->purgeCachedEntries();
        ObjectTest::TearDown();
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the remembered lookups are cleared. Without the clearing, a lookup made before the file
    // existed could still count.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.file(name)) << text;
        engine::FileUtils::get()->purgeCachedEntries();
    }
    // The cast gives null when the id is made as another kind, so a test can assert on the result.
    // The returned Ref keeps the monster alive for the caller.
    static Ref<AnimatedGameObject> monster(int id) {
        return dynamic_cast<AnimatedGameObject*>(GameObject::createWithKey(id));
    }
    // Needs a monster with a body. The one with an undefined type has none and must not be passed
    // here.
    static std::string active(AnimatedGameObject* m) {
        return m->getAnimatedSprite()->getAnimManager()->getActiveAnimation();
    }
    // The first getAnimatedSprite() gives the monster's body, the second the sprite inside it that
    // holds the parts. The result is a reference into that sprite, so the monster must outlive its
    // use.
    static const std::vector<Ref<ui::SpritePart>>& parts(AnimatedGameObject* m) {
        return m->getAnimatedSprite()->getAnimatedSprite()->getSpriteContainer();
    }
    // The node must really be a sprite, as that cast is unchecked. A sprite without a named frame
    // yields "?", so a comparison fails with a readable value instead of crashing.
    static std::string frameName(engine::Node* node) {
        auto* frame = dynamic_cast<engine::SpriteFrame*>(static_cast<engine::Sprite*>(node)->displayFrame());
        return frame ? frame->getName() : "?";
    }

    testsupport::TempDir dir_;
    std::vector<std::string> savedPaths_;
};

TEST_F(AnimatedObjectTest, EachMonsterHasItsBodyBoxAndNoPictureOfItsOwn) {
    struct Case {
        int id;
        float w, h, radius, editorW, editorH;
    };
    // Only 918 has a round box, its radius of 24 being half its width. The small beasts have
    // radius 0.
    for (const Case& c :
         {Case{918, 48, 48, 24, 60, 60}, Case{1327, 8, 8, 0, 30, 25}, Case{1328, 8, 15, 0, 30, 50}}) {
        SCOPED_TRACE(c.id);
        Ref<AnimatedGameObject> m = monster(c.id);
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->getAnimatedSprite());
        EXPECT_EQ(m->getAnimatedSprite()->getParent(), m.get());
        EXPECT_TRUE(m->getIsAnimated());
        EXPECT_EQ(m->getObjectKey(), c.id);
        // The monster's own sprite has an empty rectangle and draws nothing. What is seen comes
        // from the child body.
        EXPECT_EQ(m->getTextureRect().size, engine::Size());
        EXPECT_EQ(m->getContentSize(), engine::Size(c.w, c.h));
        // The body sits in the middle of the content box: (24, 24) for 918 and (4, 7.5) for 1328.
        EXPECT_EQ(m->getAnimatedSprite()->getPosition(), engine::Vec2(c.w / 2, c.h / 2));
        m->customSetup();
        EXPECT_FLOAT_EQ(m->box().width, c.w);
        EXPECT_FLOAT_EQ(m->box().height, c.h);
        EXPECT_FLOAT_EQ(m->box().radius, c.radius);
        EXPECT_TRUE(m->box().useCustomEditorHitbox);
        // The editor uses a larger box than play does, so that small monsters are easy to pick:
        // 1328 is 8 by 15 in play but 30 by 50 in the editor.
        EXPECT_EQ(m->box().customHitBox, engine::Size(c.editorW, c.editorH));
        // Set up outside play, the body stands still until it is activated.
        EXPECT_EQ(active(m.get()), ui::kNoAnimation);
        EXPECT_EQ(m->getObjType(), ui::SpritePlus::kObjectType);
    }
    // Id 1 is a plain block, so the monster factory refuses it with null.
    EXPECT_EQ(AnimatedGameObject::create(1), nullptr);
    // The sheet's texture is not there; every frame and animation is.
    EXPECT_EQ(missing(), (std::vector<std::string>{"texture:MonsterSheet.png"}));
}

TEST_F(AnimatedObjectTest, TheBigBeastsPartsCarryGlowsAndItsHeadTheDetailColour) {
    Ref<AnimatedGameObject> m = monster(918);
    // The glows are gathered in one container under the body. Its order of -1 draws them behind
    // the parts.
    engine::Sprite* glows = m->getGlowContainer();
    ASSERT_TRUE(glows);
    EXPECT_EQ(glows->getParent(), m->getAnimatedSprite());
    EXPECT_EQ(glows->getZOrder(), -1);
    ASSERT_EQ(glows->getChildrenCount(), 3u);
    // The glow list follows the order of the parts, not of the pictures: parts 0 and 2 share the
    // second glow picture and part 1, the head, has the first.
    const char* expected[] = {"ZVBeast01_02_glow_001.png", "ZVBeast01_01_glow_001.png",
                              "ZVBeast01_02_glow_001.png"};
    for (int i = 0; i < 3; ++i) {
        engine::Node* glow = glows->getChildren()[i];
        EXPECT_EQ(frameName(glow), expected[i]);
        // The follower must be the very node in the container, not a copy, or moving the part
        // would leave the visible glow behind.
        ui::SpritePart* part = parts(m.get())[i].get();
        ASSERT_EQ(part->getFollowers().size(), 1u);
        EXPECT_EQ(part->getFollowers()[0].get(), glow);
        // A part moving takes its glow along.
        part->setPosition({33, 7});
        EXPECT_EQ(glow->getPosition(), engine::Vec2(33, 7));
    }
    engine::Sprite* detail = m->getColorSprite();
    ASSERT_TRUE(detail);
    EXPECT_EQ(frameName(detail), "ZVBeast01_03_001.png");
    // The detail picture is a child of the head part, so it moves with the head without being a
    // follower.
    EXPECT_EQ(detail->getParent(), parts(m.get())[1].get());
    EXPECT_TRUE(m->colors().lockColorAsChild);
    EXPECT_TRUE(m->colors().colorSpriteIsChild);
    EXPECT_EQ(m->getSecondaryColor()->getDefaultColorMode(), objects::channel::White);

    // Three setters reach different sprites: the child colour goes to the glows, the object colour
    // to the body, and the opacity to both.
    m->updateChildSpriteColor({10, 20, 30});
    for (engine::Node* glow : glows->getChildren()) EXPECT_EQ(glow->getColor(), engine::Color3B(10, 20, 30));
    m->setObjectColor({200, 0, 0});
    EXPECT_EQ(m->getAnimatedSprite()->getColor(), engine::Color3B(200, 0, 0));
    m->setOpacity(100);
    EXPECT_EQ(m->getAnimatedSprite()->getOpacity(), 100);
    for (engine::Node* glow : glows->getChildren()) EXPECT_EQ(glow->getOpacity(), 100);
}

TEST_F(AnimatedObjectTest, ALoadedMonsterKeepsItsBodyAndRoundTrips) {
    for (const char* text : {"1,918,2,45,3,15,32,1.5", "1,1327,2,45,3,15", "1,1328,2,45,3,15,6,90"}) {
        SCOPED_TRACE(text);
        // The Ref must stay in scope, since m below is only a plain pointer to the same object.
        Ref<GameObject> loaded = load(text);
        auto* m = dynamic_cast<AnimatedGameObject*>(loaded.get());
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->getAnimatedSprite());
        // The loader's colour and glow steps leave the body's detail part alone.
        ASSERT_TRUE(m->getColorSprite());
        EXPECT_NE(m->getColorSprite()->getParent(), nullptr);
        EXPECT_EQ(m->getAnimatedSprite()->getParent(), m);
        // Compares the text after one save with the text after a second, not with the input,
        // because saving may add or reorder keys.
        EXPECT_EQ(load(loaded->getSaveString())->getSaveString(), loaded->getSaveString());
    }
    // The custom scale grows the hit box, not the content size.
    Ref<GameObject> big = load("1,918,2,45,3,15,32,1.5");
    // 48 times the saved scale of 1.5 gives 72.
    EXPECT_FLOAT_EQ(big->box().width, 72);
    EXPECT_EQ(big->getContentSize(), engine::Size(48, 48));
    EXPECT_EQ(missing(), (std::vector<std::string>{"texture:MonsterSheet.png"}));
}

TEST_F(AnimatedObjectTest, TheSmallBeastsColourTheirFirstPartAndGlowOnTheirSecond) {
    for (auto [id, glowFrame] :
         {std::pair{1327, "ZVBeast02_01_glow_001.png"}, std::pair{1328, "ZVBeast03_01_glow_001.png"}}) {
        SCOPED_TRACE(id);
        Ref<AnimatedGameObject> m = monster(id);
        ASSERT_TRUE(m->getGlowContainer());
        // Two parts but a single glow: only the second part, the head, has one.
        ASSERT_EQ(m->getGlowContainer()->getChildrenCount(), 1u);
        EXPECT_EQ(frameName(m->getGlowContainer()->getChildren()[0]), glowFrame);
        ui::SpritePart* head = parts(m.get())[1].get();
        // With follow scale on, the part hands its scale to its follower, so 1.5 set on the head
        // arrives at the glow.
        EXPECT_TRUE(head->getFollowScale());
        head->setScale(1.5f);
        EXPECT_FLOAT_EQ(m->getGlowContainer()->getChildren()[0]->getScaleX(), 1.5f);
        // Here the detail colour goes to the first part itself, whereas the big beast has a
        // separate sprite under its head.
        EXPECT_EQ(m->getColorSprite(), parts(m.get())[0].get());
        ASSERT_TRUE(m->getSecondaryColor());
        EXPECT_EQ(m->getSecondaryColor()->getDefaultColorMode(), objects::channel::White);
        EXPECT_TRUE(m->colors().lockColorAsChild);
    }
}

TEST_F(AnimatedObjectTest, MonstersAnimateOnlyWhileActiveAndNeverInTheEditor) {
    Ref<AnimatedGameObject> m = monster(1327);
    m->activateObject();
    EXPECT_EQ(active(m.get()), "idle01");
    m->deactivateObject(true);
    EXPECT_EQ(active(m.get()), ui::kNoAnimation);

    // Edit mode is switched on before the second monster is made, so both its creation and its
    // activation happen in the editor. It still counts as active, but no animation starts.
    gm()->setEditMode(true);
    Ref<AnimatedGameObject> edited = monster(1327);
    edited->activateObject();
    EXPECT_TRUE(edited->activation().isActive);
    EXPECT_EQ(active(edited.get()), ui::kNoAnimation);
}

TEST_F(AnimatedObjectTest, TheSmallBeastsSometimesBreakTheirIdle) {
    // A seed whose first draw is at `atLeast` or more and below `below`.
    auto seedDrawing = [](double atLeast, double below) {
        for (long seed = 1;; ++seed) {
            platform::seedRandom(seed);
            double r = platform::randomUnit();
            if (r >= atLeast && r < below) return seed;
        }
    };
    // The ranges leave gaps between them, so no case sits on the edge of a threshold.
    const long low = seedDrawing(0, 0.75), middle = seedDrawing(0.8, 0.9), high = seedDrawing(0.95, 1);
    struct Case {
        int id;
        const char* finished;
        long seed;
        const char* next;
    };
    // After idle02 the beasts return to idle01 even on a high draw. After idle01 the middle draw
    // tells the two apart: 1327 already breaks into idle02, while 1328 needs the high draw.
    for (const Case& c : {Case{1327, "idle02", high, "idle01"}, Case{1328, "idle02", high, "idle01"},
                          Case{1327, "idle01", low, "idle01"}, Case{1327, "idle01", middle, "idle02"},
                          Case{1328, "idle01", middle, "idle01"}, Case{1328, "idle01", high, "idle02"}}) {
        SCOPED_TRACE(fmt::format("{} after {}", c.id, c.finished));
        Ref<AnimatedGameObject> m = monster(c.id);
        m->getAnimatedSprite()->runAnimationForced(c.finished);
        // Seeded right before the call under test, so that draws made while creating the monster
        // or starting its animation can't shift the one that decides.
        platform::seedRandom(c.seed);
        m->animationFinished(c.finished);
        EXPECT_EQ(active(m.get()), c.next);
    }
    // The big beast has no idle choice of its own.
    Ref<AnimatedGameObject> big = monster(918);
    // No animation was started on this monster, so the callback must leave it standing still.
    big->animationFinished("idle02");
    EXPECT_EQ(active(big.get()), ui::kNoAnimation);
}

TEST_F(AnimatedObjectTest, AMonsterWithoutItsAnimationShowsItsFrameAndIsRecorded) {
    Ref<AnimatedGameObject> sludge = monster(919);
    ASSERT_TRUE(sludge);
    EXPECT_FALSE(sludge->getAnimatedSprite());
    EXPECT_FALSE(sludge->getGlowContainer());
    // Without a body the size is that of the object's own frame, and no special editor box is set.
    EXPECT_EQ(sludge->getContentSize(), engine::Size(25, 6));
    EXPECT_FLOAT_EQ(sludge->box().width, 25);
    EXPECT_FALSE(sludge->box().useCustomEditorHitbox);
    // These calls would normally reach the body. Here they must get by without one, and surviving
    // them is the whole check.
    sludge->activateObject();
    sludge->animationFinished("idle01");
    sludge->setOpacity(50);
    auto names = missing();
    // Searches for the entry instead of comparing the whole list, so other missing items don't
    // matter.
    EXPECT_NE(std::find(names.begin(), names.end(), "animation:BlackSludge"), names.end());
    Ref<GameObject> loaded = load("1,919,2,45,3,15");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getObjectKey(), 919);
}

}  // namespace
