// The keypad, the spinner, the achievement queue and the info button.

#include <vector>

#include "UiFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/AchievementNotifier.h"
#include "ui/popups/InfoAlertButton.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/popups/NumberInputLayer.h"
#include "ui/widgets/UiServices.h"

namespace uitest {
namespace {

// Exercises the small popups with real taps and frames. The keypad fixture is itself the pad's
// delegate, so a confirmed number lands in `closed`, while a pad closed in another way leaves it
// empty. The later fixtures replace the banner and the effect player, which makes the queue's
// order, timing and pitch observable without real artwork or sound.
class KeypadTest : public UiTest, public ui::NumberInputDelegate {
  protected:
    // Sets only the maximum, so the minimum stays at its default of four; the limits and the
    // delegate are in place before the pad shows.
    ui::NumberInputLayer* open(int maxNumbers) {
        ui::NumberInputLayer* pad = ui::NumberInputLayer::create();
        pad->setMaxNumbers(maxNumbers);
        pad->setDelegate(this);
        pad->setShowInstant(true);
        pad->show();
        frames(1);
        return pad;
    }
    static engine::Vec2 keyPoint(ui::NumberInputLayer* pad, int tag) {
        return centreOf(pad->getButtonMenu()->getChildByTag(tag));
    }
    // A digit key's tag is the digit itself, and '<' stands for the delete key with tag 10. The
    // confirm key, tag 12, has no character here and is tapped directly.
    void press(ui::NumberInputLayer* pad, const char* keys) {
        for (const char* k = keys; *k; ++k) tap(keyPoint(pad, *k == '<' ? 10 : *k - '0'));
    }
    void numberInputClosed(ui::NumberInputLayer* pad) override { closed.push_back(pad->getNumberString()); }
    std::vector<std::string> closed;
};

TEST_F(KeypadTest, AcceptsOnlyACountOfDigitsBetweenTheLimits) {
    ui::NumberInputLayer* pad = open(6);
    // A weak handle does not keep the pad alive, so it turns empty once the pad is really
    // destroyed.
    engine::Weak<ui::NumberInputLayer> weakPad = pad;
    press(pad, "<");  // nothing to delete
    press(pad, "123");
    // Three digits are one short of the minimum of four, so the button is greyed and the tap below
    // must neither close the pad nor report.
    EXPECT_FALSE(pad->getOkButton()->isEnabled());
    EXPECT_EQ(pad->getOkButton()->getNormalImage()->getColor(), (engine::Color3B{166, 166, 166}));
    tap(keyPoint(pad, 12));
    EXPECT_TRUE(closed.empty());
    press(pad, "4");
    EXPECT_TRUE(pad->getOkButton()->isEnabled());
    // With "1234" entered, 5 and 6 fill the last two places and 7, 8 and 9 are dropped.
    press(pad, "56789");  // beyond six digits ignored
    EXPECT_EQ(pad->getNumberString(), "123456");
    EXPECT_EQ(pad->getNumberLabel()->getString(), "123456");
    press(pad, "<");
    EXPECT_EQ(pad->getNumberString(), "12345");
    EXPECT_EQ(dynamic_cast<ui::ButtonSprite*>(pad->getOkButton()->getNormalImage())->getCaption(), "OK");
    tap(keyPoint(pad, 12));
    EXPECT_EQ(closed, (std::vector<std::string>{"12345"}));
    EXPECT_FALSE(weakPad);  // closed, and nothing else kept it
}

TEST_F(KeypadTest, TheDefaultTakesExactlyFourAndClosingCallsNoOne) {
    // This pad is never shown; it only serves to read the defaults before `pad` is pointed at an
    // opened one.
    ui::NumberInputLayer* pad = ui::NumberInputLayer::create();
    EXPECT_EQ(pad->getMinNumbers(), 4);
    EXPECT_EQ(pad->getMaxNumbers(), 4);
    pad = open(4);
    engine::Weak<ui::NumberInputLayer> weakPad = pad;
    press(pad, "12345");
    EXPECT_EQ(pad->getNumberString(), "1234");
    // The back key closes the pad without telling the delegate, even though four digits would have
    // been enough to confirm. The dispatcher's forced priority has to be gone afterwards.
    director()->dispatchBackKey();
    frames(1);
    EXPECT_FALSE(weakPad);  // closed, and nothing else kept it
    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(dispatcher().getForcePrio());
}

using LoadingCircleTest = UiTest;

TEST_F(LoadingCircleTest, TakesNoTouchesAndFadesAway) {
    int presses = 0;
    auto* button = ui::MenuItemSpriteExtra::create(ui::ButtonSprite::create("Under"), nullptr,
                                                   [&](engine::Object*) { ++presses; });
    scene()->addChild(engine::Menu::createWithItems({button}));
    // The strong reference keeps the circle alive after it removes itself, so its parent can still
    // be read at the end.
    engine::Ref<ui::LoadingCircle> circle = ui::LoadingCircle::create();
    circle->setDarkOverlay(true);
    circle->show();
    frames(30);
    EXPECT_EQ(circle->getZOrder(), ui::kOverlayMinZ);
    EXPECT_EQ(circle->getCircle()->getOpacity(), 200);
    // The circle is on top with its dark overlay, yet the button beneath still gets the tap.
    tap(centreOf(button));
    EXPECT_EQ(presses, 1);
    circle->fadeAndRemove();
    frames(30);
    EXPECT_EQ(circle->getParent(), nullptr);
}

// A banner that stays until the test lets it go.
class TestBanner : public ui::AchievementBanner {
  public:
    // Uses the target scene if one was set and the running scene otherwise. After one second it
    // calls finished(), which lets the notifier move on to the next banner.
    void show() override {
        engine::Node* parent = getTargetScene();
        if (!parent) parent = engine::Director::get()->getRunningScene();
        parent->addChild(this, ui::kOverlayMinZ);
        runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(1.0f),
                                                   engine::create<engine::CallFunc>([this] { finished(); })));
    }
};

