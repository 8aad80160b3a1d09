/*
 * Loads objects from save strings of alternating keys and values, changes or fires them, and
 * compares their state, their saved text or the calls they make. Colour channels, groups, triggers
 * and rings are covered this way. Tests that fire triggers register a recording host as the play
 * layer first, and tests of the editor switch edit mode on before loading, because objects take
 * the mode into account. Out-of-range ids appear throughout, since a save string may hold any
 * number.
 */
#include <string>

#include "ObjectFixture.h"
#include "objects/colors/ZVSpriteColor.h"
#include "objects/kinds/AnimatedGameObject.h"
#include "objects/kinds/EffectGameObject.h"
#include "objects/kinds/RingObject.h"

using engine::Color3B;
using objects::EffectGameObject;
using objects::GameObject;
using objecttest::ObjectTest;
using objecttest::RecordingPlayHost;

namespace {
// The cast is unchecked, so the id must be that of a trigger. No reference is taken: the result is
// valid only while the object is held, which for a freshly loaded temporary means until the end of
// the statement.
EffectGameObject* trigger(const engine::Ref<GameObject>& o) {
    return static_cast<EffectGameObject*>(o.get());
}
}  // namespace

TEST_F(ObjectTest, ChannelsOfTheTwoParts) {
    auto block = load("1,1,2,0,3,0");
    EXPECT_EQ(block->getMainColorMode(), 1004);
    block->setMainColorMode(7);
    EXPECT_EQ(block->getMainColorMode(), 7);
    block->resetMainColorMode();
    EXPECT_EQ(block->getMainColorMode(), 1004);
    // A channel without a slot in the channel tables draws white on purpose.
    for (int bad : {-5, 1101, 5000, INT32_MAX}) {
        block->setMainColorMode(bad);
        EXPECT_EQ(block->getMainColorMode(), 1011) << bad;
    }
    // Keys 21 and 22 carry the main and secondary channels. Loading applies the same limit as the
    // setter: 1100 is the last valid slot and is kept, 1200 becomes 1011.
    EXPECT_EQ(load("1,1,2,0,3,0,21,4000")->getMainColorMode(), 1011);
    EXPECT_EQ(load("1,207,2,0,3,0,22,1200")->getSecondaryColorMode(), 1011);
    EXPECT_EQ(load("1,207,2,0,3,0,22,1100")->getSecondaryColorMode(), 1100);

    auto detail = load("1,207,2,0,3,0");
    EXPECT_TRUE(detail->hasSecondaryColor());
    EXPECT_EQ(detail->getSecondaryColorMode(), 1);
    EXPECT_FALSE(detail->isColorObject());
    auto cloud = load("1,18,2,0,3,0");  // one sprite on player colour 1
    EXPECT_TRUE(cloud->isColorObject());
    // The object has a single sprite, and it counts as the detail part: asking for part 1 gives
    // nothing and part 2 gives the main colour.
    EXPECT_EQ(cloud->getRelativeSpriteColor(1), nullptr);
    EXPECT_EQ(cloud->getRelativeSpriteColor(2), cloud->getMainColor());
    EXPECT_TRUE(cloud->colors().isDetailColorObject);
}

TEST_F(ObjectTest, EditorColoursAndSelection) {
    gm()->setEditMode(true);
    auto spike = load("1,8,2,0,3,0");
    // The editor tint follows the main channel, so it is worked out again after each change of
    // channel.
    spike->updateObjectEditorColor();
    EXPECT_EQ(spike->getColor(), (Color3B{255, 255, 255}));
    spike->setMainColorMode(17);
    spike->updateObjectEditorColor();
    EXPECT_EQ(spike->getColor(), (Color3B{210, 255, 167}));
    spike->setMainColorMode(1005);
    spike->updateObjectEditorColor();
    EXPECT_EQ(spike->getColor(), (Color3B{175, 150, 255}));

    auto block = load("1,1,2,0,3,0");
    block->setObjectColor({0, 250, 5});
    // The selection colour is not used as passed: {0, 255, 0} over this block's {0, 250, 5} comes
    // out as {150, 255, 0}.
    block->selectObject({0, 255, 0});
    EXPECT_EQ(block->getColor(), (Color3B{150, 255, 0}));
    EXPECT_TRUE(block->editor().isSelected);
}

