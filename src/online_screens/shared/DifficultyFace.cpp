/*
 * Picks the frames, places and colours of a level's difficulty face and draws them as one group of
 * child nodes. The free functions are plain rules, so a caller can ask for a frame or an offset
 * without building a node. The first draw is itself a refresh, and a refresh drops the old
 * children and reads the level and the player's statistics again, so later changes show only after
 * another one.
 */
#include "online_screens/shared/DifficultyFace.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/LabelBMFont.h"
#include "state/levels/ZVGameLevel.h"
#include "state/stats/GameStatsManager.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Vec2 kStarOffset{8, -30};
constexpr float kStarLabelGap = 8;
constexpr float kStarLabelScale = 0.4f;
constexpr float kCoinsBelowFace = -31.5f;
constexpr float kCoinsBelowStars = -45.5f;
constexpr float kCoinStep = 5;
constexpr float kRiseBoth = 14;
constexpr float kRiseOne = 5;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kVerifiedMissing{165, 165, 165};
constexpr engine::Color3B kUnverifiedOwned{255, 175, 75};
constexpr engine::Color3B kUnverifiedMissing{165, 113, 48};
// Faces by star count 0..10; -1 stands for the auto face.
constexpr int kFaceForStars[] = {0, -1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
}  // namespace

std::string faceFrameForIndex(int index) {
    if (index < 0 || index > kDemonFace) index = 0;
    return fmt::format("difficulty_{:02d}_btn_001.png", index);
}

std::string autoFaceFrame() {
    return "difficulty_auto_btn_001.png";
}

std::string starsFaceFrame(int stars) {
    const int face =
        stars >= 0 && stars < static_cast<int>(std::size(kFaceForStars)) ? kFaceForStars[stars] : 0;
    // The -1 marker has to be caught here, because faceFrameForIndex would turn it into face 0; 1
    // star gives the auto frame, 5 stars give face 3.
    return face < 0 ? autoFaceFrame() : faceFrameForIndex(face);
}

std::string faceFrameForLevel(const state::ZVGameLevel& level) {
    // Auto is tested first, so it wins over the demon flag.
    if (level.getAutoLevel()) return autoFaceFrame();
    return faceFrameForIndex(level.getDemon() ? kDemonFace : level.getAverageDifficulty());
}

float userCoinOffsetX(int coin, int coins) {
    // Coins sit 10 apart around x 0: one at 0, two at -5 and 5, three at -10, 0 and 10.
    if (coin == 1) return coins == 2 ? -kCoinStep : coins >= 3 ? -2 * kCoinStep : 0;
    if (coin == 2) return coins == 2 ? kCoinStep : 0;
    return 2 * kCoinStep;
}

float userCoinOffsetY(bool hasStars) {
    return hasStars ? kCoinsBelowStars : kCoinsBelowFace;
}

engine::Color3B userCoinColor(bool verified, bool collected) {
    if (verified) return collected ? kWhite : kVerifiedMissing;
    return collected ? kUnverifiedOwned : kUnverifiedMissing;
}

float faceRise(int stars, int coins) {
    const bool hasStars = stars >= 1, hasCoins = coins >= 1;
    return hasStars && hasCoins ? kRiseBoth : hasStars || hasCoins ? kRiseOne : 0;
}

DifficultyFace* DifficultyFace::create(state::ZVGameLevel* level) {
    return engine::create<DifficultyFace>(level);
}

bool DifficultyFace::init(state::ZVGameLevel* level) {
    if (!engine::Node::init()) return false;
    refresh(level);
    return true;
}

// The index starts at 0, while userCoinOffsetX and the level's coin keys count from 1.
engine::Sprite* DifficultyFace::getCoin(int i) const {
    return i >= 0 && i < coinCount_ ? coins_[i] : nullptr;
}

void DifficultyFace::refresh(state::ZVGameLevel* level) {
    removeAllChildren();
    // The old nodes have just been removed, so the pointers are cleared before the early return
    // below can leave them stale. Old entries stay in coins_, but a coinCount_ of 0 hides them
    // from getCoin.
    star_ = nullptr;
    starLabel_ = nullptr;
    featured_ = nullptr;
    coinCount_ = 0;
    face_ = ui::spriteNamed(level ? faceFrameForLevel(*level) : faceFrameForIndex(0));
    addChild(face_, 2);
    if (!level) return;
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();

    if (level->getFeatured() > 0) {
        featured_ = ui::spriteNamed("ZV_featuredCoin_001.png");
        addChild(featured_, 1);
    }
    const bool hasStars = level->getStars() > 0;
    if (hasStars) {
        star_ = ui::spriteNamed("star_small01_001.png");
        star_->setPosition(kStarOffset);
        addChild(star_, 2);
        starLabel_ = engine::LabelBMFont::create(fmt::format("{}", level->getStars()), "bigFont.fnt");
        // Anchored at its right edge, the number ends at x 0 (8 for the star minus the gap of 8),
        // and longer counts grow to the left.
        starLabel_->setAnchorPoint({1, 0.5f});
        starLabel_->setScale(kStarLabelScale);
        starLabel_->setPosition(kStarOffset + engine::Vec2(-kStarLabelGap, 0));
        if (stats->hasCompletedStarLevel(level)) starLabel_->setColor(kCompletedStarColor);
        addChild(starLabel_, 2);
    }
    // The cap keeps coins_ in bounds; a count of zero or less skips the loop.
    const int coins = std::min(level->getCoins(), kMaxUserCoins);
    const bool verified = level->getCoinsVerified() > 0;
    for (int i = 1; i <= coins; ++i) {
        const std::string key = level->getCoinKey(i);
        // A pending coin is coloured like one already held.
        const bool collected = stats->hasUserCoin(key) || stats->hasPendingUserCoin(key);
        engine::Sprite* coin = ui::spriteNamed("usercoin_small01_001.png");
        coin->setPosition(userCoinOffsetX(i, coins), userCoinOffsetY(hasStars));
        coin->setColor(userCoinColor(verified, collected));
        addChild(coin, 2);
        coins_[coinCount_++] = coin;
    }
}

}  // namespace online_screens
