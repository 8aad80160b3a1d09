#pragma once
// The band of light streaks that sweeps across the screen when the player's
// gravity flips: 22 additive streaks spread over the screen width, centred
// on the band's own position. It draws nothing itself.

#include "engine/render/Sprite.h"

namespace engine {
class SpriteBatchNode;
}

namespace gameplay {

class GravityEffectSprite : public engine::Sprite {
  public:
    static constexpr int kStreaks = 22;
    static constexpr int kBatchTag = 1;

    static GravityEffectSprite* create();
    bool init() override;
    void updateSpritesColor(engine::Color3B c);
    void draw(engine::RenderContext&, const engine::AffineTransform&) override {}
    engine::SpriteBatchNode* getBatch() const { return batch_; }

  private:
    engine::SpriteBatchNode* batch_ = nullptr;  // child
};

}  // namespace gameplay
