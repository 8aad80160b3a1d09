/*
 * Answers questions about a level from its flags, version, coins and ids alone. The functions only
 * read their arguments and keep nothing between calls, so the page can ask again after any change
 * and in any order.
 */
#include "online_screens/own/OwnLevelRules.h"

#include "state/levels/ZVGameLevel.h"

namespace online_screens {

namespace {
constexpr int kFirstVersion = 1;
constexpr int kMaxCoins = 3;
}  // namespace

bool isPublished(const state::ZVGameLevel& level) {
    return level.getLevelVersion() > kFirstVersion || level.getIsUploaded();
}

std::string levelStateText(const state::ZVGameLevel& level) {
    if (level.getIsUploaded()) return "Uploaded";
    if (level.getIsVerified()) return "Verified";
    std::string text = "Unverified";
    const int verified[kMaxCoins] = {level.getCoin1Verified(), level.getCoin2Verified(),
                                     level.getCoin3Verified()};
    std::string missing;
    // Stops at the level's own coin count and at 3, so a larger count can't read past the array.
    // With 3 coins and only the second verified, the second line reads "Req. Coins: 1, 3".
    for (int coin = 0; coin < kMaxCoins && coin < level.getCoins(); ++coin) {
        if (verified[coin] != 0) continue;
        if (!missing.empty()) missing += ", ";
        missing += std::to_string(coin + 1);
    }
    if (level.getCoins() > 0) text += "\nReq. Coins: " + missing;
    return text;
}

// An id of 0 means there is none: 0 and 55 give "ID: na (55)", while 12 and 0 give "ID: 12".
std::string levelIdText(int levelID, int originalLevelID) {
    std::string text = levelID != 0 ? "ID: " + std::to_string(levelID) : std::string("ID: na");
    if (originalLevelID != 0) text += " (" + std::to_string(originalLevelID) + ")";
    return text;
}

// The order decides which message wins: an empty level without a name is refused as "Empty", and
// the name is asked for only once there is content.
std::optional<ShareRefusal> shareRefusal(const state::ZVGameLevel& level) {
    if (level.getLevelString().empty()) return ShareRefusal{"Empty", "You can't share an empty level."};
    if (level.getLevelName().empty())
        return ShareRefusal{"No Name", "You must name your level before sharing it."};
    if (!level.getIsVerified()) {
        return ShareRefusal{
            "Unverified",
            "You can't share a level until you've <cg>completed</c> it. Complete the level in <cl>normal "
            "mode</c> to verify that it can be done!\n<cy>(A level cannot be verified if it has a start "
            "pos)</c>"};
    }
    if (level.getIsUploaded()) return ShareRefusal{"Uploaded", "This version has already been submitted"};
    return std::nullopt;
}

}  // namespace online_screens
