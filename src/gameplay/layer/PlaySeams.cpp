/*
 * Keeps the single PlayOverlays that the whole program shares, created on first use and
 * replaceable through install.
 */
#include "gameplay/layer/PlaySeams.h"

namespace gameplay {

namespace {
std::unique_ptr<PlayOverlays>& installed() {
    static std::unique_ptr<PlayOverlays> overlays = std::make_unique<PlayOverlays>();
    return overlays;
}
}  // namespace

PlayOverlays& PlayOverlays::get() {
    return *installed();
}

void PlayOverlays::install(std::unique_ptr<PlayOverlays> overlays) {
    // Null brings back the default overlays, so get has an object to return. References taken from
    // get earlier dangle after this.
    installed() = overlays ? std::move(overlays) : std::make_unique<PlayOverlays>();
}

}  // namespace gameplay
