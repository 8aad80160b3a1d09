// The difficulty choice and the feature value, the two choice popups no
// button of the level page opens: what Submit, Cancel and the steps do.

#include "ScreenFixture.h"
#include "online_screens/rating/LevelFeatureLayer.h"
#include "online_screens/rating/RateLevelLayer.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace onlinescreentest {
namespace {

using online_screens::LevelFeatureLayer;
using online_screens::RateLevelLayer;

// A node, so that it can be held by a reference, which counts how often the popup reports its
// closing.
struct Told : engine::Node, online_screens::RateLevelDelegate {
    int closed = 0;
    void rateLevelClosed() override { ++closed; }
};

class ChoicePopupsTest : public ScreenTest {
  protected:
    template <class T>
    T* shown() {
        // Popups sit directly under the scene, so its own children are enough to search. Null
        // means that the popup has closed.
        for (const auto& child : scene()->getChildren())
            if (auto* popup = dynamic_cast<T*>(child.get())) return popup;
        return nullptr;
    }
    // The button of the popup's menu with the given tag.
    static engine::Node* tagged(ui::FramedPopup* popup, int tag) {
        for (const auto& child : popup->getButtonMenu()->getChildren())
            if (child->getTag() == tag) return child.get();
        return nullptr;
    }
};

TEST_F(ChoicePopupsTest, TheDifficultyChoiceClosesOnlyWithAFaceChosenAndTellsItsDelegate) {
    engine::Ref<Told> told(engine::create<Told>());
    RateLevelLayer* popup = RateLevelLayer::create(12);
    popup->setDelegate(told.get());
    popup->show();
    frames(30);
    // Submit is called before any face is chosen, so the popup must stay and the delegate must
    // hear nothing.
    popup->onRate();
    frames(1);
    EXPECT_EQ(shown<RateLevelLayer>(), popup) << "Submit without a face does nothing";
    EXPECT_EQ(told->closed, 0);

    popup->selectRating(tagged(popup, 3));
    EXPECT_EQ(popup->getSelectedRating(), 3);
    popup->selectRating(tagged(popup, 0));
    // Since 0 is a valid rating, "nothing chosen yet" can't be stored as 0, or Submit would refuse
    // the auto face.
    EXPECT_EQ(popup->getSelectedRating(), 0) << "the auto face counts as a choice";
    popup->onRate();
    frames(1);
    EXPECT_EQ(shown<RateLevelLayer>(), nullptr);
    // One call in total: the refused Submit above must not have counted.
    EXPECT_EQ(told->closed, 1);
}

TEST_F(ChoicePopupsTest, TheFeatureValueStepsStopsAtZeroAndSubmitsOnlyAboveIt) {
    LevelFeatureLayer* popup = LevelFeatureLayer::create(12);
    popup->show();
    frames(30);
    EXPECT_EQ(popup->getValue(), LevelFeatureLayer::kStartValue);
    popup->step(10);
    popup->step(-1);
    EXPECT_EQ(popup->getValue(), LevelFeatureLayer::kStartValue + 9);
    // The loop asks for 20000 less in total, far past zero, so it shows that the value stops there
    // and doesn't go negative.
    for (int i = 0; i < 2000; ++i) popup->step(-10);
    EXPECT_EQ(popup->getValue(), 0);
    popup->onSetFeatured();
    frames(1);
    EXPECT_EQ(shown<LevelFeatureLayer>(), popup) << "Submit at 0 does nothing";
    // One step above zero is the smallest value that Submit accepts.
    popup->step(1);
    popup->onSetFeatured();
    frames(1);
    EXPECT_EQ(shown<LevelFeatureLayer>(), nullptr);

    // Submit closed the first popup, so the delete button needs a new one.
    LevelFeatureLayer* again = LevelFeatureLayer::create(12);
    again->show();
    frames(30);
    again->onRemoveValues();
    frames(1);
    EXPECT_EQ(shown<LevelFeatureLayer>(), nullptr) << "the delete button closes too";
}

}  // namespace
}  // namespace onlinescreentest
