/*
 * Sends the comment requests for levels and profiles and handles their answers. A request method
 * registers its key, fills a form and sends it with the key as tag; the matching handler releases
 * the key and recovers the level or account from it. Pages go through the cache and on to the
 * comment delegate, while posts and deletions report to the upload delegate. Fetches and actions
 * are tracked apart, and a key that is still running is not sent twice.
 */
#include "online/comments/CommentRequests.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelSearch.h"
#include "online/records/AnswerText.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"
#include "ui/popups/FLAlertLayer.h"

namespace online {

namespace {
// A level's answer has comments, user names and page info, cut at "#"; a profile's has no names,
// so its page info is section 1 instead of 2.
constexpr std::size_t kLevelSections = 3;
constexpr std::size_t kProfileSections = 2;
constexpr const char* kBannedAnswer = "-10";

// The service refuses comments from this player; they are told whom to ask.
void showBanned() {
    const std::string text = fmt::format(
        "You have been <cg>banned</c> from making comments. \nPlease contact <cy>support</c> with ID "
        "<cy>{}</c> if you have any questions.",
        state::GameManager::sharedState()->getPlayerUserID());
    if (ui::FLAlertLayer* alert = ui::FLAlertLayer::create(nullptr, "Banned", text, "OK", nullptr))
        alert->show();
}
}  // namespace

// Goes to the service even when a fresh page is cached; getStoredLevelComments is the separate
// read for that. The key doubles as the tag, and onGetLevelCommentsCompleted takes the level from
// it.
void CommentRequests::getLevelComments(int levelID, int page, int total) {
    const std::string key = keys::getCommentKey(levelID, page);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetLevelComments);
    body.add("levelID", levelID)
        .add("page", page)
        .add("userID", state::GameManager::sharedState()->getPlayerUserID())
        .add("total", total)
        .add("secret", m_.secretFor(ZVHttpType::GetLevelComments));
    m_.send(ZVHttpType::GetLevelComments, body, key);
}

void CommentRequests::loadFailed(const std::string& key) {
    if (LevelCommentDelegate* delegate = m_.slots().comments.get()) delegate->loadCommentsFailed(key);
}

// The page is cached before the delegate hears of it, so a delegate that looks the key up during
// the call finds the new records.
void CommentRequests::loaded(engine::Array* comments, const std::string& pageInfo, const std::string& key) {
    m_.cache().storeCommentsResult(comments, pageInfo, key);
    if (LevelCommentDelegate* delegate = m_.slots().comments.get())
        delegate->loadCommentsFinished(comments, key);
}

void CommentRequests::onGetLevelCommentsCompleted(const std::string& answer, const std::string& key) {
    const int levelID = keys::levelIDFromCommentKey(key);
    // Released before any delegate runs, so a delegate may ask for the same page again from inside
    // its callback.
    m_.fetches().finish(key);
    const auto sections = answer::splitWhole(answer, "#");
    if (answer == kFailAnswer || sections.size() < kLevelSections) return loadFailed(key);
    if (LevelCommentDelegate* delegate = m_.slots().comments.get()) delegate->setupPageInfo(sections[2], key);
    // The names must be in place before the records are built, because createAndGetCommentsFull
    // looks up each author's name by user ID.
    m_.search().storeUserNames(sections[1]);
    loaded(createAndGetLevelComments(sections[0], levelID), sections[2], key);
}

void CommentRequests::getAccountComments(int accountID, int page, int total) {
    const std::string key = keys::getAccountCommentKey(accountID, page);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetAccountComments);
    body.add("accountID", accountID)
        .add("page", page)
        .add("total", total)
        .add("secret", m_.secretFor(ZVHttpType::GetAccountComments));
    m_.send(ZVHttpType::GetAccountComments, body, key);
}

// Works like the level handler, without a names section. The author names then come from what is
// already known when the records are built.
void CommentRequests::onGetAccountCommentsCompleted(const std::string& answer, const std::string& key) {
    const int accountID = keys::getSplitIntFromKey(key, 1);
    m_.fetches().finish(key);
    const auto sections = answer::splitWhole(answer, "#");
    if (answer == kFailAnswer || sections.size() < kProfileSections) return loadFailed(key);
    if (LevelCommentDelegate* delegate = m_.slots().comments.get()) delegate->setupPageInfo(sections[1], key);
    loaded(createAndGetAccountComments(sections[0], accountID), sections[1], key);
}

// Here id is the account for a profile and the level otherwise, and every comment gets it from the
// caller. Records that ZVComment rejects are skipped, so the page can come out shorter or empty;
// an empty page still counts as loaded and is cached.
engine::Array* CommentRequests::createAndGetCommentsFull(const std::string& section, int id, bool profile) {
    engine::Array* comments = engine::Array::create();
    for (const std::string& record : answer::split(section, '|')) {
        ZVComment* comment = ZVComment::create(answer::responseToDict(record, true));
        if (!comment) continue;
        if (profile) {
            comment->setAccountID(id);
        } else {
            comment->setLevelID(id);
        }
        comment->setUserName(m_.names().userNameForUserID(comment->getUserID()));
        comments->addObject(comment);
    }
    return comments;
}

