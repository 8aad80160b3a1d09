/*
 * Adapts the game's platform::Activity interface to Android. JNI_OnLoad creates one JniActivity
 * and makes it current, unless another activity is already set. Requests leave the game through
 * these overrides, while what Java reports on its own, such as a cached interstitial or a stopped
 * recording, comes back through the exported JniToCpp entries and ActivityCallbacks.
 */
#pragma once
// The activity of the Android build: every operation is one static method
// of the Java activity class, called through the bridge.

#include "platform/activity/Activity.h"

namespace host::jni {

// Declares no data members of its own, so an instance carries nothing beyond its base. Since each
// method is marked override, a signature that drifts from platform::Activity fails to compile
// instead of silently adding a new function.
class JniActivity : public platform::Activity {
  public:
    std::string getUserID() override;
    bool isNetworkAvailable() override;
    void onNativePause() override;
    void onNativeResume() override;
    void onToggleKeyboard() override;
    void setKeyboardState(bool shown) override;
    bool shouldResumeSound() override;
    void loadingFinished() override;

    bool gameServicesIsSignedIn() override;
    void gameServicesSignIn() override;
    void gameServicesSignOut() override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements() override;

    void openURL(const std::string& url) override;
    void sendMail(const std::string& subject, const std::string& body, const std::string& recipient) override;
    void tryShowRateDialog(const std::string& text) override;
    void openAppPage() override;

    void enableBanner() override;
    void disableBanner() override;
    void showInterstitial() override;
    void cacheInterstitial() override;
    bool hasCachedInterstitial() override;

    void setupEveryplay() override;
    bool isLowEndDevice() override;
    bool isEveryplaySupported() override;
    bool isRecordingSupported() override;
    bool isRecordingPaused() override;
    bool isRecording() override;
    void startRecording() override;
    void stopRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    void playLastRecording() override;
    void setEveryplayMetadata(const std::string& levelID, const std::string& levelName) override;
    void showEveryplay() override;
};

}  // namespace host::jni
