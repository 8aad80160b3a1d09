#pragma once
// Advertising, as the game calls it; every operation goes to the current activity.

namespace platform {

class AdToolbox {
  public:
    static void setupAds() {}
    static void enableBanner();
    static void disableBanner();
    static void showInterstitial();
    static void cacheInterstitial();
    static bool hasCachedInterstitial();
};

}  // namespace platform