// Null once the page is older than ten minutes, even though the cache still holds its records.
engine::Array* CommentRequests::getStoredLevelComments(const std::string& key) {
    return m_.cache().getStored(key, AnswerCache::kCommentLifetime);
}

// Posts to a level run under a key per level, such as "c_128", while profile posts share one key.
// So posts to two levels can run side by side, but two profile posts cannot.
void CommentRequests::uploadComment(const std::string& text, CommentType type, int levelID) {
    const std::string encoded = state::LevelTools::base64EncodeString(text);
    const std::string key =
        type == CommentType::Level ? keys::getPostCommentKey(levelID) : std::string(keys::kAccountComment);
    if (!m_.actions().start(key)) return;
    // The cool-down starts when the post is sent, not when it is answered. It comes after the
    // start check, so a repeated call during a running post does not extend it. The stamp's age is
    // not compared with kPostCooldown here.
    m_.cache().makeTimeStamp(key);
    FormBody body = m_.startBody(ZVHttpType::UploadComment);
    body.add("userName",
             answer::removeDelimiterChars(state::GameManager::sharedState()->getPlayerName(), false))
        .add("comment", answer::removeDelimiterChars(encoded, true))
        .add("secret", m_.secretFor(ZVHttpType::UploadComment));
    // Profile posts go to their own script with the type in the form; levelID is then not sent.
    if (type != CommentType::Level) {
        body.add("cType", static_cast<int>(type));
        m_.send(ZVHttpType::UploadComment, body, key, "uploadZVAccComment20.php");
    } else {
        body.add("levelID", levelID);
        m_.send(ZVHttpType::UploadComment, body, key);
    }
}

// For tag "c_128" the ID is 128; for a profile post it is the account linked when the answer
// arrives. A success keeps the posting stamp, so the cool-down runs on.
void CommentRequests::onUploadCommentCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const bool profile = tag == keys::kAccountComment;
    const int accountID = ZVAccountManager::sharedState()->getAccountID();
    const int id = profile ? accountID : keys::levelIDFromPostCommentKey(tag);
    const bool banned = answer == kBannedAnswer;
    if (answer == kFailAnswer || banned) {
        // A ban keeps its cool-down; any other failure may be tried again at once.
        if (!banned) m_.cache().resetTimerForKey(tag);
        if (CommentUploadDelegate* delegate = m_.slots().commentUpload.get())
            delegate->commentUploadFailed(id);
        if (banned) showBanned();
        return;
    }
    // Makes just the first page stale, so the next look at it fetches again and can show the new
    // comment. For level 128 that is "comment_128_0", for account 9 "a_9_0". The old records stay
    // held.
    m_.cache().resetTimerForKey(profile ? keys::getAccountCommentKey(accountID, 0)
                                        : keys::getCommentKey(id, 0));
    if (CommentUploadDelegate* delegate = m_.slots().commentUpload.get()) delegate->commentUploadFinished(id);
}

// The comment ID is part of the tag, so different comments can be deleted at the same time while a
// second request for the same one is dropped.
void CommentRequests::deleteComment(int commentID, CommentType type, int levelID) {
    const std::string tag = keys::getDeleteCommentKey(levelID, commentID, static_cast<int>(type));
    if (!m_.actions().start(tag)) return;
    FormBody body = m_.startBody(ZVHttpType::DeleteComment);
    body.add("commentID", commentID).add("secret", m_.secretFor(ZVHttpType::DeleteComment));
    if (type != CommentType::Level) {
        body.add("cType", static_cast<int>(type));
        m_.send(ZVHttpType::DeleteComment, body, tag, "deleteZVAccComment20.php");
    } else {
        body.add("levelID", levelID);
        m_.send(ZVHttpType::DeleteComment, body, tag);
    }
}

// Just a failure is reported; after a success the handler releases the tag and ends without
// calling a delegate or changing the cache.
void CommentRequests::onDeleteCommentCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    if (answer != kFailAnswer) return;
    // A profile deletion carries level 0 in its tag, so the account ID has to come from the
    // account manager.
    const int id = keys::typeFromCommentKey(tag) == static_cast<int>(CommentType::Profile)
                       ? ZVAccountManager::sharedState()->getAccountID()
                       : keys::levelIDFromCommentKey(tag);
    if (CommentUploadDelegate* delegate = m_.slots().commentUpload.get())
        delegate->commentDeleteFailed(id, keys::pageFromCommentKey(tag));
}

// Drops pages from 0 up to the first one that is missing or older than an hour; later pages stay.
void CommentRequests::resetAccountComments(int accountID) {
    m_.cache().removeFreshPages(
        [accountID](int page) { return keys::getAccountCommentKey(accountID, page); });
}

}  // namespace online
