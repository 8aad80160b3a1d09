#pragma once
// The dark modal cover without motion: the base of the in-play pause layer
// and the editor's pause layer. It shows and hides at once.

#include "ui/overlays/OverlayLayer.h"

namespace ui {

class BlockLayer : public OverlayLayer {
  public:
    static BlockLayer* create();
    bool init() override;

    void showLayer(bool instant) override { layerVisible(); }
    void hideLayer(bool instant) override { layerHidden(); }
    // Closes and removes the layer.
    void removeMeAndCleanup() { exitLayer(nullptr); }
};

}  // namespace ui
