#pragma once
// The difficulty face of a level with what hangs around it: the featured
// coin behind it, the star and its count below it and up to three user
// coins under those. The level cell and the level page draw the same group;
// the rules that pick frames, places and colours are plain functions.

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class LabelBMFont;
}
namespace state {
class ZVGameLevel;
}

namespace online_screens {

inline constexpr int kDemonFace = 6;
inline constexpr int kMaxUserCoins = 3;
inline constexpr engine::Color3B kCompletedStarColor{255, 255, 50};

// "difficulty_%02d_btn_001.png"; a number outside 0..6 (the service's
// unchecked value) gives face 0.
std::string faceFrameForIndex(int index);
std::string autoFaceFrame();
// The face a star count stands for, as the star popups show it: 1 star is
// the auto face, 10 the demon face, 0 (or anything outside 0..10) face 0.
std::string starsFaceFrame(int stars);
// Auto, demon or the level's average difficulty.
std::string faceFrameForLevel(const state::ZVGameLevel& level);
// The x offset of user coin `coin` (1 to 3) among `coins` drawn.
float userCoinOffsetX(int coin, int coins);
float userCoinOffsetY(bool hasStars);
engine::Color3B userCoinColor(bool verified, bool collected);
// How far the face rises in a list row to make room below it.
float faceRise(int stars, int coins);

class DifficultyFace : public engine::Node {
  public:
    static DifficultyFace* create(state::ZVGameLevel* level);
    using engine::Node::init;
    bool init(state::ZVGameLevel* level);
    // Draws the group again from the record (stars, coins, featured value).
    void refresh(state::ZVGameLevel* level);

    engine::Sprite* getFace() const { return face_; }
    engine::Sprite* getStar() const { return star_; }
    engine::LabelBMFont* getStarLabel() const { return starLabel_; }
    engine::Sprite* getFeaturedCoin() const { return featured_; }
    int coinCount() const { return coinCount_; }
    engine::Sprite* getCoin(int i) const;

  private:
    engine::Sprite* face_ = nullptr;  // children
    engine::Sprite* star_ = nullptr;
    engine::LabelBMFont* starLabel_ = nullptr;
    engine::Sprite* featured_ = nullptr;
    engine::Sprite* coins_[kMaxUserCoins] = {nullptr, nullptr, nullptr};
    int coinCount_ = 0;
};

}  // namespace online_screens
