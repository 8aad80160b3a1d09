#pragma once
// The wave's trail: a hard-edged ribbon through the corner points where the
// wave changed direction, ending at the player, drawn every frame as a
// coloured band with a thin white core. The outer side of each corner is
// extended so that the band keeps its width through the bend.

#include <vector>

#include "engine/render/DrawNode.h"

namespace gameplay {

class HardStreak : public engine::DrawNode {
  public:
    static constexpr float kBandWidth = 6, kCoreWidth = 2;
    static constexpr float kCoreOpacity = 0.65f;

    static HardStreak* create();
    bool init() override;
    // One stroke at start-up so that the first real one needs no set-up.
    void firstSetup();

    void addPoint(engine::Vec2 p) { points_.push_back(p); }
    void reset();
    void stopStroke();
    void resumeStroke();
    bool isStroking() const { return stroking_; }
    // Drops points while the second one lies behind x; the last is kept.
    void clearBehindXPos(float x);
    void updateStroke(float dt = 0);

    static float normalizeAngle(float degrees);
    // Half the width across the segment p -> q; (0, 0) below a width of 1.
    static engine::Vec2 quadCornerOffset(engine::Vec2 p, engine::Vec2 q, float width);

    const std::vector<engine::Vec2>& getPoints() const { return points_; }
    engine::Vec2 getEndPoint() const { return endPoint_; }
    void setEndPoint(engine::Vec2 p) { endPoint_ = p; }
    float getStrokeScale() const { return strokeScale_; }
    void setStrokeScale(float s) { strokeScale_ = s; }
    float getStrokeScaleMod() const { return strokeScaleMod_; }
    void setStrokeScaleMod(float s) { strokeScaleMod_ = s; }
    bool getDisableDual() const { return disableDual_; }
    void setDisableDual(bool off) { disableDual_ = off; }
    // Quads drawn by the last stroke (tests).
    int getQuadCount() const { return quads_; }

  private:
    void strokePass(int pass);

    std::vector<engine::Vec2> points_;
    engine::Vec2 endPoint_;
    float strokeScale_ = 1;
    float strokeScaleMod_ = 1;
    bool disableDual_ = false;
    bool stroking_ = false;
    int quads_ = 0;
};

}  // namespace gameplay