TEST_F(ObjectTest, AShadePieceKeepsItsFractionOfTheObjectsOpacity) {
    auto block = load("1,1,2,0,3,0");
    // The shade hangs behind its block and stays black when the block is coloured. Only opacity
    // passes on, as a fraction: 200 times 0.4 is 80.
    engine::Sprite* shade = block->addCustomBlackChild("square_01_001.png", 0.4f, false);
    EXPECT_EQ(shade->getParent(), block.get());
    EXPECT_EQ(shade->getZOrder(), -2);
    EXPECT_EQ(shade->getColor(), (Color3B{0, 0, 0}));
    block->setObjectColor({0, 0, 255});
    EXPECT_EQ(shade->getColor(), (Color3B{0, 0, 0}));
    block->setOpacity(200);
    EXPECT_EQ(shade->getOpacity(), 80);
    // As the colour sprite it is the secondary part instead.
    auto other = load("1,1,2,0,3,0");
    engine::Sprite* detail = other->addCustomBlackChild("square_01_001.png", 0.4f, true);
    EXPECT_EQ(detail, other->getColorSprite());
    EXPECT_TRUE(other->getSecondaryColor());
}

TEST_F(ObjectTest, GroupsKeepTenValidIdsOnce) {
    // Keys 26 and 33 give 4 and 9 first. The list then skips its empty entry, drops the second 4
    // and adds 7, which makes 4.9.7.
    auto o = load("1,1,2,0,3,0,57,4..7.,26,4,33,9");
    ASSERT_EQ(o->getGroupCount(), 3);
    EXPECT_EQ(o->getGroupID(1), 9);  // the single keys are read before the list
    EXPECT_EQ(o->getGroupString(), "4.9.7");
    // Group ids index tables of 1101 slots; a foreign string may carry anything.
    auto foreign = load("1,1,2,0,3,0,57,1101.5000.-3.0.1100,26,70000,33,2000");
    EXPECT_EQ(foreign->getGroupString(), "1100");
    // Starting from 4, 9 and 7, the loop adds 1, 2, 3, 5, 6, 8 and 10. That makes ten, so 11 and
    // 12 are refused.
    for (int g = 1; g <= 12; ++g) o->addToGroup(g);
    EXPECT_EQ(o->getGroupCount(), 10);
    // Removing 9 closes the gap, so 7 moves up to index 1. Nine ids remain at indices 0 to 8, and
    // reading past them gives 0.
    o->removeFromGroup(9);
    EXPECT_EQ(o->getGroupID(1), 7);
    EXPECT_EQ(o->getGroupID(9), 0);
    EXPECT_EQ(o->getGroupID(10), 0);

    // Disabling is counted, not a flag: two disables and one enable leave the object disabled
    // until the count is reset.
    o->groupWasDisabled();
    o->groupWasDisabled();
    o->groupWasEnabled();
    EXPECT_TRUE(o->getGroupDisabled());
    o->resetGroupDisabled();
    EXPECT_FALSE(o->getGroupDisabled());
}

TEST_F(ObjectTest, GroupOpacityIsTheProductOverGroups) {
    engine::Ref<RecordingPlayHost> host = engine::createPlain<RecordingPlayHost>();
    gm()->setPlayLayer(host.get());
    auto o = load("1,1,2,0,3,0,57,3.5");
    EXPECT_FLOAT_EQ(o->groupOpacityMod(), 0.25f);
    // An object in no group has an empty product, which is 1.
    EXPECT_FLOAT_EQ(load("1,1,2,0,3,0")->groupOpacityMod(), 1);
}

