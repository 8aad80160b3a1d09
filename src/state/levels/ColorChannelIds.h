#pragma once
// The numbers of the colour channels, the one list every layer uses: 1 to
// 999 are a level's own channels, 1000 and up the special ones the game
// colours itself. Channel tables have one slot for every id from 0 to 1100.

namespace state {

inline constexpr int kColorChannelSlots = 1101;

namespace ColorChannelID {
inline constexpr int None = 0;
inline constexpr int MaxCustom = 999;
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
inline constexpr int FirstSpecial = Background;
inline constexpr int MaxSlot = kColorChannelSlots - 1;

// A channel that names a slot: 1..1100. Anything else binds nothing.
constexpr bool hasSlot(int c) {
    return c >= 1 && c <= MaxSlot;
}
}  // namespace ColorChannelID

}  // namespace state
