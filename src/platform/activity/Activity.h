#pragma once
// The platform around the game: device identity, network state, the soft
// keyboard, the game service, mail, the store, advertising and gameplay
// recording. The game reaches it only through this interface (by way of
// the toolbox statics); the desktop, the Java activity and tests each
// provide one. Queries that a platform cannot answer give false or "".

#include <memory>
#include <string>

namespace platform {

class Activity {
  public:
    virtual ~Activity() = default;

    // The one in use; null until the host installs one.
    static Activity* current();
    static Activity* setCurrent(std::unique_ptr<Activity> activity);

    // --- device and life cycle -------------------------------------------------
    virtual std::string getUserID() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual void onNativePause() = 0;
    virtual void onNativeResume() = 0;
    virtual void onToggleKeyboard() = 0;
    virtual void setKeyboardState(bool shown) = 0;
    virtual bool shouldResumeSound() = 0;
    virtual void loadingFinished() = 0;

    // --- game service ----------------------------------------------------------
    virtual bool gameServicesIsSignedIn() = 0;
    virtual void gameServicesSignIn() = 0;
    virtual void gameServicesSignOut() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements() = 0;

    // --- links, mail and the store ------------------------------------------------
    virtual void openURL(const std::string& url) = 0;
    virtual void sendMail(const std::string& subject, const std::string& body,
                          const std::string& recipient) = 0;
    virtual void tryShowRateDialog(const std::string& text) = 0;
    virtual void openAppPage() = 0;
    // Whether the game has a store page here to open.
    virtual bool hasAppPage() { return true; }

    // --- advertising -----------------------------------------------------------
    virtual void enableBanner() = 0;
    virtual void disableBanner() = 0;
    virtual void showInterstitial() = 0;
    virtual void cacheInterstitial() = 0;
    virtual bool hasCachedInterstitial() = 0;

    // --- gameplay recording --------------------------------------------------------
    virtual void setupEveryplay() = 0;
    virtual bool isLowEndDevice() = 0;
    virtual bool isEveryplaySupported() = 0;
    virtual bool isRecordingSupported() = 0;
    virtual bool isRecordingPaused() = 0;
    virtual bool isRecording() = 0;
    virtual void startRecording() = 0;
    virtual void stopRecording() = 0;
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;
    virtual void playLastRecording() = 0;
    virtual void setEveryplayMetadata(const std::string& levelID, const std::string& levelName) = 0;
    virtual void showEveryplay() = 0;
};

// A query of the current activity, or `fallback` when none is installed.
template <class R, class F>
R askActivity(R fallback, F query) {
    Activity* activity = Activity::current();
    return activity ? query(*activity) : fallback;
}

// A command to the current activity; nothing when none is installed.
template <class F>
void tellActivity(F command) {
    if (Activity* activity = Activity::current()) command(*activity);
}

}  // namespace platform
