// The support panel through real touches: it opens from the settings panel's
// Help button, names the audio libraries this build uses, shows the
// low-detail notice once, offers the access request only to an account,
// hides the vault hint once its code is used, mails the details a helper
// needs, and routes the access request's answer to its popup only.

#include <algorithm>
#include <memory>
#include <vector>

#include "ScreenFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/transport/ZVHttpType.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "platform/activity/Activity.h"
#include "platform/activity/RecordingActivity.h"
#include "screens/navigation/LinkSettings.h"
#include "screens/options/OptionsLayer.h"
#include "screens/options/OptionsLinks.h"
#include "screens/support/SupportLayer.h"
#include "state/manager/GameManager.h"
#include "support/NodeBoxes.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"

namespace screentest {
namespace {

using screens::SupportLayer;
using Type = online::ZVHttpType;
using testsupport::collectShown;
using testsupport::overlap;
using testsupport::worldBox;

// Frames are counted at sixty a second, so this is one second. Opening support from the settings
// panel takes two slides, one out and one in, and the tests that tap Help wait 3 * kSlide = 180
// frames to have a slide to spare.
constexpr int kSlide = 60;  // frames for a panel to slide in or out

// Walks the tree depth first and tests a node before its children, so the match nearest the front
// of the child order wins, and root itself can be the answer. The cast also accepts classes
// derived from T. The root must not be null; the result is null when nothing matches.
template <class T>
T* find(engine::Node* root) {
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (const auto& child : root->getChildren())
        if (T* hit = find<T>(child.get())) return hit;
    return nullptr;
}

// Counts root and everything below it, and goes on below a match, so nested matches add up too.
// Visibility is not consulted: a hidden node still counts.
template <class T>
int countOf(engine::Node* root) {
    int n = dynamic_cast<T*>(root) ? 1 : 0;
    for (const auto& child : root->getChildren()) n += countOf<T>(child.get());
    return n;
}

// Every test runs against a recording activity, so a mail or an opened address ends as a line of
// text in its calls instead of leaving the program. Links, accounts and the activity are shared by
// the whole process, which is why TearDown puts each of them back.
class SupportTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The unique_ptr hands ownership over, so activity_ is only a borrowed pointer, good until
        // TearDown sets the current activity to null. The static_cast holds because the object
        // installed here is a RecordingActivity.
        activity_ = static_cast<platform::RecordingActivity*>(
            platform::Activity::setCurrent(std::make_unique<platform::RecordingActivity>()));
        // Tests start online; the offline test overrides this answer before it opens the panel.
        activity_->answers["isNetworkAvailable"] = true;
    }
    void TearDown() override {
        // Both are shared objects reset to their defaults. Without this, an address or the support
        // factory set by one test would still be there in the next, and the test for unset links
        // would find buttons.
        screens::OptionsLinks::get() = {};
        screens::LinkSettings::get() = {};
        platform::Activity::setCurrent(nullptr);
        ScreenTest::TearDown();
        online::GameLevelManager::resetSharedState();
        online::ZVAccountManager::resetSharedState();
        // Drained last, so that objects the steps above leave in the release pool are let go
        // before the next test starts.
        engine::ReleasePool::get().drain();
    }
    // Adds the panel straight to the scene, without the settings panel and its slides, so two
    // frames are enough. Set links and the account first if their buttons are wanted, since they
    // are decided when the panel is built. Each call adds another panel and leaves earlier ones in
    // the scene.
    SupportLayer* open() {
        SupportLayer* panel = SupportLayer::create();
        scene()->addChild(panel, 100);
        panel->showLayer(true);
        frames(2);
        return panel;
    }
    int alerts() { return countOf<ui::FLAlertLayer>(scene()); }
    // Must run before open() for the FAQ, mail and logo buttons to appear.
    static void setAllLinks() {
        screens::LinkSettings& links = screens::LinkSettings::get();
        links.faqPage = "https://zarvix.test/faq";
        links.supportMail = "help@zarvix.test";
        links.makerSite = "https://zarvix.test/";
        links.engineSite = "https://engine.zarvix.test/";
    }
    // The captions and frames of the buttons the panel shows.
    static std::vector<std::string> shownButtons(SupportLayer* panel) {
        std::vector<ui::MenuItemSpriteExtra*> items;
        // The walk starts at the list's parent, so that buttons placed beside the list are found
        // as well as those inside it.
        collectShown(panel->getListLayer()->getParent(), items);
        std::vector<std::string> names;
        for (ui::MenuItemSpriteExtra* item : items) {
            // A text button gives its caption and a logo button the name of the frame it displays.
            // A button with some other picture adds nothing, and a logo that is a plain sprite
            // never gets here because only menu items were collected.
            if (auto* face = dynamic_cast<ui::ButtonSprite*>(item->getNormalImage()))
                names.push_back(face->getBtnLabel()->getString());
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage()))
                for (const char* logo : {"quillfenlogo_small.png", "engineLogo_001.png"})
                    if (sprite->isFrameDisplayed(engine::SpriteFrameCache::get()->frameForKey(logo)))
                        names.push_back(logo);
        }
        return names;
    }
    std::vector<std::string> mails() const {
        std::vector<std::string> out;
        // Recorded calls read like "sendMail(...)". Searching backwards from position 0 can match
        // only at the start, so this is a prefix test.
        for (const std::string& call : activity_->calls)
            if (call.rfind("sendMail", 0) == 0) out.push_back(call);
        return out;
    }
    platform::RecordingActivity* activity_ = nullptr;
};

