// The native half of the Java bridge check: drives every platform operation
// through the library's Java activity, records the activity's notices as the
// game would receive them, and makes the renderer's GL surface (off screen)
// and reports what the started game shows, for the Java side to compare.

#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "host/jni/SurfaceHandlers.h"
#include "platform/activity/ActivityCallbacks.h"
#include "platform/activity/AdToolbox.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/GooglePlayManager.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "support/OffscreenGL.h"

namespace {

using platform::AdToolbox;
using platform::EveryplayToolbox;
using platform::PlatformToolbox;

// Every notice received so far, joined by commas in order of arrival. Nothing here empties it, so
// each reading gives the whole history.
std::string gNotices;

void note(const char* what) {
    if (!gNotices.empty()) gNotices += ',';
    gNotices += what;
}

// Stands in for the game on two interfaces at once. Each override only notes a short name, so the
// Java side can check which callbacks arrived and in what order.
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

// Global because its address is handed out in listen and has to stay valid after that call
// returns.
Listener gListener;
// Empty until openSurface runs, so users must test it first.
std::unique_ptr<testsupport::OffscreenGL> gSurface;

// Whether the surface holds anything but black: a grid of samples is enough.
bool somethingDrawn() {
    int w = gSurface->width(), h = gSurface->height();
    std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Looks at every 97th pixel of four bytes. At a width of 480, pixel 485 is column 5 of the
    // next row, so the samples shift sideways from row to row instead of staying in the same
    // columns. Alpha is left out, since the clear colour is opaque and would count as drawn.
    for (std::size_t i = 0; i < pixels.size(); i += 4 * 97)
        if (pixels[i] | pixels[i + 1] | pixels[i + 2]) return true;
    return false;
}

const char* yes(bool value) {
    return value ? "true" : "false";
}

// Makes a Java string from UTF-8 text. It is a local reference, which the JVM releases once the
// native method has returned to Java.
jstring text(JNIEnv* env, const std::string& value) {
    return env->NewStringUTF(value.c_str());
}

}  // namespace

extern "C" {

// Registers the one listener with all three sources of notices. Call it before the operations to
// be checked, because what arrives earlier is not recorded.
JNIEXPORT void JNICALL Java_com_customQuillfen_BridgeCheck_listen(JNIEnv*, jclass) {
    platform::ActivityCallbacks::setListener(&gListener);
    platform::GooglePlayManager::sharedState()->setDelegate2(&gListener);
    // The lambda captures nothing and ignores its argument; all it does is add to the shared list.
    engine::Director::get()->getNotificationCenter().addObserver(&gListener, host::jni::kComeToForeground,
                                                                 [](engine::Object*) { note("foreground"); });
}

JNIEXPORT jstring JNICALL Java_com_customQuillfen_BridgeCheck_notices(JNIEnv* env, jclass) {
    // The frame size is read at the moment of the call and cut to whole numbers, so the answer
    // looks like "resumeSound,adShowed;frame=960x640".
    engine::Size size = engine::Director::get()->getFrameSize();
    return text(env, gNotices + ";frame=" + std::to_string(static_cast<int>(size.width)) + "x" +
                         std::to_string(static_cast<int>(size.height)));
}

JNIEXPORT jboolean JNICALL Java_com_customQuillfen_BridgeCheck_openSurface(JNIEnv*, jclass, jint width,
                                                                           jint height) {
    // The new surface is built before the assignment destroys an earlier one.
    gSurface = std::make_unique<testsupport::OffscreenGL>(width, height);
    if (!gSurface->ok()) {
        // Java gets only false, so the reason goes to stderr.
        std::fprintf(stderr, "no GL surface: %s\n", gSurface->error().c_str());
        return false;
    }
    // Starts from opaque black, the colour that somethingDrawn takes as empty, so that leftover
    // contents are not mistaken for drawing.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// The started game: its controller, its running scene and that scene's
// object type, whether the last frame drew anything, and what it could not find.
JNIEXPORT jstring JNICALL Java_com_customQuillfen_BridgeCheck_gameState(JNIEnv* env, jclass) {
    std::string missing;
    // Joins the names with commas and puts none before the first: a.png and b.png give
    // "a.png,b.png".
    for (const std::string& name : engine::MissingResources::names())
        missing += (missing.empty() ? "" : ",") + name;
    // May be null before a scene runs; the answer then says "none" instead of a type number.
    engine::Scene* running = engine::Director::get()->getRunningScene();
    // The surface is tested before its pixels are read, so a call without openSurface reports
    // drawn=false. Reading pixels needs the surface's GL context to be current on the calling
    // thread.
    return text(env, std::string("controller=") + yes(platform::AppController::get() != nullptr) +
                         ";scene=" + (running ? std::to_string(running->getObjType()) : "none") +
                         ";drawn=" + yes(gSurface && somethingDrawn()) +
                         ";missing=" + (missing.empty() ? "none" : missing));
}

// Every operation in a fixed order; the answers come back as "name=value;".
JNIEXPORT jstring JNICALL Java_com_customQuillfen_BridgeCheck_callPlatform(JNIEnv* env, jclass) {
    std::string answers;
    // Appends one pair, such as "network=true;". Values are not escaped, so one that held a
    // semicolon would split the list for the reader.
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
    // The two escaped bytes are é in UTF-8 and the body holds a line break, so the call shows
    // whether both survive the way to Java. A hex digit typed straight after such an escape would
    // become part of it.
    PlatformToolbox::sendMail("Subject \xC3\xA9", "Body\nline", "help@zarvix.example");
    PlatformToolbox::tryShowRateDialog("Rate us");
    PlatformToolbox::openAppPage();  // throws on the Java side
    // Follows a call that throws in Java. JNI forbids most calls while an exception is pending, so
    // this one gets through only if the bridge has cleared it.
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
    // Asks the first question again after the throwing and missing methods: the same answer as
    // before shows that the bridge still works.
    answer("userIDAgain", PlatformToolbox::getUserID());
    return text(env, answers);
}

}  // extern "C"
