// The collision pass on its own, with no play layer: a few objects filed in
// one section, a host that answers only the rules, and what the pass says
// it met.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Object.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/player/PlayerObject.h"

namespace {

using gameplay::Contact;
using gameplay::ContactKind;
using gameplay::DeathCause;
using gameplay::LevelObject;
using gameplay::PlayerObject;

// A level that keeps its objects in one list and applies nothing.
class BareHost : public gameplay::CollisionHost {
  public:
    const std::vector<LevelObject*>* collisionSection(int index) override {
        return index == section ? &objects : nullptr;
    }
    LevelObject* collisionEntry(objects::GameObject*) override { return nullptr; }
    bool resetPending() const override { return false; }
    bool inDualMode() const override { return false; }
    gameplay::CorridorLimits corridorLimits() const override { return {}; }
    float getMinPortalY() const override { return 0; }
    float getMaxPortalY() const override { return 0; }
    bool deathKills() const override { return kills; }
    bool isPlayLayer() const override { return true; }
    void flipGravity(PlayerObject* player, bool flipped, bool) override { ++gravityFlips; }
    void playerWillSwitchMode(PlayerObject*, objects::GameObject*) override {}
    void switchToFlyMode(PlayerObject*, objects::GameObject*, bool, int) override {}
    void switchToRollMode(PlayerObject*, objects::GameObject*, bool) override {}
    void switchToRobotMode(PlayerObject*, objects::GameObject*, bool) override {}
    void willSwitchToMode(int, PlayerObject*) override {}
    void toggleDualMode(objects::GameObject*, bool, PlayerObject*, bool) override {}
    void touchTriggered(objects::GameObject*, PlayerObject&) override {}

    int section = 0;
    std::vector<LevelObject*> objects;
    bool kills = true;
    int gravityFlips = 0;
};

class CollisionPassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("ZV_RESOURCES");
        engine::FileUtils::get()->setSearchPaths({env && *env ? std::string(env) + "/" : "resources/"});
        for (const char* sheet : {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheetGlow.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        player_ = PlayerObject::create(1);
        host_.section = gameplay::sectionForPos(kAt.x);
    }
    void TearDown() override {
        entries_.clear();
        engine::ReleasePool::get().drain();
    }

    // Saved heights stand 90 units lower than they are played.
    LevelObject* add(const std::string& text) {
        objects::GameObject* o = objects::GameObject::objectFromString(text);
        EXPECT_TRUE(o) << text;
        entries_.push_back(std::make_unique<LevelObject>(o));
        host_.objects.push_back(entries_.back().get());
        return entries_.back().get();
    }
    // One pass with the player in the air at `kAt`, come from a little to its left.
    const gameplay::CollisionReport& pass() {
        player_->motion().position = kAt;
        player_->motion().previousPosition = {kAt.x - 5, kAt.y};
        return pass_.checkCollisions(*player_, 1);
    }

    static constexpr engine::Point kAt{300, 300};
    BareHost host_;
    gameplay::CollisionPass pass_{host_};
    engine::Ref<PlayerObject> player_;
    std::vector<std::unique_ptr<LevelObject>> entries_;
};

// A coin, a gravity portal and a spike the player overlaps at once: the
// report lists them as the sweep met them, the death last, whether or not
// the host lets the death kill.
TEST_F(CollisionPassTest, ReportsACoinAPortalAndASpikeInOrderAndTheDeathLast) {
    for (bool kills : {true, false}) {
        SCOPED_TRACE(kills ? "deaths kill" : "deaths are only damage");
        host_.kills = kills;
        host_.gravityFlips = 0;
        host_.objects.clear();
        player_ = PlayerObject::create(1);
        LevelObject* coin = add("1,1329,2,295,3,210");
        LevelObject* portal = add("1,11,2,300,3,210");
        LevelObject* spike = add("1,8,2,305,3,210");

        const gameplay::CollisionReport& report = pass();
        const std::vector<Contact>& met = report.contacts();
        ASSERT_EQ(met.size(), 3u);
        EXPECT_EQ(met[0].kind, ContactKind::Item);
        EXPECT_EQ(met[0].object, coin);
        EXPECT_EQ(met[1].kind, ContactKind::GravityPortal);
        EXPECT_EQ(met[1].object, portal);
        EXPECT_TRUE(met[1].flipped);
        EXPECT_TRUE(met[1].turned) << "the player fell downward before it";
        EXPECT_EQ(met[2].kind, ContactKind::Death);
        EXPECT_EQ(met[2].cause, DeathCause::Hazard);
        EXPECT_EQ(met[2].object, spike);
        EXPECT_EQ(report.death(), &met[2]);
        // The gravity flip is a rule the rest of the sweep reads: it is called at once.
        EXPECT_EQ(host_.gravityFlips, 1);
        EXPECT_EQ(player_->motion().isDead, kills);
        // The coin stays for the host to take.
        EXPECT_FALSE(coin->object()->activation().isDestroyed);
    }
}

// A death the motion meets on a solid goes into the report with the solid,
// and the next pass starts a fresh report.
TEST_F(CollisionPassTest, ReportsTheSolidThatKilledAndStartsAfreshEachPass) {
    LevelObject* block = add("1,1,2,300,3,210");
    const gameplay::CollisionReport& report = pass();
    ASSERT_NE(report.death(), nullptr);
    EXPECT_EQ(report.death()->cause, DeathCause::Solid);
    EXPECT_EQ(report.death()->object, block);
    EXPECT_TRUE(player_->motion().isDead);

    host_.objects.clear();
    player_->motion().isDead = false;
    EXPECT_TRUE(pass().contacts().empty());
}

}  // namespace
