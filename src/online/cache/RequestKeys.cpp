#include "online/cache/RequestKeys.h"

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"

namespace online::keys {

std::string level(int levelID) {
    return fmt::format("{}", levelID);
}
std::string mapPack(int packID) {
    return fmt::format("pack_{}", packID);
}
std::string rate(int levelID) {
    return fmt::format("Rate{}", levelID);
}
std::string rateStars(int levelID) {
    return fmt::format("RateStars{}", levelID);
}
std::string like(int levelID) {
    return fmt::format("Like{}", levelID);
}
std::string likeItem(int type, int itemID, bool like) {
    return fmt::format("like_{}_{}_{}", type, itemID, like ? 1 : 0);
}
std::string likeAccountItem(int type, int itemID, bool like, int accountID) {
    return fmt::format("like_{}_{}_{}_{}", type, itemID, like ? 1 : 0, accountID);
}
std::string report(int levelID) {
    return fmt::format("report_{}", levelID);
}
std::string userInfo(int accountID) {
    return fmt::format("account_{}", accountID);
}
std::string uploadMessage(int accountID) {
    return fmt::format("uMsg_{}", accountID);
}
std::string comment(int levelID, int page) {
    return fmt::format("comment_{}_{}", levelID, page);
}
std::string accountComment(int accountID, int page) {
    return fmt::format("a_{}_{}", accountID, page);
}
std::string postComment(int levelID) {
    return fmt::format("c_{}", levelID);
}
std::string deleteComment(int levelID, int commentID, int type) {
    return fmt::format("delcomment_{}_{}_{}", levelID, commentID, type);
}
std::string friendRequests(bool sent, int page) {
    return fmt::format("fReq_{}_{}", sent ? 1 : 0, page);
}
std::string message(int messageID) {
    return fmt::format("message_{}", messageID);
}
std::string messages(bool sent, int page) {
    return fmt::format("messages_{}_{}", sent ? 1 : 0, page);
}
std::string deleteMessage(int messageID, bool sent) {
    return fmt::format("delMsg_{}_{}", messageID, sent ? 1 : 0);
}
std::string description(int levelID) {
    return fmt::format("desc_{}", levelID);
}
std::string difficultyFilter(int index) {
    return fmt::format("Diff{}", index);
}
std::string lengthFilter(int index) {
    return fmt::format("Len{}", index);
}

int getSplitIntFromKey(std::string_view key, int n) {
    const auto pieces = platform::splitAtCharacters(key, "_");
    if (n < 0 || static_cast<int>(pieces.size()) <= n) return 0;
    return static_cast<int>(platform::parseLong(pieces[static_cast<std::size_t>(n)]));
}
int levelIDFromPostCommentKey(std::string_view key) {
    return getSplitIntFromKey(key, 1);
}
int levelIDFromCommentKey(std::string_view key) {
    return platform::splitAtCharacters(key, "_").size() >= 3 ? getSplitIntFromKey(key, 1) : 0;
}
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
