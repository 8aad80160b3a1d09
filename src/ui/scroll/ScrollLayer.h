#pragma once
// A plain vertical drag layer over a set of layers: it takes every touch
// that begins and follows the finger up and down between its lowest place
// (y 0) and a limit set from the height of its content.

#include <vector>

#include "engine/nodes/Layer.h"

namespace ui {

class ScrollLayer : public engine::Layer {
  public:
    static constexpr int kTouchPriority = 0;

    static ScrollLayer* nodeWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset);
    using engine::Layer::init;
    bool initWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset);
    bool init(const std::vector<engine::Layer*>& layers, int widthOffset) {
        return initWithLayers(layers, widthOffset);
    }

    // The content's full height: the layer may rise until that much has shown.
    void setMaximumScrollHeight(float height);
    float getScrollLimit() const { return limit_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override { return true; }
    void touchMoved(engine::Touch* touch) override;

    int getPageWidth() const { return pageWidth_; }
    int getPageHeight() const { return pageHeight_; }
    std::size_t getLayerCount() const { return layerCount_; }

  private:
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::size_t layerCount_ = 0;
    float limit_ = 0;
};

}  // namespace ui
