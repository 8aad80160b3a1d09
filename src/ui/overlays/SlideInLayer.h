#pragma once
// A panel that slides up from below with a background and a start button,
// which (like the back key) slides it away again.

#include "ui/overlays/SlidingOverlay.h"
#include "ui/widgets/DelegateRef.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

namespace ui {

class MenuItemSpriteExtra;
class SlideInLayer;

class SlideInLayerDelegate {
  public:
    virtual void slideInLayerWillClose(SlideInLayer* layer) {}

  protected:
    ~SlideInLayerDelegate() = default;
};

class SlideInLayer : public SlidingOverlay {
  public:
    static SlideInLayer* create();
    bool init() override;

    void disableUI() override;
    void enableUI() override;

    SlideInLayerDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(SlideInLayerDelegate* d) { delegate_ = d; }
    MenuItemSpriteExtra* getStartButton() const { return startButton_; }

  protected:
    void willExit() override;

  private:
    engine::Menu* startMenu_ = nullptr;  // children
    engine::Sprite* startSprite_ = nullptr;
    MenuItemSpriteExtra* startButton_ = nullptr;
    DelegateRef<SlideInLayerDelegate> delegate_;
};

}  // namespace ui
