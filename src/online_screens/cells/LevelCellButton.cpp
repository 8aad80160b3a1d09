/*
 * Tests the record against its saved copy in a fixed order and returns the first of four caption
 * and texture pairs that fits; a hidden saved copy counts as none.
 */
#include "online_screens/cells/LevelCellButton.h"

#include "state/levels/ZVGameLevel.h"

namespace online_screens {

namespace {
constexpr LevelCellButton kView{"View", "ZV_button_01.png"};
constexpr LevelCellButton kGet{"Get It", "ZV_button_02.png"};
constexpr LevelCellButton kUpdate{"Update", "ZV_button_03.png"};
constexpr LevelCellButton kUnavailable{"NA", "ZV_button_04.png"};
}  // namespace

LevelCellButton levelCellButtonFor(const state::ZVGameLevel& record, const state::ZVGameLevel* saved) {
    if (record.isOwn() || !record.getLevelString().empty()) return kView;
    const bool usable = saved && !saved->getIsHidden();
    if (usable && saved->getLevelVersion() == record.getLevelVersion()) return kView;
    // Comes before the fetch choices: game version 21 gives "NA" even when an older copy is saved.
    if (record.getGameVersion() > kNewestReadableGameVersion) return kUnavailable;
    if (!usable) return kGet;
    return saved->getLevelVersion() < record.getLevelVersion() ? kUpdate : kGet;
}

}  // namespace online_screens
