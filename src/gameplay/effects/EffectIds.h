#pragma once
// The id space of colour channels and groups: both index fixed tables of
// 1101 slots. Ids come from level data, so every entry point checks them.

namespace gameplay {

inline constexpr int kEffectTableSize = 1101;  // ids 0 to 1100

// An id a level may carry but the tables cannot hold stores nothing, starts
// nothing and reads as white, opaque and not blending.
constexpr bool isTableId(int id) {
    return id >= 0 && id < kEffectTableSize;
}

// The special colour channels; 1 to 999 are the level's own.
namespace Channel {
inline constexpr int Background = 1000;
inline constexpr int Ground = 1001;
inline constexpr int Line = 1002;
inline constexpr int Line3D = 1003;
inline constexpr int Object = 1004;
inline constexpr int Player1 = 1005;
inline constexpr int Player2 = 1006;
inline constexpr int LightBackground = 1007;
inline constexpr int Ground2 = 1009;
inline constexpr int Black = 1010;
inline constexpr int White = 1011;
inline constexpr int Lighter = 1012;
inline constexpr int FirstSpecial = 1000;
}  // namespace Channel

}  // namespace gameplay
