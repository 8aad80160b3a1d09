#pragma once
// An overlay whose content moves between a shown and a hidden position with
// an eased half-second slide while the dim fades in or out.

#include "ui/overlays/OverlayLayer.h"

namespace ui {

class SlidingOverlay : public OverlayLayer {
  public:
    void showLayer(bool instant) override;
    void hideLayer(bool instant) override;

    engine::Layer* getInternalLayer() const { return internalLayer_; }
    engine::Vec2 getShownPosition() const { return shownPosition_; }
    engine::Vec2 getHiddenPosition() const { return hiddenPosition_; }

  protected:
    // Told before the slide out starts (the drop-down's delegate).
    virtual void willHide() {}

    engine::Layer* internalLayer_ = nullptr;  // child; carries every visible part
    engine::Vec2 shownPosition_;
    engine::Vec2 hiddenPosition_;
};

}  // namespace ui
