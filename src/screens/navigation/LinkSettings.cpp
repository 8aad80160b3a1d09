/*
 * Hands an address to the platform's browser, doing nothing for an empty one.
 */
#include "screens/navigation/LinkSettings.h"

#include "platform/activity/PlatformToolbox.h"

namespace screens {

void openAddress(const std::string& address) {
    if (!address.empty()) platform::PlatformToolbox::openURL(address);
}

}  // namespace screens
