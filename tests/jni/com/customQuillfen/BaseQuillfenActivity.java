package com.customQuillfen;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in for the game's activity: every static method the library calls
 * records its name and arguments. It lacks "isRecording" and "showEveryplay"
 * on purpose, and "openAppPage" throws, so that the library's handling of
 * both can be seen.
 */
public final class BaseQuillfenActivity {
    public static final List<String> calls = new ArrayList<>();

    private BaseQuillfenActivity() {}

    private static void record(String call) {
        calls.add(call);
    }

    public static String getUserID() { record("getUserID"); return "java-device-1"; }
    public static boolean isNetworkAvailable() { record("isNetworkAvailable"); return true; }
    public static void onNativePause() { record("onNativePause"); }
    public static void onNativeResume() { record("onNativeResume"); }
    public static void onToggleKeyboard() { record("onToggleKeyboard"); }
    public static void setKeyboardState(boolean shown) { record("setKeyboardState(" + shown + ")"); }
    public static boolean shouldResumeSound() { record("shouldResumeSound"); return true; }
    public static void loadingFinished() { record("loadingFinished"); }
    public static boolean gameServicesIsSignedIn() { record("gameServicesIsSignedIn"); return false; }
    public static void gameServicesSignIn() { record("gameServicesSignIn"); }
    public static void gameServicesSignOut() { record("gameServicesSignOut"); }
    public static void unlockAchievement(String id) { record("unlockAchievement(" + id + ")"); }
    public static void showAchievements() { record("showAchievements"); }
    public static void sendMail(String subject, String body, String to) {
        record("sendMail(" + subject + "|" + body + "|" + to + ")");
    }
    public static void tryShowRateDialog(String text) { record("tryShowRateDialog(" + text + ")"); }
    public static void openAppPage() {
        record("openAppPage");
        throw new IllegalStateException("no store on this device");
    }
    public static void openURL(String url) { record("openURL(" + url + ")"); }
    public static void enableBanner() { record("enableBanner"); }
    public static void disableBanner() { record("disableBanner"); }
    public static void showInterstitial() { record("showInterstitial"); }
    public static void cacheInterstitial() { record("cacheInterstitial"); }
    public static boolean hasCachedInterstitial() { record("hasCachedInterstitial"); return true; }
    public static void setupEveryplay() { record("setupEveryplay"); }
    public static boolean isLowEndDevice() { record("isLowEndDevice"); return false; }
    public static boolean isEveryplaySupported() { record("isEveryplaySupported"); return true; }
    public static boolean isRecordingSupported() { record("isRecordingSupported"); return true; }
    public static boolean isRecordingPaused() { record("isRecordingPaused"); return false; }
    public static void startRecording() { record("startRecording"); }
    public static void stopRecording() { record("stopRecording"); }
    public static void pauseRecording() { record("pauseRecording"); }
    public static void resumeRecording() { record("resumeRecording"); }
    public static void playLastRecording() { record("playLastRecording"); }
    public static void setEveryplayMetadata(String id, String name) {
        record("setEveryplayMetadata(" + id + "|" + name + ")");
    }
}
