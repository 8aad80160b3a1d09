// The play layer's parts on their own: capped sections, the capacity string,
// toggle cycles, the input record and its replay, and ids outside the tables.

#include <algorithm>
#include <cmath>
#include <map>

#include "PlayFixture.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/input/InputRecord.h"
#include "gameplay/layer/sections/ObjectOrder.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/catalogue/ObjectToolbox.h"

namespace playtest {
namespace {

using gameplay::InputRecord;

// Objects made from save strings wait in the release pool; each test lets them go.
class SectionTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::get().drain(); }
};

TEST_F(SectionTest, OneCappedColumnForFilingAndQueries) {
    EXPECT_EQ(gameplay::sectionForPos(-50), 0);
    EXPECT_EQ(gameplay::sectionForPos(250), 2);
    EXPECT_EQ(gameplay::sectionForPos(1e30f), gameplay::kMaxSection);
    EXPECT_EQ(gameplay::sectionForPos(std::nanf("")), 0);

    gameplay::SectionIndex index;
    engine::Ref<objects::GameObject> far = objects::GameObject::objectFromString("1,1,2,100,3,15");
    ASSERT_TRUE(far);
    gameplay::LevelObject entry(far.get());
    index.add(&entry);
    // A move trigger carries it far to the right.
    far->addToTempOffset(9e8f, 0);
    EXPECT_TRUE(index.reorder(&entry));
    EXPECT_EQ(index.count(), gameplay::kMaxSection + 1);
    ASSERT_NE(index.section(gameplay::kMaxSection), nullptr);
    EXPECT_EQ(index.section(gameplay::kMaxSection)->size(), 1u);
    // Moved further still: it stays in the last column.
    far->addToTempOffset(1e9f, 0);
    EXPECT_FALSE(index.reorder(&entry));
    EXPECT_EQ(index.count(), gameplay::kMaxSection + 1);
    engine::ReleasePool::get().drain();  // no frame runs here to release what `create` queued
}

