#pragma once
// The platform services as the game calls them: each operation goes to the
// current activity, or answers by itself where no platform has anything to
// say.

#include <string>

#include "engine/base/Types.h"
#include "engine/core/Application.h"

namespace engine {
class Sprite;
}

namespace platform {

class PlatformToolbox {
  public:
    // An achievement counts as reached from this percentage up.
    static constexpr int kAchievementDonePercent = 100;

    // --- through the activity ----------------------------------------------------
    static std::string getUniqueUserID();
    static std::string getUserID() { return getUniqueUserID(); }
    static bool isNetworkAvailable();
    static void onNativePause();
    static void onNativeResume();
    static void onToggleKeyboard();
    static void setKeyboardState(bool shown);
    static bool shouldResumeSound();
    static void reportLoadingFinished();
    static bool hasGameServices();
    static bool isSignedInGooglePlay();
    static void signInGooglePlay();
    static void signOutGooglePlay();
    // Reported only once reached; partial progress is not sent.
    static void reportAchievementWithID(const std::string& id, int percent);
    static void showAchievements();
    static void sendMail(const std::string& subject, const std::string& body, const std::string& recipient);
    static void tryShowRateDialog(const std::string& text);
    static void openAppPage();
    static bool hasAppPage();
    static void openURL(const std::string& url);

    // --- answered here ---------------------------------------------------------------
    static bool isControllerConnected() { return false; }
    static bool isLowMemoryDevice() { return false; }
    static bool isLocalPlayerAuthenticated() { return false; }
    static bool isHD() { return false; }
    static engine::Size getDisplaySize() { return {}; }
    static std::string getRawPath(const std::string&) { return ""; }
    // Lets the director smooth frame times (a setting of the player's).
    static void toggleSmoothFix(bool on);
    // Whether the file is among the game's resources.
    static bool doesFileExist(const std::string& path);
    // A sprite of the picture under that name: a resource first, else a file
    // the game saved in its data folder (a downloaded picture); null when neither loads.
    static engine::Sprite* spriteFromSavedFile(const std::string& name);

    // Hooks that other platforms use; here they do nothing.
    static void logEvent(const std::string&) {}
    static void activateGameCenter() {}
    static void gameDidSave() {}
    static void toggleFullScreen(bool) {}
    static void resizeWindow(float, float) {}
    static void refreshWindow() {}
    static void platformShutdown() {}
    static void updateMouseControl() {}
    static void toggleMouseControl(bool) {}
    static void updateWindowedSize(float, float) {}
    static void toggleCPUSleepMode(bool) {}
    static void toggleVerticalSync(bool) {}
    static void toggleCallGLFinish(bool) {}
    static void toggleForceTimer(bool) {}
    // The pointer hides while a level plays (unless the player keeps it) and
    // shows again on pause, at the end and in the menus.
    static void hideCursor() { engine::Application::setCursorShown(false); }
    static void showCursor() { engine::Application::setCursorShown(true); }
    static void downloadAndSavePromoImage(const std::string&, const std::string&) {}
};

}  // namespace platform
