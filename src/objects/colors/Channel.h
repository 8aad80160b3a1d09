#pragma once
// Colour channel numbers: 1..999 belong to the level, the rest are special.

namespace objects::channel {

inline constexpr int kNone = 0;
inline constexpr int kMaxCustom = 999;
inline constexpr int kBackground = 1000;
inline constexpr int kGround = 1001;
inline constexpr int kLine = 1002;
inline constexpr int k3DLine = 1003;
inline constexpr int kObject = 1004;
inline constexpr int kPlayer1 = 1005;
inline constexpr int kPlayer2 = 1006;
inline constexpr int kLightBackground = 1007;
inline constexpr int kGround2 = 1009;
inline constexpr int kBlack = 1010;
inline constexpr int kWhite = 1011;
inline constexpr int kLighter = 1012;
// The channel tables of the effect runtime have one slot per channel up to here.
inline constexpr int kMaxSlot = 1100;

// A channel that names a slot: 1..1100. Anything else binds nothing.
constexpr bool hasSlot(int c) {
    return c >= 1 && c <= kMaxSlot;
}

}  // namespace objects::channel
