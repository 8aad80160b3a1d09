/*
 * Holds the compile-time table that pairs each POST path with its secret kind, body limit and
 * handler, and turns a secret kind into its text. A caller takes the rows from routes(), finds the
 * one for a path, and passes that row's secret to secretValue() to learn what the body must carry.
 * Nothing here reads a request or calls a handler, so the path match, the size limit and the
 * secret check are all up to the caller.
 */
#include "handlers/Routes.h"

#include <array>

#include "handlers/Handlers.h"
#include "platform/OnlineSettings.h"

namespace zvserver {

namespace {
// 16 << 10 is 16384 bytes, enough for requests made of a few short fields.
constexpr std::size_t kSmallBody = std::size_t{16} << 10;
// 4 << 20 is 4194304 bytes. Besides level uploads, submitZVUserInfo.php needs it, because its
// levelsInfo field alone may reach 1 << 20 characters.
constexpr std::size_t kLevelBody = std::size_t{4} << 20;

constexpr auto G = Secret::Game;
constexpr auto A = Secret::Account;

// Paths have no leading slash, and the account endpoints keep their "accounts/" prefix, so a
// lookup has to use the same form. The paths are all different, so the order of rows carries no
// meaning. The array size is deduced from the rows, which means a new endpoint also has to raise
// the count asserted below.
constexpr std::array kRoutes{
    Route{"uploadZVLevel21.php", G, kLevelBody, uploadLevel},
    Route{"getZVLevels21.php", G, kSmallBody, searchLevels},
    Route{"getZVMapPacks21.php", G, kSmallBody, mapPacks},
    Route{"downloadZVLevel21.php", G, kSmallBody, downloadLevel},
    Route{"downloadZVLevel20.php", G, kSmallBody, checkLevelUpdate},
    Route{"rateZVStars20.php", G, kSmallBody, rateStars},
    Route{"deleteZVLevelUser20.php", Secret::Delete, kSmallBody, deleteOwnLevel},
    Route{"updateZVUserScore21.php", G, kSmallBody, updateUserScore},
    Route{"getZVScores20.php", G, kSmallBody, leaderboard},
    Route{"getZVComments20.php", G, kSmallBody, levelComments},
    Route{"uploadZVComment20.php", G, kSmallBody, postLevelComment},
    Route{"uploadZVAccComment20.php", G, kSmallBody, postProfileComment},
    Route{"deleteZVComment20.php", G, kSmallBody, deleteLevelComment},
    Route{"deleteZVAccComment20.php", G, kSmallBody, deleteProfileComment},
    Route{"likeZVItem20.php", G, kSmallBody, likeItem},
    Route{"restoreZVItems.php", G, kSmallBody, restoreItems},
    Route{"submitZVUserInfo.php", G, kLevelBody, submitUserInfo},
    Route{"reportZVLevel.php", G, kSmallBody, reportLevel},
    Route{"updateZVDesc20.php", G, kSmallBody, updateDescription},
    Route{"getZVAccountComments20.php", G, kSmallBody, profileComments},
    Route{"getZVUserInfo20.php", G, kSmallBody, userInfo},
    Route{"getZVFriendRequests20.php", G, kSmallBody, friendRequests},
    Route{"uploadFriendRequest20.php", G, kSmallBody, sendFriendRequest},
    Route{"deleteZVFriendRequests20.php", G, kSmallBody, deleteFriendRequests},
    Route{"acceptZVFriendRequest20.php", G, kSmallBody, acceptFriendRequest},
    Route{"readZVFriendRequest20.php", G, kSmallBody, readFriendRequest},
    Route{"removeZVFriend20.php", G, kSmallBody, removeFriend},
    Route{"blockZVUser20.php", G, kSmallBody, blockUser},
    Route{"unblockZVUser20.php", G, kSmallBody, unblockUser},
    Route{"getZVUserList20.php", G, kSmallBody, userList},
    Route{"getZVMessages20.php", G, kSmallBody, messages},
    Route{"downloadZVMessage20.php", G, kSmallBody, downloadMessage},
    Route{"deleteZVMessages20.php", G, kSmallBody, deleteMessages},
    Route{"uploadZVMessage20.php", G, kSmallBody, sendMessage},
    Route{"getZVUsers20.php", G, kSmallBody, searchUsers},
    Route{"requestUserAccess.php", G, kSmallBody, requestModeratorAccess},
    Route{"getSaveData.php", G, kSmallBody, levelSaveData},
    Route{"suggestZVStars20.php", Secret::Moderator, kSmallBody, suggestStars},
    Route{"accounts/registerZVAccount.php", A, kSmallBody, registerAccount},
    Route{"accounts/loginZVAccount.php", A, kSmallBody, loginAccount},
    Route{"accounts/backupZVAccount.php", A, kMaxBackupBody, backupAccount},
    Route{"accounts/syncZVAccount20.php", A, kSmallBody, syncAccount},
    Route{"updateZVAccSettings20.php", A, kSmallBody, accountSettings},
    Route{"getZVSongInfo.php", G, kSmallBody, songInfo},
};
static_assert(kRoutes.size() == 44, "the game posts to 44 endpoints");
}  // namespace

// The span points into the static table, so it stays valid for the whole run and copies nothing.
std::span<const Route> routes() {
    return kRoutes;
}

std::string_view secretValue(Secret secret) {
    switch (secret) {
        case Secret::Game:
            return platform::online::kGameSecret;
        case Secret::Delete:
            return platform::online::kDeleteSecret;
        case Secret::Moderator:
            return platform::online::kModeratorSecret;
        case Secret::Account:
            return platform::online::kAccountSecret;
    }
    // Reached only by a value outside the four enumerators. The switch has no default, which lets
    // a compiler warn when a new kind gets no case.
    return platform::online::kGameSecret;
}

}  // namespace zvserver
