#pragma once
// The burst of light beams at the end of a level, optionally followed by a
// full-screen white flash in a chosen parent.

#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
class LayerColor;
}

namespace ui {

class LightStrip;

// The numbers of one burst, named as the level end uses them.
struct LightFlashSpec {
    engine::Vec2 centre;
    engine::Color3B color;
    float startWidth = 1, startWidthVar = 0;
    float endWidth = 30, endWidthVar = 20;
    float length = 0;
    float duration = 0.18f, durationVar = 0.04f;
    float delayStep = 0.195f;
    float firstDelay = 0.04f, firstDelayVar = 0.04f;
    float angle = -90, angleRange = 45;
    float opacity = 155, opacityVar = 100;
    int strips = 8;
    bool evenSpread = true;
    bool flash = false;
    float extraWait = 0.4f;
};

class LightFlash : public engine::Node {
  public:
    static LightFlash* create();

    void playEffect(const LightFlashSpec& spec);
    void playEffect(engine::Vec2 centre, engine::Color3B color, float a, float b, float c, float d, float e,
                    float f, float g, float h, float l, float m, float o, float r, float t, float u, int n,
                    bool evenSpread, bool flash, float w);
    void showFlash();
    void removeLights();
    void cleanupFlash();
    void fadeAndRemove();

    // The index among `left` entries that an even spread takes for a random
    // number r in [0, 1): r x left - 1 truncated, never below 0.
    static int evenSpreadIndex(double r, int left);

    engine::Node* getFlashP() const { return flashP_.get(); }
    void setFlashP(engine::Node* parent) { flashP_ = parent; }
    int getFlashZ() const { return flashZ_; }
    void setFlashZ(int z) { flashZ_ = z; }
    const std::vector<engine::Ref<LightStrip>>& getStrips() const { return strips_; }

  private:
    std::vector<engine::Ref<LightStrip>> strips_;
    engine::Ref<engine::LayerColor> flashLayer_;
    bool flashEnabled_ = false;
    engine::Weak<engine::Node> flashP_;
    int flashZ_ = 0;
};

}  // namespace ui
