// The modal alert through real touches and keys: only the newest popup takes
// input, buttons may close their own popup, and the priority steps come back.

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/ScrollingLayer.h"
#include "ui/text/TextArea.h"

namespace uitest {
namespace {

using ui::FLAlertLayer;

// Records every press; may open a follow-up alert from inside the callback.
struct Recorder : ui::FLAlertLayerProtocol {
    // Only the tag is kept, not the alert: a button may close its own popup, and a stored pointer
    // would then dangle by the time a test reads the record.
    struct Press {
        int tag;
        bool button2;
    };
    std::vector<Press> presses;
    bool openAnother = false;
    void FLAlert_Clicked(FLAlertLayer* alert, bool button2) override {
        presses.push_back({alert->getTag(), button2});
        if (openAnother) {
            // The flag drops before the new alert is built. That alert reports to this same
            // recorder, so pressing its button adds a press and does not open a third alert.
            openAnother = false;
            FLAlertLayer* next = FLAlertLayer::create(this, "Next", "Again?", "OK", nullptr);
            // The tag is the test's only handle on this alert, which it looks up later with
            // getChildByTag(99).
            next->setTag(99);
            next->show();
        }
    }
};

class AlertTest : public UiTest {
  protected:
    // The returned pointer owns nothing. Once one of the alert's buttons has been tapped the alert
    // may be destroyed, so a test must read button positions and anything else it needs before
    // that tap.
    FLAlertLayer* showAlert(const char* b1, const char* b2, int tag, float width = 300) {
        FLAlertLayer* alert = FLAlertLayer::create(&recorder, "Title", "A message", b1, b2, width);
        alert->setTag(tag);
        alert->setShowInstant(true);  // buttons at their final places at once
        alert->show();
        // One frame runs before the alert is handed out, so that buttons are measured and tapped
        // only after the popup has been through a frame.
        frames(1);
        return alert;
    }
    // The index follows the order in which the buttons joined the menu: 0 is the first caption, 1
    // the second. An alert created with a null second caption has no index 1 to ask for.
    static engine::Vec2 buttonAt(FLAlertLayer* alert, int index) {
        return centreOf(alert->getButtonMenu()->getChildren()[index].get());
    }
    // Takes the first Scale9Sprite among the direct children of the internal layer as the panel.
    // Without one it returns -1, which matches none of the expected heights, so the caller's check
    // fails instead of reading through a null pointer.
    static float panelHeight(FLAlertLayer* alert) {
        for (const auto& child : alert->getInternalLayer()->getChildren())
            if (auto* panel = dynamic_cast<engine::Scale9Sprite*>(child.get()))
                return panel->getContentSize().height;
        return -1;
    }
    // Call this after a popup has closed and before touching what lies beneath. The frames let
    // work the popup put off run, and the drain releases objects still queued in the pool.
    void settle() {
        frames(2);
        engine::ReleasePool::get().drain();
    }
    Recorder recorder;
};

TEST_F(AlertTest, OnlyTheNewestPopupTakesTouches) {
    // The screen's button counts its own presses, so a touch that leaks past the popups is told
    // apart from one that reaches an alert.
    int screenPresses = 0;
    auto* screenButton = ui::MenuItemSpriteExtra::create(ui::ButtonSprite::create("Screen"), nullptr,
                                                         [&](engine::Object*) { ++screenPresses; });
    engine::Menu* screenMenu = engine::Menu::createWithItems({screenButton});
    scene()->addChild(screenMenu);
    frames(1);
    engine::Vec2 screenPoint = centreOf(screenButton);

    // The lower alert is wider and has two buttons, so its No lies clear of the upper alert's
    // single button. If the two points met, the tap on lowerNo would press the upper alert and the
    // empty-record check would fail.
    FLAlertLayer* lower = showAlert("Yes", "No", 1, 360);
    engine::Vec2 lowerNo = buttonAt(lower, 1);
    FLAlertLayer* upper = showAlert("OK", nullptr, 2, 200);
    EXPECT_EQ(upper->getZOrder(), lower->getZOrder() + 1);
    EXPECT_GE(lower->getZOrder(), ui::kOverlayMinZ);

    tap(lowerNo);      // beside the upper alert's button: swallowed by it
    tap(screenPoint);  // the screen beneath hears nothing either
    EXPECT_TRUE(recorder.presses.empty());
    EXPECT_EQ(screenPresses, 0);

    // A weak handle watches the alert without keeping it alive. The raw pointer must not be used
    // after the tap below, because the alert is gone by then.
    engine::Weak<FLAlertLayer> weakUpper = upper;
    tap(buttonAt(upper, 0));  // the button closes its own popup
    ASSERT_EQ(recorder.presses.size(), 1u);
    EXPECT_EQ(recorder.presses[0].tag, 2);
    EXPECT_FALSE(weakUpper);  // removed, and nothing else kept it
    settle();

    // The same point that was swallowed earlier now reaches the lower alert and is recorded with
    // tag 1 and button2 true.
    tap(lowerNo);
    ASSERT_EQ(recorder.presses.size(), 2u);
    EXPECT_EQ(recorder.presses[1].tag, 1);
    EXPECT_TRUE(recorder.presses[1].button2);
    settle();
    tap(screenPoint);
    EXPECT_EQ(screenPresses, 1);
}

TEST_F(AlertTest, ADelegateMayOpenTheNextAlertFromItsCallback) {
    recorder.openAnother = true;
    FLAlertLayer* first = showAlert("OK", nullptr, 1);
    tap(buttonAt(first, 0));
    settle();
    FLAlertLayer* next = dynamic_cast<FLAlertLayer*>(scene()->getChildByTag(99));
    ASSERT_NE(next, nullptr);
    // This alert was shown without setShowInstant, so its button is still moving at first. Its
    // position is read only after 40 frames, about two thirds of a second.
    frames(40);  // popped in
    tap(buttonAt(next, 0));
    ASSERT_EQ(recorder.presses.size(), 2u);
    EXPECT_EQ(recorder.presses[1].tag, 99);
}

TEST_F(AlertTest, PlainAlertGivesThePriorityBackAndAScrollingOneLeavesItLower) {
    FLAlertLayer* plain = showAlert("OK", nullptr, 1);
    // The two values differ by one step: while the alert is up the dispatcher's target stands at
    // base - 2 and the alert itself is registered at base - 3.
    EXPECT_EQ(dispatcher().getTargetPrio(), kBasePrio - 2);
    EXPECT_EQ(dispatcher().priorityOf(plain), kBasePrio - 3);
    tap(buttonAt(plain, 0));
    settle();
    EXPECT_EQ(dispatcher().getTargetPrio(), kBasePrio);
    EXPECT_FALSE(dispatcher().getForcePrio());

    FLAlertLayer* scrolling =
        FLAlertLayer::create(&recorder, "Long", "Line\nLine\nLine", "OK", nullptr, 300, true, 250);
    scrolling->setShowInstant(true);
    scrolling->show();
    frames(1);
    tap(buttonAt(scrolling, 0));
    settle();
    // This is the value seen while the plain alert was still open, although the scrolling alert
    // has closed by now.
    EXPECT_EQ(dispatcher().getTargetPrio(), kBasePrio - 2);
}

TEST_F(AlertTest, PanelGrowsTwentyPointsPerLineBeyondTwo) {
    // The expected heights follow 140 + 20 × (lines - 2) and never drop under 140: one or two
    // lines give 140, three give 160 and four give 180.
    struct Case {
        const char* message;
        float height;
    } cases[] = {{"One line", 140}, {"One\nTwo", 140}, {"1\n2\n3", 160}, {"1\n2\n3\n4", 180}};
    for (const Case& c : cases) {
        // The alert is never shown, so the panel must already have its final size when create
        // returns. A null delegate will do because no button is pressed.
        FLAlertLayer* alert = FLAlertLayer::create(nullptr, "T", c.message, "OK", nullptr);
        EXPECT_EQ(panelHeight(alert), c.height) << c.message;
    }
}

TEST_F(AlertTest, KeysPressTheButtonsByTheRules) {
    struct Case {
        const char* name;
        bool twoButtons;
        bool reverseBack;
        int key;  // 0: the back key
        // Zero means that the key must leave the alert open; button2 is then not looked at.
        int presses;
        bool button2;
    } cases[] = {
        {"space, one button", false, false, engine::KEY_Space, 1, true},
        {"space, two buttons", true, false, engine::KEY_Space, 0, false},
        {"controller X, one button", false, false, engine::CONTROLLER_X, 1, true},
        {"controller X, two buttons", true, false, engine::CONTROLLER_X, 1, true},
        {"back", true, false, 0, 1, false},
        {"back reversed", true, true, 0, 1, true},
        {"escape", true, false, engine::KEY_Escape, 1, false},
    };
    for (const Case& c : cases) {
        // All cases share one recorder, so the presses of the previous case have to go before the
        // count is compared.
        recorder.presses.clear();
        FLAlertLayer* alert = FLAlertLayer::create(&recorder, "T", "M", "A", c.twoButtons ? "B" : nullptr);
        engine::Weak<FLAlertLayer> weakAlert = alert;
        alert->setReverseKeyBack(c.reverseBack);
        alert->show();
        frames(1);
        // The back key goes through the director and not through the key helper, so a zero in the
        // table picks that route.
        if (c.key == 0)
            director()->dispatchBackKey();
        else
            key(c.key);
        frames(1);
        // This must stop the test on a mismatch, since the next check reads presses[0] and would
        // run off an empty list.
        ASSERT_EQ(static_cast<int>(recorder.presses.size()), c.presses) << c.name;
        if (c.presses) {
            EXPECT_EQ(recorder.presses[0].button2, c.button2) << c.name;
            EXPECT_FALSE(weakAlert) << c.name;  // removed, and nothing else kept it
        } else {
            // No key closed this alert, so it is removed by hand; otherwise it would still be up
            // when the next case sends its key.
            alert->removeFromParent();
        }
        settle();
    }
}

TEST_F(AlertTest, ASecondFingerCannotPressWhileTheFirstHoldsAButton) {
    FLAlertLayer* alert = showAlert("Yes", "No", 1, 360);
    engine::Vec2 yes = buttonAt(alert, 0), no = buttonAt(alert, 1);
    // The first number of a touch is the finger's id. Finger 1 stays down on Yes while finger 2
    // goes down and up on No, which would be a full press if the menu followed both.
    dispatcher().touchesBegan({{1, yes}});
    dispatcher().touchesBegan({{2, no}});
    dispatcher().touchesEnded({{2, no}});
    frames(1);
    EXPECT_TRUE(recorder.presses.empty());
    // A cancel ends the hold without counting as a release, so Yes is not pressed either.
    dispatcher().touchesCancelled({{1, yes}});
    frames(1);
    EXPECT_TRUE(recorder.presses.empty());
    tap(no, 3);  // after the cancel the buttons answer again
    ASSERT_EQ(recorder.presses.size(), 1u);
    EXPECT_TRUE(recorder.presses[0].button2);
}

TEST_F(AlertTest, ScrollingViewDragsWithinItsRange) {
    FLAlertLayer* alert = FLAlertLayer::create(&recorder, "Long", "Text", "OK", nullptr, 200, true, 250);
    alert->setShowInstant(true);
    alert->show();
    frames(1);
    ui::ScrollingLayer* view = alert->getScrollingLayer();
    ASSERT_NE(view, nullptr);
    // The view is 370 by 180 around the centre (240, 160), so it spans x 55 to 425 and y 70 to
    // 250. The drag below starts inside it at (240, 200).
    EXPECT_EQ(view->getViewRect(), engine::Rect(240 - 185, 160 - 90, 370, 180));
    engine::Layer* content = view->getInternalLayer();
    EXPECT_EQ(content->getPosition(), engine::Vec2(0, -60));

    dispatcher().touchesBegan({{1, {240, 200}}});
    dispatcher().touchesMoved({{1, {240, 230}}});
    // The content follows the finger one to one: 30 up takes it from -60 to -30.
    EXPECT_EQ(content->getPositionY(), -30);
    // Another 270 up would bring the content to 240; it stops at -60 + 145 = 85.
    dispatcher().touchesMoved({{1, {240, 500}}});
    EXPECT_EQ(content->getPositionY(), 85);  // at most 145 above the start
    dispatcher().touchesMoved({{1, {240, -400}}});
    EXPECT_EQ(content->getPositionY(), -60);  // never below it
    // Letting go far from where the drag began must not reach the OK button, hence the empty
    // record below.
    dispatcher().touchesEnded({{1, {240, -400}}});
    frames(1);
    EXPECT_TRUE(recorder.presses.empty());
}

TEST_F(AlertTest, ScrollingMessageBeginsAtTheTopOfTheView) {
    // One line or twenty: the first line starts just under the view's top
    // edge, and the text's bottom never lies above its top.
    for (int lines : {1, 20}) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "A line of the message\n";
        FLAlertLayer* alert = FLAlertLayer::create(nullptr, "Help", text, "OK", nullptr, 300, true, 250);
        alert->setShowInstant(true);
        alert->show();
        frames(1);
        ui::ScrollingLayer* view = alert->getScrollingLayer();
        ASSERT_NE(view, nullptr);
        // This guards the [0] on the next line and shows that the whole message is a single text
        // area, however many lines it has.
        ASSERT_EQ(view->getInternalLayer()->getChildrenCount(), 1u);
        auto* message = dynamic_cast<ui::TextArea*>(view->getInternalLayer()->getChildren()[0].get());
        ASSERT_NE(message, nullptr);
        engine::Rect r = view->getViewRect();
        // The message's top edge, wherever its anchor lies.
        float top = message->convertToWorldSpace({0, message->getContentSize().height}).y;
        EXPECT_LT(top, r.getMaxY()) << lines;
        // Together the two bounds place the text's top less than 20 points under the view's top
        // edge, for the short text and the long one alike.
        EXPECT_GT(top, r.getMaxY() - 20) << lines;
        // Each alert is taken down before the next is shown, so the second pass does not run
        // beneath the first popup.
        alert->removeFromParent();
    }
}

}  // namespace
}  // namespace uitest
