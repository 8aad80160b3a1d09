// Two balls in dual mode that touch with the same gravity: the one in the
// air turns over, in a level of one player only.

#include "PlayFixture.h"
#include "gameplay/layer/dual/DualRules.h"

namespace playtest {
namespace {

using gameplay::PlayerMotion;

TEST(DualBallToTurnTest, TheBallInTheAirTurnsWhenTheTwoTouchWithOneGravity) {
    enum class Turns { None, First, Second };
    struct Case {
        const char* name;
        bool ball1, ball2;
        bool flipped1, flipped2;
        bool ground1, ground2;
        float gap;  // player 2's y above player 1's
        bool mini1 = false;
        Turns turns;
    };
    // Full size, the balls touch while their centres are less than 30 + 5 apart; a mini
    // ball's radius is 0.6 of a full one's.
    const Case cases[] = {
        {"player 1 on the ground", true, true, false, false, true, false, 34.9f, false, Turns::Second},
        {"player 2 on the ground", true, true, true, true, false, true, -20, false, Turns::First},
        {"both on the ground: player 2", true, true, false, false, true, true, 0, false, Turns::Second},
        {"both in the air", true, true, false, false, false, false, 10, false, Turns::None},
        {"gravities apart", true, true, false, true, true, false, 10, false, Turns::None},
        {"player 2 not a ball", true, false, false, false, true, false, 10, false, Turns::None},
        {"player 1 not a ball", false, true, false, false, true, false, 10, false, Turns::None},
        {"just apart", true, true, false, false, true, false, 35, false, Turns::None},
        {"below, just apart", true, true, false, false, true, false, -35, false, Turns::None},
        {"a mini ball touches closer", true, true, false, false, true, false, 28.9f, true, Turns::Second},
        {"a mini ball, just apart", true, true, false, false, true, false, 29, true, Turns::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerMotion a, b;
        a.rollMode = c.ball1;
        b.rollMode = c.ball2;
        a.gravityFlipped = c.flipped1;
        b.gravityFlipped = c.flipped2;
        a.onGround = c.ground1;
        b.onGround = c.ground2;
        if (c.mini1) a.playerScale = gameplay::kMiniScale;
        a.position = {300, 200};
        b.position = {300, 200 + c.gap};
        PlayerMotion* turned = gameplay::dualBallToTurn(a, b);
        const PlayerMotion* expected = c.turns == Turns::First ? &a : c.turns == Turns::Second ? &b : nullptr;
        EXPECT_EQ(turned, expected);
    }
}

// Through the level's own frame: player 2 is put in the air just above
// player 1, both the right way up. In a level of one player the frame's bump
// turns player 2 over; in a two-player level each keeps its own gravity.
TEST_F(PlayTest, TouchingBallsTurnOverOnlyInALevelOfOnePlayer) {
    for (bool twoPlayer : {false, true}) {
        SCOPED_TRACE(twoPlayer ? "two players" : "one player");
        play(twoPlayer ? "kA2,2,kA8,1,kA10,1;" : "kA2,2,kA8,1;");
        frames(5);
        ASSERT_TRUE(layer->getDualMode());
        PlayerMotion& p1 = layer->getPlayer()->motion();
        PlayerMotion& p2 = layer->getPlayer2()->motion();
        ASSERT_TRUE(p1.rollMode && p2.rollMode);
        ASSERT_TRUE(p1.onGround);
        ASSERT_FALSE(p1.gravityFlipped);
        ASSERT_TRUE(p2.gravityFlipped) << "player 2 starts upside down";
        p2.flipGravity(false, true, *layer);
        p2.onGround = false;
        p2.yVelocity = 0;
        p2.position.y = p1.position.y + 25;
        frame();
        EXPECT_FALSE(p1.gravityFlipped);
        EXPECT_EQ(p2.gravityFlipped, !twoPlayer);
        layer->cleanup();
        layer.reset();
        engine::ReleasePool::get().drain();
    }
}

}  // namespace
}  // namespace playtest
