#pragma once
// A whole number followed by a small coin, the pair centred on the node's
// origin (the reward of the bonus drop-down).

#include "engine/nodes/Node.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"

namespace ui {

class PriceLabel : public engine::Node {
  public:
    static constexpr const char* kFont = "goldFont.fnt";
    static constexpr const char* kCoinFrame = "spinItem_coin01_001.png";

    static PriceLabel* create(int price);
    using engine::Node::init;
    bool init(int price);

    void setPrice(int price);
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    engine::LabelBMFont* getLabel() const { return label_; }
    engine::Sprite* getCoin() const { return coin_; }

  private:
    engine::LabelBMFont* label_ = nullptr;  // children
    engine::Sprite* coin_ = nullptr;
};

}  // namespace ui
