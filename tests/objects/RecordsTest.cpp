/*
 * Checks two records made from placed objects, a speed change and a transform snapshot, and the
 * start settings a start position saves. Objects come from save strings of alternating keys and
 * values, where key 1 is the id, 2 is x and 3 is y. The loaded y is 90 more than the written one,
 * so "3,15" stands at 105.
 */
#include "ObjectFixture.h"
#include "objects/kinds/StartPosObject.h"
#include "objects/records/GameObjectCopy.h"
#include "objects/records/SpeedObject.h"

using engine::Vec2;
using objects::GameObjectCopy;
using objects::SpeedObject;
using objects::StartPosObject;
using objecttest::ObjectTest;

TEST_F(ObjectTest, SpeedRecordsTakeEffectAtThePortalsLeftEdge) {
    struct Case {
        int id, mod;
    } cases[] = {{200, 1}, {201, 0}, {202, 2}, {203, 3}};
    for (const Case& c : cases) {
        auto portal = load(fmt::format("1,{},2,315,3,15", c.id));
        engine::Ref<SpeedObject> record = SpeedObject::createForPortal(portal.get());
        ASSERT_NE(record, nullptr) << c.id;
        EXPECT_EQ(record->getSpeedMod(), c.mod) << c.id;
        // The left edge is the centre x less half the width, taken from the portal's own rectangle
        // so that the check holds for each size.
        EXPECT_EQ(record->getXPos(), 315 - portal->getObjectRect().size.width / 2) << c.id;
        EXPECT_EQ(record->getSource(), portal.get());
    }
    // A slow portal 30 wide at x 315 takes effect at 300.
    EXPECT_EQ(SpeedObject::createForPortal(load("1,200,2,315,3,15").get())->getXPos(), 300);
    auto block = load("1,1,2,315,3,15");
    EXPECT_EQ(SpeedObject::createForPortal(block.get()), nullptr);
    EXPECT_EQ(SpeedObject::createForPortal(nullptr), nullptr);
}

TEST_F(ObjectTest, ASnapshotPutsTheTransformBackButNotTheStart) {
    auto object = load("1,1,2,45,3,15");
    engine::Ref<GameObjectCopy> copy = GameObjectCopy::create(object.get());
    // Every value compared below, apart from the start, is changed here first; one left alone
    // would pass without being restored.
    object->setPosition({300, 400});
    object->setRotation(90);
    object->setFlipX(true);
    object->setFlipY(true);
    object->updateCustomScale(2);
    copy->resetObject();
    EXPECT_EQ(object->getPosition(), Vec2(45, 105));
    EXPECT_EQ(object->getRotation(), 0);
    EXPECT_FALSE(object->isFlipX());
    EXPECT_FALSE(object->isFlipY());
    EXPECT_EQ(object->getCustomScale(), 1);
    EXPECT_EQ(object->getScaleX(), 1);
    EXPECT_EQ(object->getStartPos(), Vec2(45, 105));
    EXPECT_EQ(GameObjectCopy::create(nullptr), nullptr);
}

TEST_F(ObjectTest, StartPositionsCarryTheirOwnStartSettings) {
    // Made without a save string, it must still own settings, already marked as limited.
    engine::Ref<StartPosObject> fresh = StartPosObject::create();
    ASSERT_NE(fresh->getSettings(), nullptr);
    EXPECT_TRUE(fresh->getSettings()->getIsLimited());

    auto loaded = load("1,31,2,45,3,15,kA2,4,kA3,1,kA4,2,kA9,1,kA11,1");
    auto* start = dynamic_cast<StartPosObject*>(loaded.get());
    ASSERT_NE(start, nullptr);
    state::LevelSettingsObject* s = start->getSettings();
    EXPECT_EQ(s->getStartMode(), 4);
    EXPECT_TRUE(s->getStartMiniMode());
    EXPECT_EQ(s->getStartSpeed(), 2);
    EXPECT_TRUE(s->getGravityFlipped());
    // Written back in the limited form: start keys only, after the object keys.
    std::string saved = start->getSaveString();
    // kA8 and kA10 were not in the input and are written as 0. The writer's own order puts kA8
    // before kA4.
    EXPECT_EQ(saved, "1,31,2,45,3,15,kA2,4,kA3,1,kA8,0,kA4,2,kA9,1,kA10,0,kA11,1");
    auto again = load(saved);
    EXPECT_EQ(again->getSaveString(), saved);

    // Without settings just the object keys remain, with no trailing comma.
    start->setSettings(nullptr);
    EXPECT_EQ(start->getSaveString(), "1,31,2,45,3,15");
}