TEST_F(SectionTest, OrdersCompareWholeXAndRoundObjectsTouchByTheirCircle) {
    engine::Ref<objects::GameObject> a = objects::GameObject::objectFromString("1,1,2,100.2,3,15");
    engine::Ref<objects::GameObject> b = objects::GameObject::objectFromString("1,1,2,100.6,3,15");
    engine::Ref<objects::GameObject> c = objects::GameObject::objectFromString("1,1,2,131,3,15");
    ASSERT_TRUE(a && b && c);
    for (objects::GameObject* o : {a.get(), b.get(), c.get()}) o->calculateSpawnXPos();
    // Less than a unit apart compares equal in every order, so a stable sort keeps load order.
    EXPECT_EQ(gameplay::xComp(a.get(), b.get()), 0);
    EXPECT_EQ(gameplay::xCompRealPos(b.get(), a.get()), 0);
    EXPECT_EQ(gameplay::xCompSpeed({100.2f, 1}, {100.6f, 2}), 0);
    EXPECT_LT(gameplay::xComp(a.get(), c.get()), 0);
    EXPECT_GT(gameplay::xCompRealPos(c.get(), a.get()), 0);
    EXPECT_GT(gameplay::xCompSpeed({3e38f, 0}, {-3e38f, 0}), 0) << "far positions do not overflow";
    std::vector<objects::GameObject*> list = {c.get(), b.get(), a.get()};
    gameplay::sortStably(list, gameplay::xCompRealPos);
    EXPECT_EQ(list, (std::vector<objects::GameObject*>{b.get(), a.get(), c.get()}));

    // A saw touches the player's rect only by its centre or a corner within its radius.
    engine::Ref<objects::GameObject> saw = objects::GameObject::objectFromString("1,88,2,100,3,100");
    ASSERT_TRUE(saw);
    const float r = saw->getObjectRadius();
    ASSERT_GT(r, 4);
    const engine::Point o = saw->getRealPosition();
    struct Case {
        engine::Rect rect;
        bool touches;
        const char* what;
    } cases[] = {
        {{o.x - r, o.y - r - 28, 2 * r, 30}, false, "only the middle of the top edge reaches in"},
        {{o.x + 3, o.y + 3, 30, 30}, true, "a corner lies inside"},
        {{o.x - 5, o.y - 5, 10, 10}, true, "the rect holds the centre"},
        {{o.x + r, o.y + r, 30, 30}, false, "a corner just outside"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(gameplay::objectIntersectsCircle(k.rect, saw.get()), k.touches) << k.what;
}

TEST_F(PlayTest, LoadingAddsPortalBacksChainBallsTurnedBoxesAndPlayerColours) {
    // A ship portal, a chain decoration, a spike turned by 45 and one by 90,
    // and colour triggers that copy player 1's and player 2's colour.
    load(level({"1,13,2,300,3,60", "1,15,2,400,3,45", "1,8,2,500,3,15,6,45", "1,8,2,560,3,15,6,90",
                "1,29,2,620,3,15,15,1", "1,29,2,650,3,15,16,1"}));
    std::map<int, std::vector<objects::GameObject*>> byKey;
    for (const auto& e : layer->allObjects()) byKey[e->object()->getObjectKey()].push_back(e->object());
    ASSERT_EQ(byKey[38].size(), 1u);
    objects::GameObject* portal = byKey[13].front();
    objects::GameObject* back = byKey[38].front();
    EXPECT_EQ(back->getStartPos(), portal->getStartPos());
    EXPECT_TRUE(back->look().addToBatch2 && portal->look().addToBatch2) << "both halves draw with the player";
    EXPECT_EQ(portal->getObjectZOrder(), 12);
    EXPECT_LT(back->getObjectZOrder(), portal->getObjectZOrder() - 50) << "the back half is behind";
    EXPECT_EQ(back->getType(), objects::GameObjectType::Decoration);

    ASSERT_EQ(byKey[37].size(), 1u) << "the chain decoration carries its ball";
    EXPECT_GT(byKey[37].front()->getStartPos().y, byKey[15].front()->getStartPos().y);

    EXPECT_TRUE(byKey[8][0]->box().isOriented);
    EXPECT_FALSE(byKey[8][1]->box().isOriented) << "a quarter turn keeps its plain box";

    const gameplay::PlayerVisuals* p1 = layer->pictures().of(1);
    auto tint = [](objects::GameObject* o) {
        return static_cast<objects::EffectGameObject*>(o)->settings().tintColor;
    };
    EXPECT_EQ(tint(byKey[29][0]), p1->getGlowColor1());
    EXPECT_EQ(tint(byKey[29][1]), p1->getGlowColor2());
}

// Of every object in the catalogue, each portal brings its own back half into
// play, standing where it stands, and each rod the ball on its top; no other
// object brings either.
TEST_F(PlayTest, EveryPortalBringsItsOwnBackHalfAndEveryRodItsBall) {
    const std::map<int, std::string> backs = {
        {10, "portal_01_back_001.png"},  {11, "portal_02_back_001.png"},  {12, "portal_03_back_001.png"},
        {13, "portal_04_back_001.png"},  {45, "portal_05_back_001.png"},  {46, "portal_06_back_001.png"},
        {47, "portal_07_back_001.png"},  {99, "portal_08_back_001.png"},  {101, "portal_09_back_001.png"},
        {111, "portal_10_back_001.png"}, {286, "portal_11_back_001.png"}, {287, "portal_12_back_001.png"},
        {660, "portal_13_back_001.png"}, {745, "portal_14_back_001.png"}, {747, "portal_15_back_001.png"},
        {749, "portal_16_back_001.png"},
    };
    const std::vector<int> rods = {15, 16, 17};
    std::string text = "kA2,0;";
    int x = 100;
    for (int id : objects::ObjectToolbox::sharedState()->allKeys()) {
        text += fmt::format("1,{},2,{},3,105;", id, x);
        x += 60;
    }
    load(text);
    std::map<std::pair<float, float>, std::vector<objects::GameObject*>> at;
    std::vector<objects::GameObject*> halves, balls;
    for (const auto& e : layer->allObjects()) {
        objects::GameObject* o = e->object();
        if (o->getObjectKey() == 38)
            halves.push_back(o);
        else if (o->getObjectKey() == 37)
            balls.push_back(o);
        else
            at[{o->getStartPos().x, o->getStartPos().y}].push_back(o);
    }
    // The teleport's exit is in the catalogue and is made by each entry too.
    std::map<int, std::string> found;
    std::size_t portals = 0;
    for (const auto& [pos, objects] : at)
        for (objects::GameObject* o : objects) portals += backs.contains(o->getObjectKey());
    for (objects::GameObject* half : halves) {
        const auto& under = at[{half->getStartPos().x, half->getStartPos().y}];
        ASSERT_EQ(under.size(), 1u) << half->getFrame();
        found[under[0]->getObjectKey()] = half->getFrame();
    }
    EXPECT_EQ(found, backs);
    EXPECT_EQ(halves.size(), portals) << "one back half for each portal";

    std::vector<int> carriers;
    for (objects::GameObject* ball : balls) {
        objects::GameObject* rod = nullptr;
        for (const auto& [pos, objects] : at)
            for (objects::GameObject* o : objects)
                if (std::abs(o->getStartPos().x - ball->getStartPos().x) < 1 &&
                    o->getStartPos().y < ball->getStartPos().y)
                    rod = o;
        ASSERT_NE(rod, nullptr);
        carriers.push_back(rod->getObjectKey());
    }
    std::ranges::sort(carriers);
    EXPECT_EQ(carriers, rods);
}

TEST_F(PlayTest, CapacityStringRaisesBatchesAndReadsAtMost999) {
    using gameplay::Batch;
    load(level({}));
    const unsigned start = layer->batch(Batch::AddTop)->getCapacity();
    layer->updateLayerCapacity("100_200_300_400");
    EXPECT_EQ(layer->batch(Batch::Main)->getCapacity(), 100u);
    EXPECT_EQ(layer->batch(Batch::Add)->getCapacity(), 200u);
    EXPECT_EQ(layer->batch(Batch::Bottom2)->getCapacity(), 300u);
    EXPECT_EQ(layer->batch(Batch::AddBottom2)->getCapacity(), 400u);
    EXPECT_EQ(layer->batch(Batch::AddGlow)->getCapacity(), 100u);
    EXPECT_EQ(layer->batch(Batch::AddBottomGlow)->getCapacity(), 200u);
    EXPECT_EQ(layer->batch(Batch::Player)->getCapacity(), 50u);
    EXPECT_EQ(layer->batch(Batch::AddTop)->getCapacity(), start);

    // A downloaded string cannot size a buffer beyond 999.
    std::string huge;
    for (int i = 0; i < 17; ++i) huge += (i ? "_" : "") + std::string("99999999999");
    layer->updateLayerCapacity(huge);
    EXPECT_EQ(layer->batch(Batch::AddTop)->getCapacity(), 999u);
    EXPECT_EQ(layer->getCapacityString().substr(0, 8), "999_999_");
    layer->updateLayerCapacity("0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
    EXPECT_EQ(layer->batch(Batch::AddTop)->getCapacity(), 999u) << "a capacity is never lowered";
}

TEST_F(PlayTest, AToggleTriggerInItsOwnGroupEnds) {
    // A toggle trigger (1049) in group 5 that disables group 5, and a block in group 5 after it.
    load(level({"1,1049,2,100,3,15,51,5,56,0,57,5", "1,1,2,200,3,15,57,5"}));
    std::vector<objects::EffectGameObject*> toggles;
    objects::GameObject* block = nullptr;
    for (const auto& e : layer->allObjects()) {
        if (e->object()->getObjectKey() == 1049)
            toggles.push_back(static_cast<objects::EffectGameObject*>(e->object()));
        if (e->object()->getObjectKey() == 1) block = e->object();
    }
    ASSERT_EQ(toggles.size(), 1u);
    ASSERT_NE(block, nullptr);
    // The trigger, deciding itself, counts as enabled there and so disables its own
    // group, itself included: it never takes effect. Both readings end and agree.
    EXPECT_FALSE(layer->isGroupDisabledForObjectFull(block, &toggles));
    EXPECT_TRUE(layer->isGroupDisabledForObjectFull(toggles[0], &toggles));
    layer->generateToggleData(toggles);
    EXPECT_FALSE(layer->isGroupDisabledForObject(block));
}

TEST_F(PlayTest, ARingOfToggleTriggersEnds) {
    // Side by side, a trigger in group 5 disables group 6 and one in group 6 disables group 5.
    load(level({"1,1049,2,100,3,15,51,6,56,0,57,5", "1,1049,2,100,3,45,51,5,56,0,57,6", "1,1,2,300,3,15,57,5",
                "1,1,2,300,3,45,57,6"}));
    std::vector<objects::EffectGameObject*> toggles;
    std::vector<objects::GameObject*> blocks;
    for (const auto& e : layer->allObjects()) {
        if (e->object()->getObjectKey() == 1049)
            toggles.push_back(static_cast<objects::EffectGameObject*>(e->object()));
        if (e->object()->getObjectKey() == 1) blocks.push_back(e->object());
    }
    ASSERT_EQ(toggles.size(), 2u);
    ASSERT_EQ(blocks.size(), 2u);
    // Each trigger, asked about first, counts as enabled while it is decided,
    // so it disables the other one and stays enabled itself.
    EXPECT_FALSE(layer->isGroupDisabledForObjectFull(toggles[0], &toggles));
    EXPECT_FALSE(layer->isGroupDisabledForObjectFull(toggles[1], &toggles));
    // Asked from a block, the trigger aimed at the block's group wins the ring.
    EXPECT_TRUE(layer->isGroupDisabledForObjectFull(blocks[0], &toggles));
    EXPECT_TRUE(layer->isGroupDisabledForObjectFull(blocks[1], &toggles));
}

TEST_F(PlayTest, IdsOutsideTheTablesChangeNothing) {
    load(level({"1,1,2,100,3,15,57,5"}));
    layer->toggleGroup(5000, false);
    layer->toggleGroup(-3, false);
    layer->spawnGroup(70000, 0);
    layer->updateColor({255, 0, 0}, 0, 4000, true, 1, {}, 0, false);
    EXPECT_EQ(layer->getColorSprite(4000), nullptr);
    EXPECT_TRUE(layer->getColorManager().isGroupEnabled(5));
    EXPECT_TRUE(layer->groups().group(5000).empty());
}

TEST(InputRecordTest, EventsAreWrittenInTheOrderTheyHappened) {
    InputRecord r;
    r.setRecording(true);
    r.advance(1.234);
    r.recordAction(false, 1);
    r.recordAction(true, 1);
    r.writePending();
    r.advance(0.004);
    r.writePending();
    EXPECT_EQ(r.getRecordString(), "1.23;0;1.24;1;");

    InputRecord two;
    two.setRecording(true);
    two.setTwoPlayer(true);
    two.advance(0.5);
    two.recordAction(true, 2);
    two.recordAction(true, 1);
    two.writePending();
    EXPECT_EQ(two.getRecordString(), "0.50;1;1;0.50;1;0;");

    InputRecord off;
    off.recordAction(true, 1);
    off.writePending();
    EXPECT_EQ(off.getRecordString(), "") << "outside own levels nothing is recorded";
}

TEST(InputRecordTest, ReplayReadsWholeEntriesAndStopsAtAnIncompleteOne) {
    struct Case {
        const char* record;
        bool twoPlayer;
        std::vector<std::pair<bool, int>> fired;
    };
    const Case cases[] = {
        {"0.10;1;0.20;0;", false, {{true, 0}, {false, 0}}},
        {"0.10;1;1;0.20;1;0;", true, {{true, 1}, {true, 2}}},
        {"0.10;1;0.20", false, {{true, 0}}},
        {"0.10;1;1;0.20;0;", true, {{true, 1}}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        InputRecord r;
        r.setTwoPlayer(c.twoPlayer);
        r.setupReplay(c.record);
        std::vector<std::pair<bool, int>> fired;
        r.updateReplay(10, [&](bool press, int player) { fired.emplace_back(press, player); });
        EXPECT_EQ(fired, c.fired) << c.record;
    }
    InputRecord r;
    r.setupReplay("1.00;1;");
    int count = 0;
    r.updateReplay(1.0 + 1.0 / 240, [&](bool, int) { ++count; });
    EXPECT_EQ(count, 0) << "an entry fires only once more than 1/240 s past its time";
    r.updateReplay(1.0042, [&](bool, int) { ++count; });
    EXPECT_EQ(count, 1);
}

TEST_F(PlayTest, AParkedSecondPlayerLinksNoGravityAtACubePortal) {
    // A two-player level (kA10) outside dual mode: a cube portal (12) leaves player 1 upright.
    play(level({"1,12,2,300,3,15"}, "kA2,0,kA10,1"));
    ASSERT_TRUE(runTo(340, 100));
    EXPECT_FALSE(layer->getDualMode());
    EXPECT_FALSE(layer->getPlayer()->motion().gravityFlipped);
    EXPECT_FALSE(layer->getResetTriggered());
}

}  // namespace
}  // namespace playtest
