package com.customQuillfen;

import java.util.Arrays;
import java.util.List;

/**
 * Loads the game library as the activity would, calls every native entry and
 * checks that each platform call reached the activity with its arguments and
 * that each notice reached the game. Exits non-zero on the first difference.
 */
public final class BridgeCheck {
    private BridgeCheck() {}

    static native void listen();
    static native String callPlatform();
    static native String notices();
    static native boolean openSurface(int width, int height);
    static native String gameState();

    /** Frames the renderer draws before the game is looked at. */
    private static final int FRAMES = 30;

    /** The object type of the main menu's scene. */
    private static final String MENU = "15";

    private static void render(int frames) {
        for (int i = 0; i < frames; i++) {
            ZarvixRenderer.nativeRender();
        }
    }

    /** Frames at about 60 a second (the game runs on the clock) until the main menu shows, or ten seconds. */
    private static void renderUntilMenu() throws InterruptedException {
        long deadline = System.nanoTime() + 10_000_000_000L;
        while (!gameState().contains("scene=" + MENU + ";") && System.nanoTime() < deadline) {
            ZarvixRenderer.nativeRender();
            Thread.sleep(16);
        }
        render(1);
    }

    private static int failures = 0;

    private static void expect(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            System.out.println("ok   " + what);
        } else {
            failures++;
            System.out.println("FAIL " + what + "\n  expected: " + expected + "\n  actual:   " + actual);
        }
    }

    public static void main(String[] args) throws InterruptedException {
        System.loadLibrary("zarvix");
        System.loadLibrary("zarvix_bridgecheck");
        listen();

        String answers = callPlatform();
        expect("answers of the activity's queries",
                "userID=java-device-1;network=true;resumeSound=true;signedIn=false;cached=true;lowEnd=false;"
                        + "supported=true;recordingSupported=true;paused=false;recording=false;"
                        + "userIDAgain=java-device-1;",
                answers);
        List<String> expectedCalls = Arrays.asList(
                "getUserID", "isNetworkAvailable", "onNativePause", "onNativeResume", "onToggleKeyboard",
                "setKeyboardState(true)", "shouldResumeSound", "loadingFinished", "gameServicesIsSignedIn",
                "gameServicesSignIn", "gameServicesSignOut", "unlockAchievement(ach.done)", "showAchievements",
                "sendMail(Subject \u00e9|Body\nline|help@zarvix.example)", "tryShowRateDialog(Rate us)",
                "openAppPage", "openURL(https://zarvix.example/)", "enableBanner", "disableBanner",
                "cacheInterstitial", "showInterstitial", "hasCachedInterstitial", "setupEveryplay",
                "isLowEndDevice", "isEveryplaySupported", "isRecordingSupported", "isRecordingPaused",
                "startRecording", "pauseRecording", "resumeRecording", "stopRecording", "playLastRecording",
                "setEveryplayMetadata(4071|Deep Orbit)", "getUserID");
        expect("calls that reached the activity", expectedCalls, BaseQuillfenActivity.calls);

        JniToCpp.didCacheInterstitial("levelEnd");
        JniToCpp.didCacheInterstitial("mainMenu");
        JniToCpp.resumeSound();
        JniToCpp.hideLoadingCircle();
        JniToCpp.googlePlaySignedIn();
        JniToCpp.userDidAttemptToRateApp();
        JniToCpp.videoAdShowed();
        JniToCpp.videoAdHidden();
        JniToCpp.everyplayRecordingStopped();
        JniToCpp.didDismissInterstitial();
        JniToCpp.didCloseInterstitial();
        JniToCpp.didClickInterstitial();
        JniToCpp.showInterstitialFailed();
        JniToCpp.promoImageDownloaded();
        JniToCpp.setupHSSAssets();
        expect("an off-screen GL surface for the renderer", true, openSurface(800, 480));
        expect("nothing runs before the first surface", "controller=false;scene=none;drawn=false;missing=none",
                gameState());
        render(1);
        ZarvixRenderer.nativeInit(800, 480);
        renderUntilMenu();
        expect("the first surface starts the game and reaches the main menu",
                "controller=true;scene=" + MENU + ";drawn=true;missing=none", gameState());
        ZarvixRenderer.nativeInit(1024, 768);
        render(FRAMES);
        expect("a surface made again keeps the game and draws it",
                "controller=true;scene=" + MENU + ";drawn=true;missing=none", gameState());
        expect("notices that reached the game",
                "showMainMenuAd,resumeSound,signedIn,rated,adShowed,adHidden,recordingStopped,"
                        + "foreground;frame=800x480",
                notices());

        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("bridge check passed");
    }
}
