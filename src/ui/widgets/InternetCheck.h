#pragma once
// The check before every online action: asks the platform for a network and,
// without one, tells the player in an alert.

namespace ui {

inline constexpr const char* kNoInternetTitle = "Error";
inline constexpr const char* kNoInternetText = "No Internet Connection.";

// True when a network is available; otherwise shows the alert and answers false.
bool doWeHaveInternet();

}  // namespace ui