TEST_F(ObjectTest, TriggerKeysAreWrittenAsTheirKindNeeds) {
    // Offsets lose their fraction towards zero, 12.9 to 12 and -3.7 to -3, and key 36 is added on
    // saving.
    auto move = load("1,901,2,0,3,0,51,7,28,12.9,29,-3.7,10,2,30,4,58,1");
    EXPECT_EQ(move->getSaveString(), "1,901,2,0,3,0,36,1,51,7,28,12,29,-3,10,2,30,4,58,1");

    // Colour parts wrap into a byte: 300 becomes 44 and -1 becomes 255. Of the two flags 65 and
    // 66, only the first is written back.
    auto pulse = load("1,1006,2,0,3,0,51,4,65,1,66,1,7,255,8,300,9,-1");
    EXPECT_TRUE(trigger(pulse)->settings().groupMainOnly);
    EXPECT_EQ(trigger(pulse)->settings().tintColor, (Color3B{255, 44, 255}));
    EXPECT_EQ(pulse->getSaveString(), "1,1006,2,0,3,0,36,1,51,4,65,1,7,255,8,44,9,255");

    EXPECT_EQ(load("1,22,2,0,3,0,11,1")->getSaveString(), "1,22,2,0,3,0,11,1,36,1");
    EXPECT_EQ(load("1,1268,2,0,3,0,51,3,63,-1")->getSaveString(), "1,1268,2,0,3,0,36,1,51,3");

    // Without key 36 a colour trigger keeps full opacity.
    EXPECT_FLOAT_EQ(trigger(load("1,29,2,0,3,0,35,0.2"))->settings().targetOpacity, 1);
    EXPECT_FLOAT_EQ(trigger(load("1,29,2,0,3,0,35,0.2,36,1"))->settings().targetOpacity, 0.2f);
    // Key 49 is dropped on saving because no copy channel, key 50, comes with it. The strings
    // below carry both and keep both.
    auto custom = load("1,899,2,0,3,0,23,2,49,10a1a1a0a0");
    EXPECT_EQ(custom->getColorIndex(), 2);
    EXPECT_EQ(custom->getSaveString(), "1,899,2,0,3,0,36,1,7,0,8,0,9,0,10,0,35,1,23,2");
    for (std::string_view text :
         {"1,899,2,0,3,0,36,1,7,1,8,2,9,3,10,0.5,35,0.5,23,5,50,7,49,10a1a1a0a0",
          "1,1006,2,0,3,0,36,1,51,2,45,0.1,46,0.2,47,0.3,48,1,52,1,49,10a1a1a0a0,50,4"})
        EXPECT_EQ(load(text)->getSaveString(), text);
}

TEST_F(ObjectTest, TriggersFireThroughThePlayHost) {
    engine::Ref<RecordingPlayHost> host = engine::createPlain<RecordingPlayHost>();
    gm()->setPlayLayer(host.get());
    // Six triggers make seven calls, because key 14 lets the first one colour channel 1001 as well
    // as 1000.
    for (std::string_view text :
         {"1,29,2,0,3,0,7,10,8,20,9,30,10,1,14,1", "1,901,2,0,3,0,51,7,28,30,29,0,10,1",
          "1,1049,2,0,3,0,51,5,56,1", "1,22,2,0,3,0", "1,33,2,0,3,0", "1,1007,2,0,3,0,51,2,10,1,35,0.5"})
        load(text)->triggerObject();
    std::vector<std::string> expected = {
        "color 1000 10,20,30 1 false 1 copy 0",
        "color 1001 10,20,30 1 false 1 copy 0",
        "move 7 30,0 1 0",
        "toggle 5 true",
        "enter 1",
        "ghost false",
        "alpha 2 1 0.5",
    };
    EXPECT_EQ(host->calls, expected);
}

// A trigger aimed outside the 1101 slots of the effect tables does nothing,
// and such a copy channel counts as none.
TEST_F(ObjectTest, TriggersAimedOutsideTheTablesDoNothing) {
    engine::Ref<RecordingPlayHost> host = engine::createPlain<RecordingPlayHost>();
    gm()->setPlayLayer(host.get());
    for (std::string_view text : {"1,901,2,0,3,0,51,1101", "1,1049,2,0,3,0,51,-1", "1,1268,2,0,3,0,51,99999",
                                  "1,1006,2,0,3,0,51,5000", "1,899,2,0,3,0,23,1200"})
        load(text)->triggerObject();
    EXPECT_TRUE(host->calls.empty());
    // Only the copy is dropped. The trigger still reaches channel 5 with its own colour.
    auto copy = load("1,899,2,0,3,0,36,1,35,1,50,3000,23,5,7,9");
    EXPECT_EQ(trigger(copy)->settings().copyColorIdx, 0);
    copy->triggerObject();
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0], "color 5 9,0,0 0 false 1 copy 0");
}

