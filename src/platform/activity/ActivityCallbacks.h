#pragma once
// What the platform's activity tells the game: the native entries of the
// Java activity call these one to one. The game's own reactions (the
// controller, the game manager, the play layer) come from later parts of the
// program, which install a listener; without one, only the game-service
// notice has an effect.

#include <string>

namespace platform {

class ActivityListener {
  public:
    virtual ~ActivityListener() = default;
    virtual void resumeSound() {}
    virtual void showMainMenuAd() {}
    virtual void userDidAttemptToRateApp() {}
    virtual void videoAdShowed() {}
    virtual void videoAdHidden() {}
    virtual void everyplayRecordingStopped() {}
};

class ActivityCallbacks {
  public:
    // The interstitial cached for the main menu.
    static constexpr const char* kMainMenuAd = "mainMenu";

    // Not owned: the listener lives until the process ends (tests put back null).
    static void setListener(ActivityListener* listener);
    static ActivityListener* getListener();

    // Only the main menu's ad has a use; any other name does nothing.
    static void didCacheInterstitial(const std::string& name);
    static void resumeSound();
    static void hideLoadingCircle() {}
    static void googlePlaySignedIn();
    static void userDidAttemptToRateApp();
    static void videoAdShowed();
    static void videoAdHidden();
    static void everyplayRecordingStopped();
};

}  // namespace platform
