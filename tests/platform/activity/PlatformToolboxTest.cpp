// The toolbox statics reach the current activity with the arguments the
// game gave, and the activity's notices reach the game.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "platform/activity/ActivityCallbacks.h"
#include "platform/activity/AdToolbox.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/GooglePlayManager.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/activity/RecordingActivity.h"

namespace {

using platform::Activity;
using platform::PlatformToolbox;
using platform::RecordingActivity;

// Puts a recording activity in the global slot that the toolbox statics read, so a test can
// compare what arrived there with what it called.
class PlatformToolboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The slot takes ownership and hands back a plain pointer. The cast is valid because the
        // object just installed is a RecordingActivity. The pointer must not be used once another
        // activity, or none, is set.
        activity_ =
            static_cast<RecordingActivity*>(Activity::setCurrent(std::make_unique<RecordingActivity>()));
    }
    // Listeners and delegates are set as plain pointers to objects local to a test body, which are
    // already destroyed here. Left in place, they would be called by the next test's notices.
    void TearDown() override {
        Activity::setCurrent(nullptr);
        platform::ActivityCallbacks::setListener(nullptr);
        platform::GooglePlayManager::sharedState()->setDelegate(nullptr);
        platform::GooglePlayManager::sharedState()->setDelegate2(nullptr);
        engine::ReleasePool::get().drain();
    }
    RecordingActivity* activity_ = nullptr;
};

TEST_F(PlatformToolboxTest, CommandsReachTheActivityWithTheirArguments) {
    PlatformToolbox::onNativePause();
    PlatformToolbox::onNativeResume();
    PlatformToolbox::onToggleKeyboard();
    PlatformToolbox::setKeyboardState(true);
    PlatformToolbox::reportLoadingFinished();
    PlatformToolbox::signInGooglePlay();
    PlatformToolbox::signOutGooglePlay();
    PlatformToolbox::showAchievements();
    PlatformToolbox::sendMail("subject", "body", "to@zarvix.example");
    PlatformToolbox::tryShowRateDialog("Rate us");
    PlatformToolbox::openAppPage();
    // An empty address is dropped before it reaches the activity, so the list below has one
    // openURL entry, the one that follows.
    PlatformToolbox::openURL("");
    PlatformToolbox::openURL("https://zarvix.example/");
    // This call leaves no entry of its own: in the list below, openURL is followed directly by
    // enableBanner.
    platform::AdToolbox::setupAds();
    platform::AdToolbox::enableBanner();
    platform::AdToolbox::disableBanner();
    platform::AdToolbox::cacheInterstitial();
    platform::AdToolbox::showInterstitial();
    platform::EveryplayToolbox::firstSetup();
    platform::EveryplayToolbox::startRecording();
    platform::EveryplayToolbox::pauseRecording();
    platform::EveryplayToolbox::resumeRecording();
    platform::EveryplayToolbox::stopRecording();
    platform::EveryplayToolbox::playLastRecording();
    platform::EveryplayToolbox::setMetadataFromLevel(4071, "Deep Orbit");
    platform::EveryplayToolbox::showEveryplay();
    // Comparing the whole list checks order and arguments together, and also fails on an extra
    // call. Some names change on the way, such as signInGooglePlay to gameServicesSignIn and
    // firstSetup to setupEveryplay.
    EXPECT_EQ(activity_->calls, (std::vector<std::string>{"onNativePause",
                                                          "onNativeResume",
                                                          "onToggleKeyboard",
                                                          "setKeyboardState(true)",
                                                          "loadingFinished",
                                                          "gameServicesSignIn",
                                                          "gameServicesSignOut",
                                                          "showAchievements",
                                                          "sendMail(subject,body,to@zarvix.example)",
                                                          "tryShowRateDialog(Rate us)",
                                                          "openAppPage",
                                                          "openURL(https://zarvix.example/)",
                                                          "enableBanner",
                                                          "disableBanner",
                                                          "cacheInterstitial",
                                                          "showInterstitial",
                                                          "setupEveryplay",
                                                          "startRecording",
                                                          "pauseRecording",
                                                          "resumeRecording",
                                                          "stopRecording",
                                                          "playLastRecording",
                                                          "setEveryplayMetadata(4071,Deep Orbit)",
                                                          "showEveryplay"}));
}

