// The play HUD through real touches and keys: which player a touch presses,
// that each press is released only by its own touch or key, the checkpoint
// keys, the pause button and back key, and that a held press does not block
// the next one after an overlay took the input.

#include "engine/nodes/Menu.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/overlays/RetryLevelLayer.h"
#include "gameplay/support/FakePlayLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace playtest {
namespace {

using gameplay::UILayer;
namespace key = gameplay::hudkey;
using V = std::vector<int>;

class UILayerTest : public PlayHostFixture {
  protected:
    UILayer* hud() const { return play_->getUILayer(); }
    const engine::Vec2 left_{100, 160}, right_{400, 160};
};

TEST_F(UILayerTest, TouchSidesPickThePlayerAndOnlyTheOwnTouchReleases) {
    struct Case {
        bool dual;
        bool flipVar;
        engine::Vec2 at;
        int player;
    };
    const Case cases[] = {
        {false, false, {400, 160}, 1},  // one player: the right half still presses player 1
        {true, false, {100, 160}, 1},
        {true, false, {400, 160}, 2},
        {false, true, {400, 160}, 2},  // the swap variable without dual mode
    };
    for (const Case& c : cases) {
        play_->dual = c.dual;
        game()->setGameVariable("0011", c.flipVar);
        play_->presses.clear();
        play_->releases.clear();
        tap(c.at, 5);
        EXPECT_EQ(play_->presses, V{c.player}) << c.at.x << " dual " << c.dual;
        EXPECT_EQ(play_->releases, V{c.player});
    }

    // Two fingers in dual mode: each releases only its own player; a second
    // finger on the same side is ignored.
    play_->dual = true;
    game()->setGameVariable("0011", false);
    play_->presses.clear();
    play_->releases.clear();
    touchDown(left_, 1);
    touchDown(right_, 2);
    touchDown(left_ + engine::Vec2{20, 0}, 3);
    frames(1);
    EXPECT_EQ(play_->presses, (V{1, 2}));
    touchUp(left_ + engine::Vec2{20, 0}, 3);
    touchUp(right_, 2);
    frames(1);
    EXPECT_EQ(play_->releases, V{2});
    touchUp(left_, 1);
    frames(1);
    EXPECT_EQ(play_->releases, (V{2, 1}));
}

TEST_F(UILayerTest, KeysPressOncePerHoldAndTheCheckpointKeyRepeats) {
    keyDown(key::Space);
    keyDown(key::Space);  // a repeat while held
    keyDown(key::Up);
    keyUp(key::Space);
    keyUp(key::Up);
    frames(1);
    EXPECT_EQ(play_->presses, (V{1, 2}));
    EXPECT_EQ(play_->releases, (V{1, 2}));

    // Outside practice the checkpoint keys do nothing.
    key(key::Z);
    key(key::X);
    EXPECT_EQ(play_->count("markCheckpoint"), 0);
    EXPECT_EQ(play_->count("removeLastCheckpoint"), 0);

    play_->practice = true;
    keyDown(key::Z);
    keyDown(key::Z);  // held: the repeat removes the checkpoint just placed
    keyUp(key::Z);
    frames(1);
    EXPECT_EQ(play_->count("markCheckpoint"), 1);
    EXPECT_EQ(play_->count("removePendingCheckpoint"), 1);
    EXPECT_EQ(play_->count("removeLastCheckpoint"), 1);
    key(key::PadB);
    EXPECT_EQ(play_->count("removeLastCheckpoint"), 2);
}

TEST_F(UILayerTest, PauseButtonAndBackKeyPauseOnlyWhileEnabled) {
    hud()->disableMenu();
    director()->dispatchBackKey();
    frames(1);
    tap(centreOf(hud()->getPauseButton()));
    EXPECT_EQ(play_->count("pauseGame"), 0);

    // A disabled button takes no touch: that one pressed the player.
    EXPECT_EQ(play_->presses, V{1});
    hud()->enableMenu();
    tap(centreOf(hud()->getPauseButton()));
    EXPECT_EQ(play_->count("pauseGame"), 1);
    EXPECT_EQ(play_->presses, V{1});
}

TEST_F(UILayerTest, PauseButtonSitsTopRightOrTopLeftAndCheckpointsShowInPractice) {
    engine::Vec2 p = centreOf(hud()->getPauseButton());
    EXPECT_GT(p.x, 400);
    EXPECT_GT(p.y, 280);
    EXPECT_FALSE(hud()->getCheckpointMenu()->isVisible());
    hud()->toggleCheckpointsMenu(true);
    EXPECT_TRUE(hud()->getCheckpointMenu()->isVisible());

    game()->setGameVariable("0015", true);
    UILayer* other = UILayer::create();
    play_->addChild(other);
    EXPECT_LT(centreOf(other->getPauseButton()).x, 80);
}

// A finger held while the level pauses lifts on the pause overlay, so its
// end never reaches the HUD; the next press must still arrive.
TEST_F(UILayerTest, APressHeldWhenTheOverlayTakesTheInputDoesNotBlockTheNextOne) {
    touchDown(left_, 1);
    frames(1);
    ASSERT_EQ(play_->presses, V{1});
    play_->pauseGame(false);
    frames(1);
    touchUp(left_, 1);  // lands on the overlay
    frames(1);
    auto* pause = dynamic_cast<gameplay::PauseLayer*>(scene()->getChildren().back().get());
    ASSERT_NE(pause, nullptr);
    pause->onResume();
    frames(2);
    tap(left_, 2);
    EXPECT_EQ(play_->presses, (V{1, 1}));

    // The same under the retry panel, which leaves the layer running.
    touchDown(left_, 3);
    frames(1);
    gameplay::RetryLevelLayer* retry = gameplay::RetryLevelLayer::create();
    play_->addChild(retry, 100);
    retry->showLayer(true);
    frames(1);
    touchUp(left_, 3);
    frames(1);
    retry->onReplay();
    frames(1);
    tap(left_, 4);
    EXPECT_EQ(play_->presses, (V{1, 1, 1, 1}));
}

}  // namespace
}  // namespace playtest
