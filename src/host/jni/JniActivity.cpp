/*
 * Forwards each call to the static Java method of the same name through JavaBridge, keeping no
 * state and caching no answers. The chosen JavaBridge function and its arguments fix the signature
 * that is looked up, so a Java method must match in name, parameters and return type. A mismatch
 * raises no error here: void calls do nothing, and queries return false or an empty string.
 * JavaBridge must have been given the virtual machine beforehand.
 */
#include "host/jni/JniActivity.h"

#include "host/jni/JavaBridge.h"

namespace host::jni {

// An empty result can mean an empty ID or a call that failed.
std::string JniActivity::getUserID() {
    return JavaBridge::callString("getUserID");
}

// False also covers a failed call, so it is no proof that the network is down.
bool JniActivity::isNetworkAvailable() {
    return JavaBridge::callBool("isNetworkAvailable");
}

void JniActivity::onNativePause() {
    JavaBridge::callVoid("onNativePause");
}

void JniActivity::onNativeResume() {
    JavaBridge::callVoid("onNativeResume");
}

void JniActivity::onToggleKeyboard() {
    JavaBridge::callVoid("onToggleKeyboard");
}

// Looked up with the signature "(Z)V", unlike onToggleKeyboard, which takes no argument.
void JniActivity::setKeyboardState(bool shown) {
    JavaBridge::callVoid("setKeyboardState", shown);
}

bool JniActivity::shouldResumeSound() {
    return JavaBridge::callBool("shouldResumeSound");
}

void JniActivity::loadingFinished() {
    JavaBridge::callVoid("loadingFinished");
}

bool JniActivity::gameServicesIsSignedIn() {
    return JavaBridge::callBool("gameServicesIsSignedIn");
}

void JniActivity::gameServicesSignIn() {
    JavaBridge::callVoid("gameServicesSignIn");
}

void JniActivity::gameServicesSignOut() {
    JavaBridge::callVoid("gameServicesSignOut");
}

// The braces are needed: a bare &id would convert to bool and pick the overload that passes a
// boolean.
void JniActivity::unlockAchievement(const std::string& id) {
    JavaBridge::callVoid("unlockAchievement", {&id});
}

void JniActivity::showAchievements() {
    JavaBridge::callVoid("showAchievements");
}

void JniActivity::openURL(const std::string& url) {
    JavaBridge::callVoid("openURL", {&url});
}

// All three arguments are Java strings, so the lookup cannot notice a changed order. It has to
// agree with the Java method's parameters: subject, body, recipient.
void JniActivity::sendMail(const std::string& subject, const std::string& body,
                           const std::string& recipient) {
    JavaBridge::callVoid("sendMail", {&subject, &body, &recipient});
}

void JniActivity::tryShowRateDialog(const std::string& text) {
    JavaBridge::callVoid("tryShowRateDialog", {&text});
}

void JniActivity::openAppPage() {
    JavaBridge::callVoid("openAppPage");
}

void JniActivity::enableBanner() {
    JavaBridge::callVoid("enableBanner");
}

void JniActivity::disableBanner() {
    JavaBridge::callVoid("disableBanner");
}

void JniActivity::showInterstitial() {
    JavaBridge::callVoid("showInterstitial");
}

void JniActivity::cacheInterstitial() {
    JavaBridge::callVoid("cacheInterstitial");
}

// Asks Java afresh each time, so the answer describes the moment of the call and may change before
// showInterstitial.
bool JniActivity::hasCachedInterstitial() {
    return JavaBridge::callBool("hasCachedInterstitial");
}

void JniActivity::setupEveryplay() {
    JavaBridge::callVoid("setupEveryplay");
}

bool JniActivity::isLowEndDevice() {
    return JavaBridge::callBool("isLowEndDevice");
}

bool JniActivity::isEveryplaySupported() {
    return JavaBridge::callBool("isEveryplaySupported");
}

bool JniActivity::isRecordingSupported() {
    return JavaBridge::callBool("isRecordingSupported");
}

bool JniActivity::isRecordingPaused() {
    return JavaBridge::callBool("isRecordingPaused");
}

// False does not tell an idle recorder from a failed call.
bool JniActivity::isRecording() {
    return JavaBridge::callBool("isRecording");
}

// Returns nothing, so a caller that needs to know whether recording began has to ask isRecording.
void JniActivity::startRecording() {
    JavaBridge::callVoid("startRecording");
}

void JniActivity::stopRecording() {
    JavaBridge::callVoid("stopRecording");
}

void JniActivity::pauseRecording() {
    JavaBridge::callVoid("pauseRecording");
}

void JniActivity::resumeRecording() {
    JavaBridge::callVoid("resumeRecording");
}

void JniActivity::playLastRecording() {
    JavaBridge::callVoid("playLastRecording");
}

// Two strings again, told apart only by position: the level's ID first, then its name.
void JniActivity::setEveryplayMetadata(const std::string& levelID, const std::string& levelName) {
    JavaBridge::callVoid("setEveryplayMetadata", {&levelID, &levelName});
}

void JniActivity::showEveryplay() {
    JavaBridge::callVoid("showEveryplay");
}

}  // namespace host::jni