TEST_F(SupportTest, TheSettingsPanelsHelpButtonSlidesTheSupportPanelIn) {
    // The settings panel gets its support panel through this factory, so a test that goes through
    // Help has to set it first.
    screens::OptionsLinks::get().support = []() -> ui::OverlayLayer* { return SupportLayer::create(); };
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 10);
    options->showLayer(true);
    frames(2);
    options->onSupport(nullptr);
    frames(kSlide);
    SupportLayer* panel = find<SupportLayer>(scene());
    ASSERT_TRUE(panel);
    // The settings panel was added at 10, so the support panel is drawn above it.
    EXPECT_EQ(panel->getZOrder(), 100);
    frames(kSlide);
    // Its toggle answers a real touch once it has slid in.
    const bool before = game()->getPerformanceMode();
    tap(centreOf(panel->getLowDetailToggle()));
    // Compared with the value read before the tap, so the check holds whichever mode the game
    // starts in.
    EXPECT_NE(game()->getPerformanceMode(), before);
}

// The recording check waits a second for the platform's setup. When the
// settings panel leaves before it answers, its alert is dropped with it
// instead of landing over the support panel, which keeps taps and keys.
TEST_F(SupportTest, AWaitingRecordingCheckIsDroppedWhenTheSettingsPanelLeaves) {
    screens::OptionsLinks::get().support = []() -> ui::OverlayLayer* { return SupportLayer::create(); };
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 10);
    options->showLayer(true);
    frames(2);
    tapNode(options->getRecordToggle());
    frames(30);  // half the setup's second
    // Stops the test here if the button is missing, before tapNode is given a null pointer.
    ASSERT_NE(options->getTextButton("Help"), nullptr);
    tapNode(options->getTextButton("Help"));
    // With the 30 frames above this makes 210, well past the second the check needs. An alert that
    // had survived the settings panel would be showing by now, so the zero below means it was
    // dropped.
    frames(3 * kSlide);
    EXPECT_EQ(alerts(), 0);
    // The check never answered, so the tap on the toggle must not have switched recording on.
    EXPECT_FALSE(game()->getRecordGameplay());
    SupportLayer* panel = find<SupportLayer>(scene());
    ASSERT_TRUE(panel);
    game()->setShowedLowDetailDialog(true);  // the toggle answers without a notice
    const bool before = game()->getPerformanceMode();
    tap(centreOf(panel->getLowDetailToggle()));
    EXPECT_NE(game()->getPerformanceMode(), before);
    EXPECT_EQ(alerts(), 0);
    // Press and release are both sent, so the key is not left held down for later input.
    director()->dispatchKey(engine::KEY_Escape, true);
    director()->dispatchKey(engine::KEY_Escape, false);
    frames(kSlide);
    EXPECT_EQ(find<SupportLayer>(scene()), nullptr);
}