class NotifierTest : public UiTest {
  protected:
    // The factory must be set before the first notification, because the first banner is made at
    // once rather than queued.
    void SetUp() override {
        UiTest::SetUp();
        ui::UiServices::setEffectPlayer([this](const ui::EffectRequest& e) { pitches.push_back(e.pitch); });
        notifier = ui::AchievementNotifier::create();
        notifier->setBannerFactory([](const std::string&, const std::string&, const std::string&) {
            return engine::createPlain<TestBanner>();
        });
    }
    void TearDown() override {
        // The effect player captures this fixture, so it is cleared before the fixture goes away.
        ui::UiServices::setEffectPlayer(nullptr);
        notifier.reset();
        UiTest::TearDown();
    }
    engine::Ref<ui::AchievementNotifier> notifier;
    std::vector<float> pitches;
};

TEST_F(NotifierTest, ShowsBannersOneAfterAnotherWithARisingChime) {
    for (int i = 0; i < 3; ++i) notifier->notifyAchievement("T", "D", "icon");
    // The first of the three banners is already showing, which leaves two waiting.
    EXPECT_EQ(notifier->queuedCount(), 2u);
    // At sixty frames a second this is about 3.3 seconds, enough for three banners of one second.
    frames(200);
    EXPECT_EQ(pitches, (std::vector<float>{1.0f, 1.05f, 1.1f}));
    EXPECT_EQ(notifier->getActiveBar(), nullptr);
    EXPECT_EQ(notifier->getStreak(), 0);
    // The queue ran empty and the streak went back to 0, so the chime starts again at the base
    // pitch instead of 1.15.
    notifier->notifyAchievement("T", "D", "icon");
    EXPECT_EQ(pitches.back(), 1.0f);
}

TEST_F(NotifierTest, TheBannerFollowsSceneSwitchesAndPlainPops) {
    // Reports the current scene first, so the notifier knows where to put the banner.
    notifier->willSwitchToScene(scene());
    notifier->notifyAchievement("T", "D", "icon");
    notifier->notifyAchievement("T", "D", "icon");
    ui::AchievementBanner* first = notifier->getActiveBar();
    EXPECT_EQ(first->getParent(), scene());

    engine::Scene* pushed = engine::Scene::create();
    director()->pushScene(pushed);
    notifier->willSwitchToScene(pushed);  // as the application controller reports it
    frames(10);
    EXPECT_EQ(first->getParent(), pushed);
    EXPECT_EQ(first->getZOrder(), ui::kOverlayMinZ);

    // The notifier gets no call for this pop, so it has to find out by itself within the next two
    // frames that its banner's scene is gone. The same banner must come back, not a new one.
    director()->popScene();  // not reported to anyone: the banner is shown again below
    frames(2);
    EXPECT_EQ(first->getParent(), scene());
    EXPECT_EQ(notifier->getActiveBar(), first);
    frames(70);  // its time ran out and the next one came
    ui::AchievementBanner* second = notifier->getActiveBar();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getParent(), scene());
    // The second banner has used up its second as well, and with nothing queued no active bar
    // remains.
    frames(70);
    EXPECT_EQ(notifier->getActiveBar(), nullptr);
}

using InfoButtonTest = UiTest;

TEST_F(InfoButtonTest, OpensAnAlertWithItsText) {
    // Counted before the menu is added: the menu and the alert opened by the tap make up the two
    // extra children.
    int before = static_cast<int>(scene()->getChildrenCount());
    ui::InfoAlertButton* info = ui::InfoAlertButton::create("Help", "Some <cy>help</c>.", 0.8f);
    scene()->addChild(engine::Menu::createWithItems({info}));
    frames(1);
    tap(centreOf(info));
    EXPECT_EQ(static_cast<int>(scene()->getChildrenCount()), before + 2);
    EXPECT_TRUE(dispatcher().getForcePrio());
}

}  // namespace
}  // namespace uitest
