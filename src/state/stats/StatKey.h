#pragma once
// The numbered statistics, by what they count. Stored under their number as text.

#include <string_view>

namespace state::StatKey {

inline constexpr std::string_view Jumps = "1";
inline constexpr std::string_view Attempts = "2";
inline constexpr std::string_view OfficialLevels = "3";
inline constexpr std::string_view OnlineLevels = "4";
inline constexpr std::string_view Demons = "5";
inline constexpr std::string_view Stars = "6";
inline constexpr std::string_view MapPacks = "7";
inline constexpr std::string_view SecretCoins = "8";
inline constexpr std::string_view MenuIcons = "9";
inline constexpr std::string_view Likes = "10";
inline constexpr std::string_view Ratings = "11";
inline constexpr std::string_view UserCoins = "12";

}  // namespace state::StatKey