// Shown while the panel is open, the check's alert takes the keys and touches over the panel.
TEST_F(SupportTest, TheRecordingAlertTakesKeysAndTouchesOverTheSettingsPanel) {
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 10);
    options->showLayer(true);
    frames(2);
    game()->setDidSetupEveryplay(true);  // the check answers at once
    tapNode(options->getRecordToggle());
    ASSERT_EQ(alerts(), 1);
    // The toggle is still in the same place. Had the tap reached it, the check would have answered
    // at once again and the count would be 2.
    tapNode(options->getRecordToggle());  // beneath the alert: nothing
    EXPECT_EQ(alerts(), 1);
    director()->dispatchKey(engine::KEY_Escape, true);
    director()->dispatchKey(engine::KEY_Escape, false);
    frames(2);
    EXPECT_EQ(alerts(), 0);
    EXPECT_TRUE(options->isRunning()) << "Escape closed the alert, not the panel beneath";
}

// Any alert shown over the support panel the settings opened takes the taps
// and keys it is drawn above.
TEST_F(SupportTest, AnAlertOverTheSupportPanelTakesItsTapsAndKeys) {
    screens::OptionsLinks::get().support = []() -> ui::OverlayLayer* { return SupportLayer::create(); };
    screens::OptionsLayer* options = screens::OptionsLayer::create();
    scene()->addChild(options, 10);
    options->showLayer(true);
    frames(2);
    tapNode(options->getTextButton("Help"));
    frames(3 * kSlide);
    ASSERT_TRUE(find<SupportLayer>(scene()));
    // The same kind of alert is closed once by its button and once by Escape. The second round
    // also relies on the first having left the support panel in place.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "OK");
        // The last null leaves out the second button, so btn1 is the OK button that the tap below
        // aims at.
        ui::FLAlertLayer* alert = ui::FLAlertLayer::create(nullptr, "Notice", "A notice.", "OK", nullptr);
        alert->show();
        frames(30);
        ASSERT_EQ(alerts(), 1);
        if (byKey) {
            director()->dispatchKey(engine::KEY_Escape, true);
            director()->dispatchKey(engine::KEY_Escape, false);
        } else {
            tap(centreOf(alert->getBtn1()));
        }
        frames(2);
        EXPECT_EQ(alerts(), 0);
        EXPECT_TRUE(find<SupportLayer>(scene())) << "the panel beneath stays";
    }
}

TEST_F(SupportTest, TheCreditNamesTheAudioLibrariesOfThisBuild) {
    SupportLayer* panel = open();
    EXPECT_EQ(panel->getAudioCredit()->getString(), "Audio by SDL2 and libsndfile");
}

