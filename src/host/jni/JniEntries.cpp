// The entries the Java side calls: the library's load hook, the renderer's
// initialisation and frame, and the activity's notices (each exported under the name
// the JNI naming rule gives a static native method of
// com.customQuillfen.JniToCpp). All arrive on the GL thread.

#include <jni.h>

#include <memory>

#include "engine/core/Director.h"
#include "host/jni/JavaBridge.h"
#include "host/jni/JniActivity.h"
#include "host/jni/SurfaceHandlers.h"
#include "platform/activity/ActivityCallbacks.h"

namespace host::jni {

namespace {

SurfaceHandlers& handlers() {
    static SurfaceHandlers installed;
    return installed;
}

bool gSurfaceSeen = false;

}  // namespace

void setSurfaceHandlers(SurfaceHandlers h) {
    handlers() = std::move(h);
}

}  // namespace host::jni

using host::jni::JavaBridge;
using platform::ActivityCallbacks;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::setJavaVM(vm);
    if (!platform::Activity::current())
        platform::Activity::setCurrent(std::make_unique<host::jni::JniActivity>());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_customQuillfen_ZarvixRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                         jint height) {
    host::jni::SurfaceHandlers& h = host::jni::handlers();
    if (!host::jni::gSurfaceSeen) {
        host::jni::gSurfaceSeen = true;
        engine::Director::get()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        if (h.startGame) h.startGame();
        return;
    }
    if (h.reloadGraphics) h.reloadGraphics();
    engine::Director::get()->getNotificationCenter().postNotification(host::jni::kComeToForeground);
}

// One frame, each time the renderer draws; nothing before the first surface.
JNIEXPORT void JNICALL Java_com_customQuillfen_ZarvixRenderer_nativeRender(JNIEnv*, jclass) {
    if (host::jni::gSurfaceSeen) engine::Director::get()->mainLoop();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_didCacheInterstitial(JNIEnv* env, jclass,
                                                                             jstring name) {
    ActivityCallbacks::didCacheInterstitial(JavaBridge::toString(env, name));
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_resumeSound(JNIEnv*, jclass) {
    ActivityCallbacks::resumeSound();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_hideLoadingCircle(JNIEnv*, jclass) {
    ActivityCallbacks::hideLoadingCircle();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_googlePlaySignedIn(JNIEnv*, jclass) {
    ActivityCallbacks::googlePlaySignedIn();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_userDidAttemptToRateApp(JNIEnv*, jclass) {
    ActivityCallbacks::userDidAttemptToRateApp();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_videoAdShowed(JNIEnv*, jclass) {
    ActivityCallbacks::videoAdShowed();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_videoAdHidden(JNIEnv*, jclass) {
    ActivityCallbacks::videoAdHidden();
}

JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_everyplayRecordingStopped(JNIEnv*, jclass) {
    ActivityCallbacks::everyplayRecordingStopped();
}

// Notices the game has no use for; exported so that the activity may send them.
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_didDismissInterstitial(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_didCloseInterstitial(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_didClickInterstitial(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_showInterstitialFailed(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_promoImageDownloaded(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_customQuillfen_JniToCpp_setupHSSAssets(JNIEnv*, jclass) {}

}  // extern "C"
