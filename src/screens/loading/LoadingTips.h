#pragma once
// The tips the loading screen shows under the bar, one picked at random.

#include <string_view>

namespace screens {

inline constexpr int kLoadingTipCount = 60;
inline constexpr std::string_view kReloadTip = "Loading resources";

// The tip of an index in 0 .. kLoadingTipCount - 1.
std::string_view loadingTip(int index);

}  // namespace screens
