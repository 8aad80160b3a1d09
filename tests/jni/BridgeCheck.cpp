// The native half of the Java bridge check: drives every platform operation
// through the library's Java activity, and records the activity's notices
// as the game would receive them, for the Java side to compare.

#include <jni.h>

#include <string>

#include "engine/core/Director.h"
#include "host/jni/SurfaceHandlers.h"
#include "platform/activity/ActivityCallbacks.h"
#include "platform/activity/AdToolbox.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/GooglePlayManager.h"
#include "platform/activity/PlatformToolbox.h"

namespace {

using platform::AdToolbox;
using platform::EveryplayToolbox;
using platform::PlatformToolbox;

std::string gNotices;

void note(const char* what) {
    if (!gNotices.empty()) gNotices += ',';
    gNotices += what;
}

class Listener : public platform::ActivityListener, public platform::GooglePlayDelegate {
  public:
    void resumeSound() override { note("resumeSound"); }
    void showMainMenuAd() override { note("showMainMenuAd"); }
    void userDidAttemptToRateApp() override { note("rated"); }
    void videoAdShowed() override { note("adShowed"); }
    void videoAdHidden() override { note("adHidden"); }
    void everyplayRecordingStopped() override { note("recordingStopped"); }
    void googlePlaySignedIn() override { note("signedIn"); }
};

Listener gListener;

const char* yes(bool value) {
    return value ? "true" : "false";
}

jstring text(JNIEnv* env, const std::string& value) {
    return env->NewStringUTF(value.c_str());
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_customQuillfen_BridgeCheck_listen(JNIEnv*, jclass) {
    platform::ActivityCallbacks::setListener(&gListener);
    platform::GooglePlayManager::sharedState()->setDelegate2(&gListener);
    host::jni::setSurfaceHandlers({[] { note("startGame"); }, [] { note("reloadGraphics"); }});
    engine::Director::get()->getNotificationCenter().addObserver(&gListener, host::jni::kComeToForeground,
                                                                 [](engine::Object*) { note("foreground"); });
}

JNIEXPORT jstring JNICALL Java_com_customQuillfen_BridgeCheck_notices(JNIEnv* env, jclass) {
    engine::Size size = engine::Director::get()->getFrameSize();
    return text(env, gNotices + ";frame=" + std::to_string(static_cast<int>(size.width)) + "x" +
                         std::to_string(static_cast<int>(size.height)));
}

// Every operation in a fixed order; the answers come back as "name=value;".
JNIEXPORT jstring JNICALL Java_com_customQuillfen_BridgeCheck_callPlatform(JNIEnv* env, jclass) {
    std::string answers;
    auto answer = [&](const char* name, const std::string& value) {
        answers += std::string(name) + "=" + value + ";";
    };
    answer("userID", PlatformToolbox::getUserID());
    answer("network", yes(PlatformToolbox::isNetworkAvailable()));
    PlatformToolbox::onNativePause();
    PlatformToolbox::onNativeResume();
    PlatformToolbox::onToggleKeyboard();
    PlatformToolbox::setKeyboardState(true);
    answer("resumeSound", yes(PlatformToolbox::shouldResumeSound()));
    PlatformToolbox::reportLoadingFinished();
    answer("signedIn", yes(PlatformToolbox::isSignedInGooglePlay()));
    PlatformToolbox::signInGooglePlay();
    PlatformToolbox::signOutGooglePlay();
    PlatformToolbox::reportAchievementWithID("ach.partial", 99);
    PlatformToolbox::reportAchievementWithID("ach.done", 100);
    PlatformToolbox::showAchievements();
    PlatformToolbox::sendMail("Subject \xC3\xA9", "Body\nline", "help@zarvix.example");
    PlatformToolbox::tryShowRateDialog("Rate us");
    PlatformToolbox::openAppPage();  // throws on the Java side
    PlatformToolbox::openURL("https://zarvix.example/");
    AdToolbox::enableBanner();
    AdToolbox::disableBanner();
    AdToolbox::cacheInterstitial();
    AdToolbox::showInterstitial();
    answer("cached", yes(AdToolbox::hasCachedInterstitial()));
    EveryplayToolbox::firstSetup();
    answer("lowEnd", yes(EveryplayToolbox::isLowEndDevice()));
    answer("supported", yes(EveryplayToolbox::isEveryplaySupported()));
    answer("recordingSupported", yes(EveryplayToolbox::isRecordingSupported()));
    answer("paused", yes(EveryplayToolbox::isPaused()));
    answer("recording", yes(EveryplayToolbox::isRecording()));  // missing on the Java side
    EveryplayToolbox::startRecording();
    EveryplayToolbox::pauseRecording();
    EveryplayToolbox::resumeRecording();
    EveryplayToolbox::stopRecording();
    EveryplayToolbox::playLastRecording();
    EveryplayToolbox::setMetadataFromLevel(4071, "Deep Orbit");
    EveryplayToolbox::showEveryplay();  // missing on the Java side
    answer("userIDAgain", PlatformToolbox::getUserID());
    return text(env, answers);
}

}  // extern "C"