TEST_F(PlatformToolboxTest, QueriesGiveTheActivitysAnswersAndNothingWithoutOne) {
    using Query = bool (*)();
    // The method text is both the key under which the recorder looks up its answer and the entry
    // it logs. It is the activity's name, which can differ from the toolbox's: isPaused asks
    // isRecordingPaused.
    struct Case {
        const char* method;
        Query query;
    };
    const Case cases[] = {
        {"isNetworkAvailable", &PlatformToolbox::isNetworkAvailable},
        {"shouldResumeSound", &PlatformToolbox::shouldResumeSound},
        {"gameServicesIsSignedIn", &PlatformToolbox::isSignedInGooglePlay},
        {"hasCachedInterstitial", &platform::AdToolbox::hasCachedInterstitial},
        {"isLowEndDevice", &platform::EveryplayToolbox::isLowEndDevice},
        {"isEveryplaySupported", &platform::EveryplayToolbox::isEveryplaySupported},
        {"isRecordingSupported", &platform::EveryplayToolbox::isRecordingSupported},
        {"isRecordingPaused", &platform::EveryplayToolbox::isPaused},
        {"isRecording", &platform::EveryplayToolbox::isRecording},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        activity_->calls.clear();
        // Both answers are tried, so a query that returns a fixed value fails on one of them.
        activity_->answers[c.method] = false;
        EXPECT_FALSE(c.query());
        activity_->answers[c.method] = true;
        EXPECT_TRUE(c.query());
        // Two queries must give two entries, which shows that the answer is asked for each time
        // and not remembered from the first call.
        EXPECT_EQ(activity_->calls, (std::vector<std::string>{c.method, c.method}));
    }
    activity_->userID = "device-7";
    EXPECT_EQ(PlatformToolbox::getUniqueUserID(), "device-7");
    EXPECT_EQ(PlatformToolbox::getUserID(), "device-7");

    // The activity is given up here, so activity_ must not be read in the rest of this test. With
    // no current activity the queries fall back to false and the id to an empty string.
    Activity::setCurrent(nullptr);
    for (const Case& c : cases) EXPECT_FALSE(c.query()) << c.method;
    EXPECT_EQ(PlatformToolbox::getUserID(), "");
    PlatformToolbox::onNativePause();  // and commands go nowhere, without fault
}

TEST_F(PlatformToolboxTest, AnAchievementIsReportedOnlyOnceReached) {
    // Progress is a percentage with its limit at 100: 99 is dropped without any call, and 100
    // becomes an unlock that carries only the id.
    PlatformToolbox::reportAchievementWithID("ach.partial", 99);
    PlatformToolbox::reportAchievementWithID("ach.done", 100);
    EXPECT_EQ(activity_->calls, (std::vector<std::string>{"unlockAchievement(ach.done)"}));
}

TEST_F(PlatformToolboxTest, LocalAnswersAndTheSmoothFixSetting) {
    EXPECT_FALSE(PlatformToolbox::isControllerConnected());
    EXPECT_FALSE(PlatformToolbox::isLowMemoryDevice());
    EXPECT_FALSE(PlatformToolbox::isHD());
    EXPECT_EQ(PlatformToolbox::getRawPath("song.mp3"), "");
    EXPECT_EQ(PlatformToolbox::getDisplaySize().width, 0);
    // The setting is kept in the director, which all tests share, so the test ends by switching it
    // off again.
    PlatformToolbox::toggleSmoothFix(true);
    EXPECT_TRUE(engine::Director::get()->getSmoothFix());
    PlatformToolbox::toggleSmoothFix(false);
    EXPECT_FALSE(engine::Director::get()->getSmoothFix());
    // None of the calls above may ask the activity; they are answered without it.
    EXPECT_TRUE(activity_->calls.empty());
}