// The buttons, logos and the audio line keep clear of one another and of
// the panel's title bar at 16:9 and at 4:3.
TEST_F(SupportTest, ItsButtonsAndCreditsKeepApartWideAndNarrow) {
    // The ratios are 1136 / 640 = 1.775 and 960 / 720 = 1.333. Each round lays the screen out
    // afresh and builds a new panel on it.
    for (engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 720}}) {
        SCOPED_TRACE(window.width);
        setUpScreen(window);
        // The account brings the request button and the links bring the rest, so the fullest
        // layout the panel has is the one measured.
        online::ZVAccountManager::sharedState()->linkToAccount("Tamsin", "secret", 42, 7);
        setAllLinks();
        SupportLayer* panel = open();
        std::vector<ui::MenuItemSpriteExtra*> items;
        collectShown(panel->getListLayer()->getParent(), items);
        std::vector<engine::Rect> boxes;
        for (auto* item : items)
            if (item != panel->getBackButton()) boxes.push_back(worldBox(item->getNormalImage()));
        // A floor on the count, so the overlap checks cannot pass merely because the panel is
        // nearly empty.
        ASSERT_GE(boxes.size(), 6u);  // FAQ, Email Support, Restore, Req, the two logos, the toggle
        boxes.push_back(worldBox(panel->getAudioCredit()));
        const engine::Rect title = worldBox(panel->getListLayer()->getTopBar());

        // Each box is held against the title bar, and each pair is compared once because j starts
        // after i. Eight boxes, for instance, give 8 title checks and 28 pairs.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(overlap(boxes[i], title)) << i;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " " << j;
        }
        // The panel and the account both go, so the second window size starts from the same state
        // as the first.
        panel->removeFromParentAndCleanup(true);
        online::ZVAccountManager::resetSharedState();
    }
}

// A link whose address is not set is not offered: its button is left out,
// and a logo without a site is a plain picture.
TEST_F(SupportTest, OnlyTheLinksWhoseAddressIsSetAreButtons) {
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const char* linked[] = {"FAQ", "Email Support", "quillfenlogo_small.png", "engineLogo_001.png"};
    std::vector<std::string> bare = shownButtons(open());
    for (const char* name : linked) EXPECT_FALSE(has(bare, name)) << name;
    // Restore depends on no address. Finding it also shows that the list was really read, as an
    // empty list would satisfy the checks above.
    EXPECT_TRUE(has(bare, "Restore"));

    setAllLinks();
    // A new panel is needed to see the links. The first one stays in the scene, but shownButtons
    // reads only the panel it is given.
    SupportLayer* panel = open();
    std::vector<std::string> full = shownButtons(panel);
    for (const char* name : linked) EXPECT_TRUE(has(full, name)) << name;
    panel->onFAQ();
    EXPECT_NE(std::find(activity_->calls.begin(), activity_->calls.end(), "openURL(https://zarvix.test/faq)"),
              activity_->calls.end());
}

TEST_F(SupportTest, TheLowDetailNoticeShowsOnlyOnTheFirstSwitchEver) {
    SupportLayer* panel = open();
    // The three calls switch the mode on, off and on again. The notice comes with the first and
    // sets the shown flag, so the third, which switches the mode on once more, adds no alert.
    panel->onLowDetail();
    EXPECT_TRUE(game()->getPerformanceMode());
    EXPECT_EQ(alerts(), 1);
    panel->onLowDetail();
    panel->onLowDetail();
    EXPECT_TRUE(game()->getPerformanceMode());
    EXPECT_EQ(alerts(), 1);
    EXPECT_TRUE(game()->getShowedLowDetailDialog());
}

TEST_F(SupportTest, OnlyALoggedInAccountGetsTheRequestButton) {
    EXPECT_EQ(open()->getRequestButton(), nullptr);
    online::ZVAccountManager::sharedState()->linkToAccount("Tamsin", "secret", 42, 7);
    // The first panel was built without an account, so the button is looked for on one built after
    // the login.
    SupportLayer* second = open();
    ASSERT_TRUE(second->getRequestButton());
    EXPECT_TRUE(second->getRequestButton()->isVisible());
}

TEST_F(SupportTest, TheVaultHintFadesInUntilItsCodeIsUsed) {
    SupportLayer* panel = open();
    ASSERT_TRUE(panel->getHintLabel());
    EXPECT_EQ(panel->getHintLabel()->getString(), "\"fernwhisk\"");
    EXPECT_EQ(panel->getHintLabel()->getParent(), panel);
    // Eleven seconds of frames, by which time the fade has ended and the label rests at its final
    // opacity.
    frames(11 * 60);
    EXPECT_EQ(panel->getHintLabel()->getOpacity(), SupportLayer::kHintOpacity);
    // Reporting 100 completes the achievement. The label is decided when a panel is built, so its
    // absence is checked on a new one.
    state::AchievementManager::sharedState()->reportAchievementWithID("zarvix.ach.secret08", 100, false);
    EXPECT_EQ(open()->getHintLabel(), nullptr);
}

