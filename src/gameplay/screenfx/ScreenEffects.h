#pragma once
// One-off screen effects of a running level: the speed-change streaks, the
// lightning strike with its flash, and the two-player guide. The play layer
// passes the nodes they go into.

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

namespace screenfx {

// The streak list for a speed: slow, fast and very fast have their own;
// any other speed uses the normal one.
std::string speedEffectFile(float speed);
// The streaks entering from the right edge; null in performance mode.
engine::ParticleSystem* playSpeedParticle(engine::Node* playLayer, float speed);
// A strike from `from` to `to` added to the game layer, and the flash node
// shown briefly (one blink without displacement).
void lightningFlash(engine::Node* gameLayer, engine::Node* flashNode, engine::Vec2 from, engine::Vec2 to,
                    engine::Color3B colour, float width, float duration, int displacement);
// The size change's strike: from a random point above the camera's view.
void lightningFlash(engine::Node* gameLayer, engine::Node* flashNode, engine::Vec2 point,
                    engine::Color3B colour, float cameraY);
// "Player 1" and "Player 2" either side of a divider, for one second.
void showTwoPlayerGuide(engine::Node* parent, bool swapped);

}  // namespace screenfx

}  // namespace gameplay
