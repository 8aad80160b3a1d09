// Followers copy their sprite's transform: position, rotation and flips
// always, scale only on request, and nothing once the last one is gone.

#include "ui/sprites/SpritePlus.h"

#include "FrameFixture.h"

namespace {

using engine::Vec2;
using ui::SpritePlus;

// Checks how a sprite passes its changes on to the nodes that follow it. The leader holds its
// followers and pushes each change as its setters run, so these tests need no frames between a
// change and its check.
class SpritePlusTest : public uiframe::FrameTest {};

TEST_F(SpritePlusTest, InitOperationsMarkTheObjectTypeAndCreateFunctionsDoNot) {
    addFrame("block.png");
    engine::Ref<SpritePlus> created = SpritePlus::createWithSpriteFrameName("block.png");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->getObjType(), 0);
    EXPECT_EQ(SpritePlus::createWithSpriteFrame(nullptr), nullptr);

    // createPlain gives an object on which no init operation has run, so the type mark can only
    // come from the call below.
    engine::Ref<SpritePlus> initialised = engine::createPlain<SpritePlus>();
    ASSERT_TRUE(initialised->initWithSpriteFrameName("block.png"));
    EXPECT_EQ(initialised->getObjType(), SpritePlus::kObjectType);
    EXPECT_EQ(initialised->getContentSize(), engine::Size(10, 10));
}

TEST_F(SpritePlusTest, FollowersCopyPositionRotationAndFlipsButScaleOnlyWhenAsked) {
    engine::Ref<SpritePlus> leader = engine::createPlain<SpritePlus>();
    engine::Ref<SpritePlus> glow = engine::createPlain<SpritePlus>();
    glow->followSprite(leader);
    EXPECT_TRUE(leader->hasFollowers());
    EXPECT_EQ(glow->getFollowed(), leader.get());

    leader->setPosition(Vec2(30, 40));
    leader->setRotation(45);
    leader->setFlipX(true);
    leader->setFlipY(true);
    // The leader does not share its scale yet, so the glow stays at 1.
    leader->setScale(2);
    EXPECT_EQ(glow->getPosition(), Vec2(30, 40));
    EXPECT_EQ(glow->getRotation(), 45);
    EXPECT_TRUE(glow->isFlipX());
    EXPECT_TRUE(glow->isFlipY());
    EXPECT_EQ(glow->getScaleX(), 1);

    // The flag belongs to the leader, not to the follower, and the two axes are then passed on
    // separately.
    leader->setFollowScale(true);
    leader->setScaleX(3);
    leader->setScaleY(4);
    EXPECT_EQ(glow->getScaleX(), 3);
    EXPECT_EQ(glow->getScaleY(), 4);

    // A plain node follows too; only sprites take the flips.
    engine::Ref<engine::Node> label = engine::Node::create();
    // A plain node has no followSprite(), so it is registered from the leader's side.
    leader->addFollower(label);
    leader->setPosition(Vec2(5, 6));
    EXPECT_EQ(label->getPosition(), Vec2(5, 6));
}

TEST_F(SpritePlusTest, AfterTheLastFollowerLeavesNothingIsCopied) {
    engine::Ref<SpritePlus> leader = engine::createPlain<SpritePlus>();
    engine::Ref<SpritePlus> a = engine::createPlain<SpritePlus>();
    engine::Ref<SpritePlus> b = engine::createPlain<SpritePlus>();
    a->followSprite(leader);
    b->followSprite(leader);
    a->stopFollow();
    EXPECT_TRUE(leader->hasFollowers());
    // A non-null getFollowed() therefore does not prove that a sprite still follows; the leader's
    // own list decides that.
    EXPECT_EQ(a->getFollowed(), leader.get());  // the back pointer is kept
    leader->setPosition(Vec2(7, 7));
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    EXPECT_EQ(b->getPosition(), Vec2(7, 7));

    b->stopFollow();
    EXPECT_FALSE(leader->hasFollowers());
    leader->setPosition(Vec2(9, 9));
    // The follower keeps the last position it was given and is not reset.
    EXPECT_EQ(b->getPosition(), Vec2(7, 7));
}

TEST_F(SpritePlusTest, FollowersLiveAsLongAsTheirLeader) {
    engine::Weak<SpritePlus> follower;
    {
        engine::Ref<SpritePlus> leader = engine::createPlain<SpritePlus>();
        SpritePlus* f = engine::createPlain<SpritePlus>();
        follower = f;
        leader->addFollower(f);
        // Draining drops the pool's reference to the follower, so the one the leader holds is all
        // that keeps it alive. When the block ends, the leader goes and takes the follower with
        // it.
        engine::ReleasePool::get().drain();
        EXPECT_TRUE(follower);
    }
    EXPECT_FALSE(follower);
}

}  // namespace
