#pragma once
// The rules of two players in one level that the play layer and the
// editor's test run share: which vehicle a player counts as, when a portal
// or a flip links the two gravities, how high the corridor of two vehicles
// is, and which of two touching balls turns over. The layers add what they
// show around them.

#include "gameplay/player/motion/PlayerMotion.h"

namespace gameplay {

// A full-size player's box, in level units.
inline constexpr float kPlayerSize = 30;

// The portal type a player's vehicle counts as for corridors: a ship for
// every flying mode, a ball, else a cube.
int corridorModeOf(const PlayerMotion& player);

// A player about to take a portal of this type takes the gravity opposite to
// the other player's when the other already rides that vehicle.
bool portalLinksGravity(int portalType, const PlayerMotion& other);

// A flip of one player turns the other the opposite way when both ride the
// same vehicle.
bool flipLinksGravity(const PlayerMotion& flipped, const PlayerMotion& other);

// The corridor's height in dual mode: the taller of the two vehicles', where
// a ball's counts as no corridor (and then gives none).
float dualCorridorHeight(float height, float otherHeight);

// Two balls with the same gravity that touch, one of them on the ground: the
// one in the air (player 2 when both stand) turns over. Null when none does.
PlayerMotion* dualBallToTurn(PlayerMotion& player1, PlayerMotion& player2);

}  // namespace gameplay
