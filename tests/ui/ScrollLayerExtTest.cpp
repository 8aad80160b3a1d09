// The scroll container: drags with a limited overshoot, flings measured by
// speed, the eased return inside the limits and the locks.

#include "ui/scroll/ScrollLayerExt.h"

#include "FrameFixture.h"
#include "ui/scroll/TouchClock.h"

namespace {

using engine::Vec2;
using ui::ScrollLayerExt;

class ScrollLayerExtTest : public uiframe::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ui::TouchClock::set([this] { return now_; });
        scene_ = runScene();
        layer_ = ScrollLayerExt::create(engine::Rect(0, 0, 200, 100));
        layer_->setContentLayerSize({200, 400});
        scene_->addChild(layer_);
        layer_->moveToTop();
        frames(1);
    }
    void TearDown() override {
        ui::TouchClock::set(nullptr);
        FrameTest::TearDown();
    }
    float y() const { return layer_->getContentLayer()->getPositionY(); }
    // A touch from `from` that moves in one step and ends `ms` later.
    void gesture(Vec2 from, Vec2 to, double ms, int id) {
        touchDown(from, id);
        touchMove(to, id);
        now_ += ms / 1000.0;
        touchUp(to, id);
    }

    engine::Scene* scene_ = nullptr;
    ScrollLayerExt* layer_ = nullptr;
    double now_ = 50;
};

TEST_F(ScrollLayerExtTest, ADragFollowsTheFingerUpToFiftyPointsPastALimit) {
    EXPECT_EQ(y(), -300);
    touchDown({100, 50});
    touchMove({100, 20});
    EXPECT_EQ(y(), -330);
    touchMove({100, -200});
    EXPECT_EQ(y(), -350);
    EXPECT_TRUE(layer_->getIsScrolling());
    now_ += 10;
    touchUp({100, -200});
    frames(30);
    EXPECT_EQ(y(), -300);
    EXPECT_FALSE(layer_->getIsScrolling());
}

TEST_F(ScrollLayerExtTest, AReleaseAtHalfAPointPerMillisecondIsAFling) {
    // 7.8125 points in 15.625 ms (values exact in binary).
    gesture({100, 50}, {100, 57.8125f}, 15.625, 1);
    frames(20);  // the fling moves by the whole gesture once more
    EXPECT_FLOAT_EQ(y(), -300 + 2 * 7.8125f);

    layer_->moveToTop();
    gesture({100, 50}, {100, 57.8125f}, 16, 2);  // just below: only the limits are enforced
    frames(30);
    EXPECT_FLOAT_EQ(y(), -300 + 7.8125f);
}

TEST_F(ScrollLayerExtTest, AFlingPastTheOvershootStopsThereAndEasesBack) {
    gesture({100, 50}, {100, 10}, 10, 1);  // 40 points in 10 ms: 30 past the top limit, then 40 more
    frames(7);                             // 0.1 s: at the overshoot limit
    EXPECT_FLOAT_EQ(y(), -350);
    frames(30);
    EXPECT_FLOAT_EQ(y(), -300);
}

TEST_F(ScrollLayerExtTest, LockedVerticallyTheContentMovesOnlySideways) {
    layer_->setLockVertical(true);
    touchDown({100, 50});
    touchMove({400, 0});
    EXPECT_EQ(layer_->getContentLayer()->getPosition(), Vec2(300, -300));
}

TEST_F(ScrollLayerExtTest, AShortContentRestsAtTheBottomLimitOrTheTopOne) {
    layer_->setContentLayerSize({200, 40});  // min y 60 is above max y 0
    layer_->getContentLayer()->setPositionY(10);
    layer_->constraintContent();
    frames(30);
    EXPECT_EQ(y(), 0);
    layer_->getContentLayer()->setPositionY(-5);
    layer_->constraintContent();
    frames(30);
    EXPECT_EQ(y(), 60);
}

}  // namespace
