/*
 * Answers from the platform's network state and builds an alert only on failure; a null alert
 * still yields false.
 */
#include "ui/widgets/InternetCheck.h"

#include "platform/activity/PlatformToolbox.h"
#include "ui/popups/FLAlertLayer.h"

namespace ui {

bool doWeHaveInternet() {
    if (platform::PlatformToolbox::isNetworkAvailable()) return true;
    if (FLAlertLayer* alert = FLAlertLayer::create(nullptr, kNoInternetTitle, kNoInternetText, "OK", nullptr))
        alert->show();
    return false;
}

}  // namespace ui
