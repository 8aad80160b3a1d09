/*
 * Sets up the particle pools, gravity sweeps and flash node for a level, then routes each effect
 * request to them or to the screenfx functions. build has to come first, since it makes the
 * objects and stores the layers that the other methods use. The layers are held weakly, while the
 * pools, the sweeps and the flash node are kept here.
 */
#include "gameplay/layer/screenfx/PlayScreenEffects.h"

#include "engine/nodes/Node.h"
#include "gameplay/screenfx/ScreenEffects.h"

namespace gameplay {

void PlayScreenEffects::build(engine::Node* playLayer, engine::Node* gameLayer, bool reduced) {
    playLayer_ = playLayer;
    gameLayer_ = gameLayer;
    pools_ = std::make_unique<ParticlePools>(
        gameLayer, reduced ? ParticlePools::kLowMemoryPoolLimit : ParticlePools::kPoolLimit);
    sweeps_ = std::make_unique<GravitySweeps>(
        playLayer, reduced ? GravitySweeps::kLowMemoryCount : GravitySweeps::kCount);
    flashNode_ = engine::Node::create();
    // The flash node starts hidden, so adding it to the layer shows nothing before a strike.
    flashNode_->setVisible(false);
    if (playLayer) playLayer->addChild(flashNode_.get());
}

void PlayScreenEffects::playGravityEffect(bool toFlipped) {
    if (sweeps_) sweeps_->playGravityEffect(toFlipped);
}

void PlayScreenEffects::playSpeedParticle(float speed) {
    if (playLayer_) screenfx::playSpeedParticle(playLayer_.get(), speed);
}

void PlayScreenEffects::lightningFlash(engine::Vec2 point, engine::Color3B colour, float cameraY) {
    screenfx::lightningFlash(gameLayer_.get(), flashNode_.get(), point, colour, cameraY);
}

void PlayScreenEffects::lightningFlash(engine::Vec2 from, engine::Vec2 to, engine::Color3B colour,
                                       float width, float duration, int displacement) {
    screenfx::lightningFlash(gameLayer_.get(), flashNode_.get(), from, to, colour, width, duration,
                             displacement);
}

void PlayScreenEffects::reset() {
    // Both checks make a reset before build do nothing.
    if (pools_) pools_->resetSpawnPoints();
    if (sweeps_) sweeps_->reset();
}

}  // namespace gameplay
