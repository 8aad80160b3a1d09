#pragma once
// Opens the level browser on one creator's levels. Visits from a board or
// a profile to creators' lists replace one another instead of piling up.

namespace community {

// The main menu's scene carries this object type.
inline constexpr int kMainMenuObjType = 15;

void openCreatorLevels(int userID);

}  // namespace community
