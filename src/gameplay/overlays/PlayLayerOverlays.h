#pragma once
// Connects the play layer to its overlays: the play layer's overlay hooks
// show the pause, retry and end panels and switch the HUD's pause button.
// The HUD and the panels reach the layer itself as `currentPlayLayer()`.

#include "gameplay/layer/PlaySeams.h"

namespace gameplay {

class PlayLayer;

// The overlay hooks of the play layer; `installPlayOverlays` puts them in place.
class PlayLayerOverlays : public PlayOverlays {
  public:
    static constexpr int kPanelZ = 100, kPauseZ = 10;

    void setHudMenuEnabled(bool enabled) override;
    bool showRetryLayer(PlayLayer& layer) override;
    void showEndLayer(PlayLayer& layer) override;
    void showPauseLayer(PlayLayer& layer, bool editorLevel) override;
};

void installPlayOverlays();

}  // namespace gameplay
