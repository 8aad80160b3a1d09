/*
 * Hands each advertising call to the activity installed at that moment; with none installed,
 * commands do nothing.
 */
#include "platform/activity/AdToolbox.h"

#include "platform/activity/Activity.h"

namespace platform {

void AdToolbox::enableBanner() {
    tellActivity([](Activity& a) { a.enableBanner(); });
}

void AdToolbox::disableBanner() {
    tellActivity([](Activity& a) { a.disableBanner(); });
}

void AdToolbox::showInterstitial() {
    tellActivity([](Activity& a) { a.showInterstitial(); });
}

void AdToolbox::cacheInterstitial() {
    tellActivity([](Activity& a) { a.cacheInterstitial(); });
}

bool AdToolbox::hasCachedInterstitial() {
    // A false answer can mean that no ad is cached or that there is no activity to ask.
    return askActivity(false, [](Activity& a) { return a.hasCachedInterstitial(); });
}

}  // namespace platform
