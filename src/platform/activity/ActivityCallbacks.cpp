/*
 * Passes platform events on to one process-wide listener and drops them while none is installed.
 * The sign-in notice goes to GooglePlayManager instead, so it works without a listener.
 */
#include "platform/activity/ActivityCallbacks.h"

#include "platform/activity/GooglePlayManager.h"

namespace platform {

namespace {
// Returns a reference to the stored pointer, so setListener() can assign through it and the other
// methods read the same slot.
ActivityListener*& listener() {
    static ActivityListener* installed = nullptr;
    return installed;
}
}  // namespace

void ActivityCallbacks::setListener(ActivityListener* l) {
    listener() = l;
}

ActivityListener* ActivityCallbacks::getListener() {
    return listener();
}

void ActivityCallbacks::didCacheInterstitial(const std::string& name) {
    // With a std::string on the left, this compares the characters, not the addresses.
    if (name == kMainMenuAd && listener()) listener()->showMainMenuAd();
}

void ActivityCallbacks::resumeSound() {
    if (listener()) listener()->resumeSound();
}

void ActivityCallbacks::googlePlaySignedIn() {
    GooglePlayManager::sharedState()->googlePlaySignedIn();
}

void ActivityCallbacks::userDidAttemptToRateApp() {
    if (listener()) listener()->userDidAttemptToRateApp();
}

void ActivityCallbacks::videoAdShowed() {
    if (listener()) listener()->videoAdShowed();
}

void ActivityCallbacks::videoAdHidden() {
    if (listener()) listener()->videoAdHidden();
}

void ActivityCallbacks::everyplayRecordingStopped() {
    if (listener()) listener()->everyplayRecordingStopped();
}

}  // namespace platform
