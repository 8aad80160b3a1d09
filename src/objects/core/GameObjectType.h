#pragma once
// How the play layer treats an object: the collision kind of every id.

#include <cstdint>

namespace objects {

enum class GameObjectType : uint8_t {
    Solid = 0,
    Unnamed1 = 1,  // no id has it; only the 30 by 30 box rule names it
    Hazard = 2,
    FlipGravityPortal = 3,
    NormalGravityPortal = 4,
    FlyPortal = 5,
    NormalModePortal = 6,
    Decoration = 7,
    JumpPad = 8,
    LowJumpPad = 9,
    GravityPad = 10,
    JumpRing = 11,
    LowJumpRing = 12,
    GravityRing = 13,
    MirrorOnPortal = 14,
    MirrorOffPortal = 15,
    RollPortal = 16,
    NormalSizePortal = 17,
    SmallSizePortal = 18,
    BirdPortal = 19,
    Modifier = 20,
    Breakable = 21,
    SecretCoin = 22,
    DualOnPortal = 23,
    DualOffPortal = 24,
    Slope = 25,
    DartPortal = 26,
    RobotPortal = 27,
    TeleportPortal = 28,
    GravityJumpRing = 29,
    Key = 30,
    UserCoin = 31,
};

enum class GameObjectClass : uint8_t { Plain = 0, Trigger = 1 };

// Draw layers of the batches; 0 in a custom layer means the default applies.
namespace zlayer {
inline constexpr int kBot = 1;
inline constexpr int kMid = 3;
inline constexpr int kTop = 5;
}  // namespace zlayer

}  // namespace objects