TEST_F(ObjectTest, TriggersAreInvisibleOnlyInPlay) {
    // Each mode gets a freshly loaded object, since visibility is read straight after loading.
    auto inPlay = load("1,901,2,0,3,0");
    EXPECT_TRUE(inPlay->activation().isInvisible);
    EXPECT_FALSE(inPlay->editor().showsTriggerLabel);
    gm()->setEditMode(true);
    auto inEditor = load("1,901,2,0,3,0");
    EXPECT_FALSE(inEditor->activation().isInvisible);
    EXPECT_TRUE(inEditor->editor().showsTriggerLabel);
}

TEST_F(ObjectTest, RingsLookLargerInPlayAndPowerOncePerAttempt) {
    engine::Ref<RecordingPlayHost> host = engine::createPlain<RecordingPlayHost>();
    gm()->setPlayLayer(host.get());
    auto ring = load("1,36,2,0,3,0");
    // The enlargement is not one fixed factor: scale 1 becomes 1.2, but 0.5 becomes 0.8, not 0.6.
    ring->setRScale(1);
    EXPECT_FLOAT_EQ(ring->getScaleX(), 1.2f);
    ring->setRScale(0.5f);
    EXPECT_FLOAT_EQ(ring->getScaleX(), 0.8f);
    auto* r = static_cast<objects::RingObject*>(ring.get());
    // The second call adds no circle until resetObject() starts a new attempt. The count itself
    // survives the reset, so it ends at 2.
    r->powerOnObject();
    r->powerOnObject();
    EXPECT_EQ(r->circlesSpawned(), 1);
    r->resetObject();
    r->powerOnObject();
    EXPECT_EQ(r->circlesSpawned(), 2);
}

// Each id is made as its kind: the rings and the monsters by their rows, a
// plain block and a pad as plain objects.
TEST_F(ObjectTest, RingsAndMonstersAreMadeAsTheirKind) {
    struct Case {
        int id;
        bool ring, animated;
    };
    const Case cases[] = {{36, true, false},  {84, true, false},  {141, true, false},  {1022, true, false},
                          {918, false, true}, {919, false, true}, {1327, false, true}, {1328, false, true},
                          {1, false, false},  {35, false, false}};
    for (const Case& c : cases) {
        auto object = load("1," + std::to_string(c.id) + ",2,0,3,0");
        ASSERT_TRUE(object) << c.id;
        // Both casts are checked for each id, so an object made as the wrong kind fails as well as
        // one not made as its own.
        EXPECT_EQ(dynamic_cast<objects::RingObject*>(object.get()) != nullptr, c.ring) << c.id;
        EXPECT_EQ(dynamic_cast<objects::AnimatedGameObject*>(object.get()) != nullptr, c.animated) << c.id;
    }
}

TEST_F(ObjectTest, ColourTriggersDriveTheirChannels) {
    // The fixed triggers name their special channel and the custom one the
    // channel it carries (7 here); a move trigger has no colour channel and
    // targets its own, the default 1.
    struct Case {
        int id;
        int colorIndex;
        int targetIndex;
    };
    for (Case c : {Case{29, 1000, 1000}, Case{30, 1001, 1001}, Case{105, 1004, 1004}, Case{744, 1003, 1003},
                   Case{900, 1009, 1009}, Case{915, 1002, 1002}, Case{899, 7, 7}, Case{901, 0, 1}}) {
        // Key 23 asks for channel 7 in every case, so the fixed triggers also show that they
        // ignore it.
        auto o = load(fmt::format("1,{},2,0,3,0,23,7", c.id));
        ASSERT_NE(dynamic_cast<EffectGameObject*>(o.get()), nullptr) << c.id;
        EXPECT_EQ(o->getColorIndex(), c.colorIndex) << c.id;
        EXPECT_EQ(trigger(o)->getTargetColorIndex(), c.targetIndex) << c.id;
    }
}
