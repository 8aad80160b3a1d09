/*
 * Builds the texts that tag requests and cached answers, and reads the numbers back by their
 * position between underscores. An answer handler gets just the tag, so the order of the numbers
 * in each format is a contract with the readers at the end and with callers of getSplitIntFromKey.
 * Changing a format means changing its readers as well.
 */
#include "online/cache/RequestKeys.h"

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"

namespace online::keys {

std::string getLevelKey(int levelID) {
    return fmt::format("{}", levelID);
}
std::string getMapPackKey(int packID) {
    return fmt::format("pack_{}", packID);
}
// No underscore before the number, so "Rate128" is a single piece and getSplitIntFromKey cannot
// take the level out of it.
std::string getRateKey(int levelID) {
    return fmt::format("Rate{}", levelID);
}
std::string getRateStarsKey(int levelID) {
    return fmt::format("RateStars{}", levelID);
}
std::string getLikeKey(int levelID) {
    return fmt::format("Like{}", levelID);
}
std::string getLikeItemKey(int type, int itemID, bool like) {
    return fmt::format("like_{}_{}_{}", type, itemID, like ? 1 : 0);
}
// The account goes last, which leaves type, item and like at pieces 1 to 3, so the like readers
// serve both forms.
std::string getLikeAccountItemKey(int type, int itemID, bool like, int accountID) {
    return fmt::format("like_{}_{}_{}_{}", type, itemID, like ? 1 : 0, accountID);
}
std::string getReportKey(int levelID) {
    return fmt::format("report_{}", levelID);
}
std::string getUserInfoKey(int accountID) {
    return fmt::format("account_{}", accountID);
}
std::string getUploadMessageKey(int accountID) {
    return fmt::format("uMsg_{}", accountID);
}
std::string getCommentKey(int levelID, int page) {
    return fmt::format("comment_{}_{}", levelID, page);
}
std::string getAccountCommentKey(int accountID, int page) {
    return fmt::format("a_{}_{}", accountID, page);
}
std::string getPostCommentKey(int levelID) {
    return fmt::format("c_{}", levelID);
}
// For level 128, comment 77 and type 1 this gives "delcomment_128_77_1": piece 1 is the level,
// piece 2 the comment and piece 3 the type.
std::string getDeleteCommentKey(int levelID, int commentID, int type) {
    return fmt::format("delcomment_{}_{}_{}", levelID, commentID, type);
}
std::string getFriendRequestKey(bool sent, int page) {
    return fmt::format("fReq_{}_{}", sent ? 1 : 0, page);
}
std::string getMessageKey(int messageID) {
    return fmt::format("message_{}", messageID);
}
std::string getMessagesKey(bool sent, int page) {
    return fmt::format("messages_{}_{}", sent ? 1 : 0, page);
}
std::string getDeleteMessageKey(int messageID, bool sent) {
    return fmt::format("delMsg_{}_{}", messageID, sent ? 1 : 0);
}
std::string getDescKey(int levelID) {
    return fmt::format("desc_{}", levelID);
}

// Pieces count from 0 and the leading word is piece 0: "comment_128_2" gives 128 for n = 1 and 2
// for n = 2. A result of 0 can also be a real 0 in the key.
int getSplitIntFromKey(std::string_view key, int n) {
    const auto pieces = platform::splitAtCharacters(key, "_");
    if (n < 0 || static_cast<int>(pieces.size()) <= n) return 0;
    return static_cast<int>(platform::parseLong(pieces[static_cast<std::size_t>(n)]));
}
int levelIDFromPostCommentKey(std::string_view key) {
    return getSplitIntFromKey(key, 1);
}
// Asks for three pieces, so a posting key such as "c_128" gives 0 here; levelIDFromPostCommentKey
// reads that one.
int levelIDFromCommentKey(std::string_view key) {
    return platform::splitAtCharacters(key, "_").size() >= 3 ? getSplitIntFromKey(key, 1) : 0;
}
// In a deletion tag piece 2 is the comment ID, so there this returns the comment and not a page.
int pageFromCommentKey(std::string_view key) {
    return getSplitIntFromKey(key, 2);
}
int typeFromCommentKey(std::string_view key) {
    return getSplitIntFromKey(key, 3);
}
int typeFromLikeKey(std::string_view key) {
    return platform::splitAtCharacters(key, "_").size() >= 4 ? getSplitIntFromKey(key, 1) : 0;
}
int itemIDFromLikeKey(std::string_view key) {
    return platform::splitAtCharacters(key, "_").size() >= 4 ? getSplitIntFromKey(key, 2) : 0;
}
int likeFromLikeKey(std::string_view key) {
    return getSplitIntFromKey(key, 3);
}

}  // namespace online::keys
