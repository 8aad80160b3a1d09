/*
 * Runs the shared overlay setup, then customSetup, and stops early if the former fails.
 */
#include "ui/overlays/BlockLayer.h"

namespace ui {

BlockLayer* BlockLayer::create() {
    return engine::create<BlockLayer>();
}

bool BlockLayer::init() {
    if (!initOverlay({0, 0, 0, kOverlayDimOpacity}, true)) return false;
    customSetup();
    removeOnExit_ = true;
    return true;
}

}  // namespace ui