// Logs a short name for each notice, so that one comparison covers which notices came and in what
// order.
class CountingListener : public platform::ActivityListener {
  public:
    void resumeSound() override { calls.push_back("resumeSound"); }
    void showMainMenuAd() override { calls.push_back("showMainMenuAd"); }
    void userDidAttemptToRateApp() override { calls.push_back("rated"); }
    void videoAdShowed() override { calls.push_back("adShowed"); }
    void videoAdHidden() override { calls.push_back("adHidden"); }
    void everyplayRecordingStopped() override { calls.push_back("recordingStopped"); }
    std::vector<std::string> calls;
};

TEST_F(PlatformToolboxTest, NoticesFromTheActivityReachTheListener) {
    using platform::ActivityCallbacks;
    // The notice must be dropped, not kept for later: the listener set below sees a single
    // resumeSound, and that one comes after showMainMenuAd.
    ActivityCallbacks::resumeSound();  // none installed yet
    CountingListener listener;
    ActivityCallbacks::setListener(&listener);
    // Of the three names only "mainMenu" leads to a call on the listener. The other name and the
    // empty one are ignored.
    ActivityCallbacks::didCacheInterstitial("levelEnd");
    ActivityCallbacks::didCacheInterstitial("mainMenu");
    ActivityCallbacks::didCacheInterstitial("");
    ActivityCallbacks::resumeSound();
    // The listener has no method for this one, and it adds nothing to the expected list.
    ActivityCallbacks::hideLoadingCircle();
    ActivityCallbacks::userDidAttemptToRateApp();
    ActivityCallbacks::videoAdShowed();
    ActivityCallbacks::videoAdHidden();
    ActivityCallbacks::everyplayRecordingStopped();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"showMainMenuAd", "resumeSound", "rated", "adShowed",
                                                        "adHidden", "recordingStopped"}));
}

// A delegate that is also a reference-counted node, as a screen is. It can go away while the
// manager still has it set.
class SignInScreen : public engine::Node, public platform::GooglePlayDelegate {
  public:
    void googlePlaySignedIn() override { ++signedIn; }
    int signedIn = 0;
};

// A plain delegate that lives on the test's stack and outlasts the screen, so its count shows that
// notices keep coming.
class SignInWatcher : public platform::GooglePlayDelegate {
  public:
    void googlePlaySignedIn() override { ++signedIn; }
    int signedIn = 0;
};

TEST_F(PlatformToolboxTest, SignInReachesEachSetDelegateAndNotAGoneScreen) {
    platform::GooglePlayManager* manager = platform::GooglePlayManager::sharedState();
    SignInWatcher watcher;
    // The manager has two delegate slots. Only the second is filled here, so the notice must also
    // cope with an empty first one.
    manager->setDelegate2(&watcher);
    platform::ActivityCallbacks::googlePlaySignedIn();
    EXPECT_EQ(watcher.signedIn, 1);

    engine::Ref<SignInScreen> screen = engine::create<SignInScreen>();
    // The manager gets a plain pointer and must not keep the screen alive, or the null check
    // further down would fail.
    manager->setDelegate(screen.get());
    platform::ActivityCallbacks::googlePlaySignedIn();
    EXPECT_EQ(screen->signedIn, 1);
    EXPECT_EQ(watcher.signedIn, 2);

    // The screen goes only when its last reference does. The pool may still hold one from its
    // creation, so clearing the Ref is followed by a drain.
    screen = nullptr;
    engine::ReleasePool::get().drain();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    platform::ActivityCallbacks::googlePlaySignedIn();
    // The watcher has counted 1, 2 and now 3: the empty first slot does not stop the notice from
    // reaching the second.
    EXPECT_EQ(watcher.signedIn, 3);
}

}  // namespace
