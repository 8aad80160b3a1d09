#pragma once
// The activity of the desktop build. The device id is random, made once and
// kept in the data folder. The network counts as available unless the host
// says otherwise. Links and mail open in the desktop's own programs, started
// directly (no shell sees the address). Advertising, the game service and
// recording are not supported: their queries answer false and their commands
// do nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/activity/Activity.h"

namespace platform {

class DesktopActivity : public Activity {
  public:
    // Starts a program with these arguments (the first is the program); false
    // when it could not be started. The default finds the program on the PATH.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    struct Options {
        // The file that keeps the device id; by default in the data folder.
        std::string idFile;
        Launcher launch;
        // The game's page, for `openAppPage`; nothing opens while it is empty.
        std::string appPageURL;
        // Whether the network counts as available; always, when not given.
        std::function<bool()> networkAvailable;
    };

    static constexpr const char* kIDFileName = "deviceID.txt";
    static constexpr const char* kOpener = "xdg-open";

    DesktopActivity() : DesktopActivity(Options{}) {}
    explicit DesktopActivity(Options options);

    static bool launchDetached(const std::vector<std::string>& argv);

    std::string getUserID() override;
    bool isNetworkAvailable() override { return !options_.networkAvailable || options_.networkAvailable(); }
    void onNativePause() override {}
    void onNativeResume() override {}
    void onToggleKeyboard() override {}
    void setKeyboardState(bool) override {}
    bool shouldResumeSound() override { return true; }
    void loadingFinished() override {}

    bool gameServicesIsSignedIn() override { return false; }
    void gameServicesSignIn() override {}
    void gameServicesSignOut() override {}
    void unlockAchievement(const std::string&) override {}
    void showAchievements() override {}
    bool hasGameServices() override { return false; }

    // Only web and mail addresses open.
    void openURL(const std::string& url) override;
    // Opens a mail to the recipient; an empty recipient opens nothing.
    void sendMail(const std::string& subject, const std::string& body, const std::string& recipient) override;
    void tryShowRateDialog(const std::string&) override {}
    void openAppPage() override { openURL(appPageURL_); }
    bool hasAppPage() override { return !appPageURL_.empty(); }
    // The game's page once the launch knows it (it follows the service's address).
    void setAppPageURL(std::string url) { appPageURL_ = std::move(url); }

    void enableBanner() override {}
    void disableBanner() override {}
    void showInterstitial() override {}
    void cacheInterstitial() override {}
    bool hasCachedInterstitial() override { return false; }

    void setupEveryplay() override {}
    bool isLowEndDevice() override { return false; }
    bool isEveryplaySupported() override { return false; }
    bool isRecordingSupported() override { return false; }
    bool isRecordingPaused() override { return false; }
    bool isRecording() override { return false; }
    void startRecording() override {}
    void stopRecording() override {}
    void pauseRecording() override {}
    void resumeRecording() override {}
    void playLastRecording() override {}
    void setEveryplayMetadata(const std::string&, const std::string&) override {}
    void showEveryplay() override {}

  private:
    std::string idFile() const;

    Options options_;
    std::string appPageURL_;
    std::string userID_;
};

}  // namespace platform
