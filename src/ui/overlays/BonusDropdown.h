#pragma once
// A reward banner that drops in from the top edge, waits, rises again and
// removes itself: a text on the left and the reward's price with a coin on
// the right.

#include <string_view>

#include "engine/nodes/Node.h"
#include "engine/render/LayerColor.h"

namespace ui {

class PriceLabel;

class BonusDropdown : public engine::Node {
  public:
    static constexpr int kShowZ = 105;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kWaitSeconds = 1.5f;

    static BonusDropdown* create(std::string_view text, int price);
    using engine::Node::init;
    bool init(std::string_view text, int price);

    // Adds the banner to the target scene (or the running one) and runs it.
    void show();

    engine::Node* getTargetScene() const { return targetScene_.get(); }
    void setTargetScene(engine::Node* scene) { targetScene_ = scene; }
    engine::LayerColor* getBanner() const { return banner_; }
    float getBannerHeight() const { return bannerHeight_; }
    PriceLabel* getPriceLabel() const { return price_; }

  private:
    engine::LayerColor* banner_ = nullptr;  // children
    PriceLabel* price_ = nullptr;
    float bannerHeight_ = 0;
    engine::Weak<engine::Node> targetScene_;
};

}  // namespace ui
