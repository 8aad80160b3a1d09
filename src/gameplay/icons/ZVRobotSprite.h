#pragma once
// The robot icon: a figure of eight parts played from the robot's part
// animations, each part with a second-colour overlay and a glow that follows
// it, and a boost flame under the feet that the player vehicle shows.

#include <string_view>
#include <vector>

#include "engine/base/Types.h"
#include "ui/sprites/AnimatedSprite.h"

namespace ui {
class SpritePart;
}

namespace gameplay {

class ZVRobotSprite : public ui::AnimatedSprite {
  public:
    static constexpr int kHeadPart = 4;
    static constexpr int kFootPart = 6;
    static constexpr const char* kType = "Robot";

    static ZVRobotSprite* create();
    bool init() override;

    // The part number of a frame named "robot_NN_PP...": characters 9 and 10;
    // -1 for shorter names.
    static int partIdForFrame(std::string_view name);

    void updateFrame(int id);
    int getRobotId() const { return robotId_; }
    void updateColor01(engine::Color3B c);
    void updateColor02(engine::Color3B c);
    void updateColors();
    // Unless exact, any colour but white is lightened and desaturated first.
    void updateGlowColor(engine::Color3B c, bool exact);
    engine::Color3B getGlowColor() const { return glowColor_; }
    void showGlow();
    void hideGlow();
    bool isGlowShown() const;
    void setOpacity(uint8_t opacity) override;

    engine::Sprite* getFireBoostSprite() const { return fireBoost_; }
    ui::SpritePart* getHeadSprite() const;
    engine::Color3B getColor1() const { return color1_; }
    engine::Color3B getColor2() const { return color2_; }
    const std::vector<engine::Sprite*>& getOverlays() const { return overlays_; }
    const std::vector<engine::Sprite*>& getGlows() const { return glows_; }

  private:
    ui::SpritePart* partWithTag(int tag) const;

    // Children of the parts and of the glow holder; they live with the parts.
    std::vector<engine::Sprite*> overlays_;
    std::vector<engine::Sprite*> glows_;
    engine::Node* glowHolder_ = nullptr;
    engine::Sprite* fireBoost_ = nullptr;
    engine::Color3B color1_{255, 255, 255};
    engine::Color3B color2_{255, 255, 255};
    engine::Color3B glowColor_{255, 255, 255};
    int robotId_ = 1;
};

}  // namespace gameplay
