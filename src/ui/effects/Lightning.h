#pragma once
// A jagged bolt from the node's origin to a strike point, optionally with a
// branch, that flashes and fades. The same seed draws the same bolt, so a
// strike keeps its shape while it fades.

#include <array>
#include <cstdint>

#include "engine/nodes/Node.h"

namespace ui {

class Lightning : public engine::Node {
  public:
    static constexpr int kMaxPoints = 200;

    static Lightning* lightningWithStrikePoint(engine::Vec2 strikePoint);
    static Lightning* lightningWithStrikePoint(engine::Vec2 strikePoint, engine::Vec2 strikePoint2,
                                               float fadeTime);
    using engine::Node::init;
    bool init(engine::Vec2 strikePoint, engine::Vec2 strikePoint2, float fadeTime) {
        return initWithStrikePoint(strikePoint, strikePoint2, fadeTime);
    }
    bool initWithStrikePoint(engine::Vec2 strikePoint, engine::Vec2 strikePoint2, float fadeTime);

    void strike();
    void strikeWithSeed(uint32_t seed);
    void strikeRandom();
    void strikeFinished();

    // The C standard's sample generator: a value 0..32767 from the seed, which it advances.
    static int getNextRandom(uint32_t& seed);
    // Subdivides p1..p2, storing segment end points; returns the midpoint.
    // Both halves start from the same seed value (it is passed by value).
    static engine::Vec2 drawLightning(engine::Vec2 p1, engine::Vec2 p2, int displacement, int minDisplacement,
                                      uint32_t seed, engine::Vec2* points, int& count);
    // The points of the bolt (and branch) as drawn now.
    int buildPoints();
    const std::array<engine::Vec2, kMaxPoints>& getPoints() const { return points_; }

    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;

    engine::Vec2 getStrikePoint() const { return strikePoint_; }
    void setStrikePoint(engine::Vec2 p) { strikePoint_ = p; }
    engine::Vec2 getStrikePoint2() const { return strikePoint2_; }
    void setStrikePoint2(engine::Vec2 p) { strikePoint2_ = p; }
    bool getSpilt() const { return spilt_; }
    void setSpilt(bool spilt) { spilt_ = spilt; }
    int getDisplacement() const { return displacement_; }
    void setDisplacement(int d) { displacement_ = d; }
    int getMinDisplacement() const { return minDisplacement_; }
    void setMinDisplacement(int d) { minDisplacement_ = d; }
    uint32_t getSeed() const { return seed_; }
    void setSeed(uint32_t seed) { seed_ = seed; }
    float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float w) { lineWidth_ = w; }
    bool getBlendMode() const { return blendMode_; }
    void setBlendMode(bool mode) { blendMode_ = mode; }
    bool getAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    float getFadeTime() const { return fadeTime_; }
    void setFadeTime(float t) { fadeTime_ = t; }

  private:
    engine::Vec2 strikePoint_, strikePoint2_;
    bool spilt_ = false;
    int displacement_ = 160;
    int minDisplacement_ = 8;
    uint32_t seed_ = 0;
    float lineWidth_ = 2;
    bool blendMode_ = false;  // kept for callers; the bolt always blends additively
    bool autoRemoveOnFinish_ = false;
    float fadeTime_ = 0.5f;
    std::array<engine::Vec2, kMaxPoints> points_{};
    int pointCount_ = 0;
};

}  // namespace ui
