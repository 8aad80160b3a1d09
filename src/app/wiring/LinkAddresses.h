#pragma once
// Fills the addresses the screens and the game manager open: each one's
// setting, or by default the online service's own page for it, on the
// service's address in use. Done at launch, once the service's address is set.

namespace app {

void installLinkAddresses();

}  // namespace app
