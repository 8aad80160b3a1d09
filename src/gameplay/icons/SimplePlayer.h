#pragma once
// One player icon of any kind, in the player's two colours with an optional
// glow, for screens outside play (the garage, achievement rows, profiles).
// A still picture: no physics and no rotation of its own.

#include "engine/render/Sprite.h"
#include "gameplay/icons/IconKinds.h"

namespace gameplay {

class ZVRobotSprite;

class SimplePlayer : public engine::Sprite {
  public:
    static SimplePlayer* create(int cubeId);
    using engine::Sprite::init;
    bool init(int cubeId);

    void updatePlayerFrame(int id, IconKind kind);
    // A frame name of "" leaves the third layer hidden.
    void setFrames(const std::string& main, const std::string& second, const std::string& third,
                   const std::string& glow);
    void setColor(const engine::Color3B& c) override;
    void setSecondColor(const engine::Color3B& c);
    void updateColors();
    void setOpacity(uint8_t opacity) override;

    bool getUseGlow() const { return useGlow_; }
    void setUseGlow(bool on) { useGlow_ = on; }
    int getSpecial() const { return special_; }
    void setSpecial(int special) { special_ = special; }

    engine::Sprite* getMainSprite() const { return main_; }
    engine::Sprite* getSecondSprite() const { return second_; }
    engine::Sprite* getThirdSprite() const { return third_; }
    engine::Sprite* getGlowSprite() const { return glow_; }
    ZVRobotSprite* getRobotSprite() const { return robot_; }
    engine::Color3B getGlowColor() const { return glowColor_; }

  private:
    // Children; they live as long as this icon.
    engine::Sprite* main_ = nullptr;
    engine::Sprite* second_ = nullptr;
    engine::Sprite* third_ = nullptr;
    engine::Sprite* glow_ = nullptr;
    ZVRobotSprite* robot_ = nullptr;
    engine::Color3B glowColor_{255, 255, 255};
    bool useGlow_ = false;
    int special_ = 0;
};

}  // namespace gameplay
