// Counting labels: the step size, the ticks towards the target and the text.

#include "ui/labels/CounterLabel.h"

#include "FrameFixture.h"

namespace {

using ui::CounterLabel;
using ui::FormatterType;

// Drives counting labels in two ways. The first test ticks a label by hand through countTo, with
// no scene running, and collects the texts it shows, so whole sequences can be compared. The
// second puts a label in a running scene and lets frames pass, so its ticks come from the
// scheduler, and reads the text before, during and after the count.
class CounterLabelTest : public uiframe::FrameTest {
  protected:
    // Shown texts, one per 1/30 s tick, until the count stops.
    std::vector<std::string> countTo(CounterLabel* label, int target) {
        std::vector<std::string> shown;
        label->setTargetCount(target);
        // The limit of 40 ends the loop when a label never stops. The longest case, 0 to 19 in
        // singles, needs 19 steps.
        for (int i = 0; i < 40 && label->isCounting(); ++i) {
            label->updateCounter(CounterLabel::kTickInterval);
            // A text is kept once however many ticks show it. The first is kept even if it equals
            // the starting one, which is why 7 to 7 yields "7".
            if (shown.empty() || shown.back() != label->getString()) shown.push_back(label->getString());
        }
        return shown;
    }
};

TEST_F(CounterLabelTest, CountsInTenthsOfLargeDifferencesAndSinglesOfSmallOnes) {
    struct Case {
        int from, to, step;
        std::vector<std::string> shown;
    };
    // The step is a tenth of the difference, as 100 / 10 = 10, but at least one towards the
    // target: 50 to 47 gives -1. An empty text list leaves the sequence unchecked.
    const Case cases[] = {
        {0, 100, 10, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {50, 47, -1, {"49", "48", "47"}},
        {0, 15, 1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {0, 19, 1, {}},
        {7, 7, 0, {"7"}},
    };
    for (const Case& c : cases) {
        engine::Ref<CounterLabel> label =
            CounterLabel::create("", "missing.fnt", c.from, FormatterType::Integer);
        std::vector<std::string> shown = countTo(label, c.to);
        EXPECT_EQ(label->getStepSize(), c.step) << c.from << " to " << c.to;
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        }
        EXPECT_EQ(label->getCurrentCount(), c.to);
        EXPECT_FALSE(label->isCounting());
    }
}

TEST_F(CounterLabelTest, TicksRunOnTheSchedulerAndTheDecimalFormShowsHundredths) {
    engine::Scene* scene = runScene();
    engine::Ref<CounterLabel> label = CounterLabel::create("", "missing.fnt", 1000, FormatterType::Decimal);
    scene->addChild(label);
    EXPECT_EQ(label->getString(), "10.00");
    label->setTargetCount(1999);
    frames(2);
    EXPECT_NE(label->getString(), "10.00");
    // With the two frames above this makes 62, just over a second or about 31 ticks.
    frames(60);
    EXPECT_EQ(label->getString(), "19.99");
    EXPECT_FALSE(label->isCounting());

    label->setTargetCount(0);
    // The text must reach the target within this call, before a frame has run.
    label->fastUpdateCounter();
    EXPECT_EQ(label->getString(), "0.00");
    frames(3);
    EXPECT_FALSE(label->isCounting());
}

}  // namespace
