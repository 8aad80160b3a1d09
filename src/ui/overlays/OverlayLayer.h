#pragma once
// The shape the full-screen overlays share: a dark layer that raises the
// touch priority while it lives, swallows every touch, and comes and goes
// through the same hooks (subclasses fill in content in `customSetup` and
// react to `enterAnimFinished` and `layerHidden`). The back key exits.

#include "engine/render/LayerColor.h"
#include "ui/popups/ModalRule.h"

namespace ui {

inline constexpr int kOverlayTouchPrio = -500;  // brought up to the target by the modal clamp
inline constexpr uint8_t kOverlayDimOpacity = 125;

class OverlayLayer : public engine::LayerColor {
  public:
    ~OverlayLayer() override;

    virtual void customSetup() {}
    virtual void enterLayer();
    // The back arrow, the start button and the back key.
    virtual void exitLayer(engine::Object* sender);
    virtual void showLayer(bool instant) = 0;
    virtual void hideLayer(bool instant) = 0;
    virtual void layerVisible() { setVisible(true); }
    virtual void layerHidden();
    virtual void enterAnimFinished() {}
    virtual void disableUI() {}
    virtual void enableUI() {}

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override { return true; }
    void keyBackClicked() override { exitLayer(nullptr); }
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    bool getRemoveOnExit() const { return removeOnExit_; }
    void setRemoveOnExit(bool remove) { removeOnExit_ = remove; }
    bool isExiting() const { return exiting_; }

  protected:
    // Raises the priority, then makes the colour layer; false when it cannot.
    bool initOverlay(engine::Color4B color, bool keyboard);
    // Called by exitLayer between clearing the force flag and hiding.
    virtual void willExit() {}

    bool removeOnExit_ = false;
    bool forcePrioRaised_ = false;
    bool exiting_ = false;
};

}  // namespace ui
