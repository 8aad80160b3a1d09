package com.customQuillfen;

/** The notices the activity sends to the game library. */
public final class JniToCpp {
    private JniToCpp() {}

    public static native void didCacheInterstitial(String name);
    public static native void resumeSound();
    public static native void hideLoadingCircle();
    public static native void googlePlaySignedIn();
    public static native void userDidAttemptToRateApp();
    public static native void videoAdShowed();
    public static native void videoAdHidden();
    public static native void everyplayRecordingStopped();
    public static native void didDismissInterstitial();
    public static native void didCloseInterstitial();
    public static native void didClickInterstitial();
    public static native void showInterstitialFailed();
    public static native void promoImageDownloaded();
    public static native void setupHSSAssets();
}
