#pragma once
// What the button of a level row says, from the record and its saved copy:
// "View" when the level can open at once, "Get It" or "Update" when it must
// be fetched first, "NA" for a level made by a newer game.

namespace state {
class ZVGameLevel;
}

namespace online_screens {

inline constexpr int kNewestReadableGameVersion = 20;

struct LevelCellButton {
    const char* caption;
    const char* texture;
};

// `saved` is the saved copy of the same level id, or null.
LevelCellButton levelCellButtonFor(const state::ZVGameLevel& record, const state::ZVGameLevel* saved);

}  // namespace online_screens