TEST_F(SupportTest, TheSupportMailCarriesTheDetailsAndAnEmptyAddressSendsNothing) {
    game()->setPlayerUDID("device-7");
    online::ZVAccountManager::sharedState()->linkToAccount("Tamsin", "secret", 42, 7);
    // The body is a static function that reads the id and the account name from the shared
    // managers when called, so it needs no panel.
    EXPECT_EQ(SupportLayer::supportMailBody(),
              "\n\nGame: Zarvix\n\nUserID: device-7\n\nAccount: Tamsin\n\nPlatform: 0\n\nVersion: 20 - 29");
    SupportLayer* panel = open();
    panel->sendSupportMail();
    EXPECT_TRUE(mails().empty());
    // Set while the panel is already open. The address is read when the mail is asked for,
    // although the button itself was decided at creation.
    screens::LinkSettings::get().supportMail = "help@zarvix.test";
    panel->onEmail();
    auto* confirm = find<ui::FLAlertLayer>(scene());
    ASSERT_TRUE(confirm);
    // The mail leaves only on the alert's second button; onEmail by itself just asks.
    confirm->onBtn2(nullptr);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].rfind("sendMail(Zarvix Support,", 0), 0u) << mails()[0];
    // The closing bracket in the search text shows that the address is the last argument of the
    // recorded call.
    EXPECT_NE(mails()[0].find("help@zarvix.test)"), std::string::npos) << mails()[0];
}

TEST_F(SupportTest, OfflineTheMailAndTheRestoreOnlySaySo) {
    activity_->answers["isNetworkAvailable"] = false;
    // With an address set, being offline is the only reason left for no mail to go out.
    screens::LinkSettings::get().supportMail = "help@zarvix.test";
    SupportLayer* panel = open();
    panel->onEmail();
    panel->onRestore();
    // One alert for each call; neither is closed in between, so both are still counted.
    EXPECT_EQ(alerts(), 2);
    EXPECT_TRUE(mails().empty());
}

TEST_F(SupportTest, TheAccessAnswerReachesOnlyTheOpenPopup) {
    online::ZVAccountManager::sharedState()->linkToAccount("Tamsin", "secret", 42, 7);
    SupportLayer* panel = open();
    // With the power already held there is nothing to ask for, so the request ends in an alert and
    // no popup is made.
    game()->setHasRatingPower(true);
    panel->onRequestAccess();
    EXPECT_EQ(panel->getAccessPopup(), nullptr);
    EXPECT_EQ(alerts(), 1);  // "Granted"
    game()->setHasRatingPower(false);
    panel->onRequestAccess();
    online_screens::UploadActionPopup* popup = panel->getAccessPopup();
    ASSERT_TRUE(popup);
    // Both failures carry the id 0 and differ only in type, so it is the type that decides whether
    // the popup takes the answer.
    panel->uploadActionFailed(0, Type::DeleteComment);
    EXPECT_FALSE(popup->isFinished());
    panel->uploadActionFailed(0, Type::RequestUserAccess);
    EXPECT_TRUE(popup->isFinished());
    EXPECT_EQ(popup->getMessage()->getString(), "Failed. Nothing found.");
    panel->onClosePopup(popup);
    frames(1);
    EXPECT_EQ(panel->getAccessPopup(), nullptr);
    // The panel has let go of its popup by now, so the handler has to cope with a null one. The
    // test passes if the call simply returns.
    panel->uploadActionFinished(0, Type::RequestUserAccess);  // late: nothing to show it on
}

}  // namespace
}  // namespace screentest
