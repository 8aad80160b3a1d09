// The paged scroller: swipes that turn or keep the page, dots, looping and
// refilled pages, including a refill list shorter than the page layers.

#include "ui/scroll/VorlScrollLayer.h"

#include "FrameFixture.h"
#include "ui/scroll/TouchClock.h"

namespace {

using engine::Vec2;
using ui::VorlScrollLayer;

// Copies the number in a data entry to the tag of the page it fills, so a test can read from a
// page which entry it shows: "103" becomes tag 103.
class Filler : public ui::DynamicScrollDelegate {
  public:
    void updatePageWithObject(engine::Layer* page, engine::Object* data) override {
        // The cast is unchecked, so the arrays given to the scroller must hold engine::String
        // objects only.
        page->setTag(static_cast<engine::String*>(data)->intValue());
        ++fills;
    }
    int fills = 0;
};

class VorlScrollLayerTest : public uiframe::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        addFrame("smallDot.png", 6, 6);
        // Time comes from `now_`, so the speed of a swipe does not depend on how fast the test
        // runs.
        ui::TouchClock::set([this] { return now_; });
        scene_ = runScene();
    }
    void TearDown() override {
        // The clock's function captures this fixture, so it has to be taken out before the fixture
        // is destroyed.
        ui::TouchClock::set(nullptr);
        FrameTest::TearDown();
    }
    VorlScrollLayer* make(int pages, bool looped, engine::Array* data = nullptr) {
        std::vector<engine::Layer*> layers;
        for (int i = 0; i < pages; ++i) layers.push_back(engine::Layer::create());
        VorlScrollLayer* s = VorlScrollLayer::create(layers, 0, looped, data, data ? &filler_ : nullptr);
        scene_->addChild(s);
        frames(1);
        return s;
    }
    // The slide starts once the finger has moved 40 points; `dx` is measured from there.
    void swipe(float dx, double seconds) {
        // The first 40 points go in the direction of the swipe. For a `dx` of -99 the finger goes
        // from 240 to 200 and lifts at 101.
        const float start = 240 + (dx < 0 ? -40.0f : 40.0f);
        touchDown(Vec2(240, 160));
        touchMove(Vec2(start, 160));
        touchMove(Vec2(start + dx, 160));
        // Time passes only here, between the last move and the lift, so the speed is `dx` over
        // `seconds`.
        now_ += seconds;
        touchUp(Vec2(start + dx, 160));
        frames(70);
    }

    engine::Scene* scene_ = nullptr;
    Filler filler_;
    double now_ = 10;
};

TEST_F(VorlScrollLayerTest, LongOrFastSwipesTurnThePageAndShortSlowOnesDoNot) {
    VorlScrollLayer* s = make(3, false);
    EXPECT_EQ(s->getObjType(), VorlScrollLayer::kObjectType);
    swipe(-99, 0.2);  // 495 points a second
    EXPECT_EQ(s->getCurrentScreen(), 1);
    // 24 points in 0.01 s is 2400 points a second, yet the distance is too short to turn the page.
    swipe(-24, 0.01);
    EXPECT_EQ(s->getCurrentScreen(), 1);
    // At 2 points a second the speed counts for nothing; the distance of 100 is enough by itself.
    swipe(-100, 50);
    EXPECT_EQ(s->getCurrentScreen(), 2);
    swipe(-150, 0.2);  // past the last page: stays
    EXPECT_EQ(s->getCurrentScreen(), 2);
    // The third page, index 2, sits at -2 * 480.
    EXPECT_EQ(s->getInternalLayer()->getPosition(), Vec2(-960, 0));
}

TEST_F(VorlScrollLayerTest, DotsAreCentredAndMarkTheCurrentPage) {
    VorlScrollLayer* s = make(4, false);
    s->setPagesIndicatorPosition(Vec2(100, 30));
    const auto& dots = s->getDots();
    ASSERT_EQ(dots.size(), 4u);
    // The dots are 16 apart, so four of them span 48 and start 24 to the left of 100.
    EXPECT_EQ(dots[0]->getPosition(), Vec2(76, 30));
    EXPECT_EQ(dots[3]->getPosition(), Vec2(124, 30));
    s->instantMoveToPage(2);
    EXPECT_EQ(dots[2]->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(dots[0]->getColor(), (engine::Color3B{166, 166, 166}));
    // -720 is halfway between pages 1 and 2 and counts as page 1.
    EXPECT_EQ(s->pageNumberForPosition(Vec2(-1.5f * 480, 0)), 1);
}

TEST_F(VorlScrollLayerTest, LoopingWrapsToTheLastPageBeforeTheFirst) {
    VorlScrollLayer* s = make(3, true);
    swipe(120, 0.2);
    // The screen number is not wrapped: one step left of page 0 is -1. The layer of page 2 moves
    // to -480 to be shown there, and its dot is lit.
    EXPECT_EQ(s->getCurrentScreen(), -1);
    EXPECT_EQ(s->getPageLayers()[2]->getPosition(), Vec2(-480, 0));
    EXPECT_EQ(s->getDots()[2]->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(VorlScrollLayerTest, RefilledPagesFollowTheDataAsTheyLoop) {
    engine::Array* data = engine::Array::create();
    for (int i = 0; i < 5; ++i) data->addObject(engine::String::create(std::to_string(100 + i)));
    VorlScrollLayer* s = make(3, true, data);
    // Pages and dots are counted from the five entries, not from the three layers that take turns
    // showing them.
    EXPECT_EQ(s->getTotalPages(), 5);
    EXPECT_EQ(s->getDots().size(), 5u);
    s->instantMoveToPage(3);
    // Moving to page 3 also refills its neighbours, so all three layers hold 102 to 104.
    EXPECT_EQ(s->getPage(3)->getTag(), 103);
    EXPECT_EQ(s->getPage(4)->getTag(), 104);
    EXPECT_EQ(s->getPage(2)->getTag(), 102);
}

// With fewer than three entries the scroller gives up both refilling and looping, and keeps as
// many layers as there are entries.
TEST_F(VorlScrollLayerTest, ARefillListShorterThanThreeReadsOnlyWhatItHas) {
    for (int count : {0, 1, 2}) {
        engine::Array* data = engine::Array::create();
        for (int i = 0; i < count; ++i) data->addObject(engine::String::create(std::to_string(100 + i)));
        VorlScrollLayer* s = make(3, true, data);
        EXPECT_FALSE(s->isDynamic());
        EXPECT_FALSE(s->isLooped());
        EXPECT_EQ(s->getPageLayers().size(), std::size_t(count));
        EXPECT_EQ(s->getTotalPages(), count);
        if (count == 2) {
            // Though not dynamic, the second page was still filled with its own entry.
            EXPECT_EQ(s->getPageLayers()[1]->getTag(), 101);
        }
    }
}

}  // namespace
