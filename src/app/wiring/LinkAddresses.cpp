#include "app/wiring/LinkAddresses.h"

#include <string>
#include <string_view>

#include "online/transport/OnlineTransport.h"
#include "platform/OnlineSettings.h"
#include "screens/navigation/LinkSettings.h"
#include "state/manager/GameLinks.h"

namespace app {

namespace {
// A page's setting, or the service's own page at `path` when it is not set.
std::string pageAddress(std::string_view setting, std::string_view path) {
    return setting.empty() ? online::OnlineTransport::urlFor(path) : std::string(setting);
}
}  // namespace

void installLinkAddresses() {
    namespace online_settings = platform::online;
    state::GameLinks& manager = state::GameLinks::get();
    // On the desktop the store page is the rating page: "Rate" and "Rate Now!" open it.
    manager.storePage = pageAddress(online_settings::kRatePageUrl, online_settings::kRatePagePath);
    manager.socialPage = pageAddress(online_settings::kLikePageUrl, online_settings::kLikePagePath);

    screens::LinkSettings& panels = screens::LinkSettings::get();
    panels.faqPage = pageAddress(online_settings::kFaqPageUrl, online_settings::kFaqPagePath);
    panels.makerSite = pageAddress(online_settings::kMakerSiteUrl, online_settings::kFrontPagePath);
    panels.engineSite = pageAddress(online_settings::kEngineSiteUrl, online_settings::kFrontPagePath);
    panels.supportMail = std::string(online_settings::kSupportMail);
}

}  // namespace app
