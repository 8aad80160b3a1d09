/*
 * Runs pre-built bands across the layer in turn, with a shared count of running sweeps deciding
 * whether another may start. Each sweep starts two actions of equal length: one moves the band and
 * detaches it, the other, on the layer, gives its place back.
 */
#include "gameplay/screenfx/GravitySweeps.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "gameplay/screenfx/GravityEffectSprite.h"
#include "state/manager/GameManager.h"

namespace gameplay {

GravitySweeps::GravitySweeps(engine::Node* layer, int count) : layer_(layer) {
    for (int i = 0; i < count; ++i) sprites_.emplace_back(GravityEffectSprite::create());
}

GravitySweeps::~GravitySweeps() = default;

bool GravitySweeps::playGravityEffect(bool toFlipped) {
    if (state::GameManager::sharedState()->getPerformanceMode()) return false;
    // With no bands at all, 0 == 0 returns here, before the modulo below could divide by zero.
    if (*active_ == static_cast<int>(sprites_.size()) || !layer_) return false;
    ++*active_;
    GravityEffectSprite* band = sprites_[static_cast<std::size_t>(next_)].get();
    next_ = (next_ + 1) % static_cast<int>(sprites_.size());
    // After a reset the next band may still be sweeping, so its old actions and parent go first.
    band->stopAllActions();
    band->removeFromParentAndCleanup(false);
    engine::Size w = engine::Director::get()->getWinSize();
    engine::Vec2 low{w.width / 2, -kOffscreen}, high{w.width / 2, w.height + kOffscreen};
    band->setFlipY(!toFlipped);
    band->setScaleY(toFlipped ? 1 : -1);
    band->updateSpritesColor(toFlipped ? engine::Color3B{255, 255, 0} : engine::Color3B{0, 255, 255});
    band->setPosition(toFlipped ? low : high);
    layer_->addChild(band, 0);
    engine::Node* bandNode = band;
    band->runAction(engine::create<engine::Sequence>(
        engine::create<engine::MoveTo>(kSweepTime, toFlipped ? high : low),
        engine::create<engine::CallFunc>([bandNode] { bandNode->removeFromParentAndCleanup(false); })));
    layer_->runAction(engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(kSweepTime),
        engine::create<engine::CallFunc>([this] { gravityEffectFinished(); })));
    return true;
}

void GravitySweeps::gravityEffectFinished() {
    // A sweep begun before a reset still reports its end; the test keeps the count from going
    // below zero.
    if (*active_ > 0) --*active_;
}

}  // namespace gameplay
