/*
 * Sends the player's votes, reports, description edits and access requests, and handles their
 * answers. Star ratings, likes and reports leave a stored mark before they are sent, which blocks
 * a repeat; the answer "-1" takes the mark back so the player can try again. Description edits,
 * star suggestions and access requests instead hold a key in the running actions until their
 * answer arrives, and their outcome goes to the upload delegate if one is set. Each request's tag
 * must lead its completion back to the same mark or key.
 */
#include "online/votes/VoteRequests.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/SavedLevels.h"
#include "online/records/AnswerText.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace online {

namespace {
constexpr int kAchieved = 100;
constexpr const char* kRateAchievement = "zarvix.ach.rateDiff";
constexpr const char* kLikeAchievement = "zarvix.ach.like";
constexpr const char* kAccessKey = "req_ua";

void report(const char* achievement) {
    state::GameManager::sharedState()->reportAchievementWithID(achievement, kAchieved, false);
}
}  // namespace

// Any stored value other than 0 counts as a mark; mark() writes 1.
bool VoteRequests::hasMark(const std::string& key) const {
    return m_.store().getIntForKey(key) != 0;
}
void VoteRequests::mark(const std::string& key) {
    m_.store().setIntForKey(1, key);
}
void VoteRequests::unmark(const std::string& key) {
    // The entry is removed rather than set to 0, so taken-back votes leave nothing behind in the
    // store.
    if (engine::Dictionary* marks = m_.store().getValueDict()) marks->removeObjectForKey(key);
}

// The achievement is reported even when the level was already rated, because that check comes
// after it. The mark is set before sending, so a second tap while the answer is still pending
// sends nothing.
void VoteRequests::rateStars(int levelID, int stars) {
    report(kRateAchievement);
    if (hasRatedLevelStars(levelID)) return;
    markLevelAsRatedStars(levelID);
    FormBody body = m_.startBody(ZVHttpType::RateStars);
    body.add("levelID", levelID).add("stars", stars).add("secret", m_.secretFor(ZVHttpType::RateStars));
    m_.send(ZVHttpType::RateStars, body, keys::getLevelKey(levelID));
}

// The tag is the level key given to send, read back here as the level's number to find the mark.
// Any answer but "-1" keeps the mark and adds one to the ratings statistic.
void VoteRequests::onRateStarsCompleted(const std::string& answer, const std::string& tag) {
    if (answer == kFailAnswer) {
        unmark(keys::getRateStarsKey(answer::toInt(tag)));
    } else {
        state::GameStatsManager::sharedState()->incrementStat(state::StatKey::Ratings);
    }
}

void VoteRequests::markLevelAsRatedStars(int levelID) {
    mark(keys::getRateStarsKey(levelID));
}

bool VoteRequests::hasRatedLevelStars(int levelID) const {
    return hasMark(keys::getRateStarsKey(levelID));
}

bool VoteRequests::hasLikedItem(LikeItemType type, int itemID, bool like) const {
    return hasMark(keys::getLikeItemKey(static_cast<int>(type), itemID, like));
}

bool VoteRequests::hasLikedAccountItem(LikeItemType type, int itemID, bool like, int accountID) const {
    return hasMark(keys::getLikeAccountItemKey(static_cast<int>(type), itemID, like, accountID));
}

// A like and a dislike block each other: once either mark exists, the item cannot be voted on
// again in the other direction. Marks on profile comments also include the account, so they have
// to be looked up with the same account ID they were written with.
bool VoteRequests::hasLikedItemFullCheck(LikeItemType type, int itemID, int accountID) const {
    if (type == LikeItemType::ProfileComment)
        return hasLikedAccountItem(type, itemID, true, accountID) ||
               hasLikedAccountItem(type, itemID, false, accountID);
    return hasLikedItem(type, itemID, true) || hasLikedItem(type, itemID, false);
}

// The choice of key here must match hasLikedItemFullCheck, or a vote would be marked under one key
// and looked for under another.
void VoteRequests::markItemAsLiked(LikeItemType type, int itemID, bool like, int accountID) {
    const int kind = static_cast<int>(type);
    mark(type == LikeItemType::ProfileComment ? keys::getLikeAccountItemKey(kind, itemID, like, accountID)
                                              : keys::getLikeItemKey(kind, itemID, like));
}

void VoteRequests::likeItem(LikeItemType type, int itemID, bool like, int accountID) {
    if (type == LikeItemType::Level) report(kLikeAchievement);
    // This check has to come before markItemAsLiked, which would otherwise make it find the mark
    // of this very vote and send nothing.
    if (hasLikedItemFullCheck(type, itemID, accountID)) return;
    const int kind = static_cast<int>(type);
    markItemAsLiked(type, itemID, like, accountID);
    FormBody body;
    body.add("itemID", itemID)
        .add("like", like)
        .add("type", kind)
        .add("secret", m_.secretFor(ZVHttpType::LikeItem));
    if (type == LikeItemType::ProfileComment) body.add("accountID", accountID);
    // The author's account rides in the tag, so a refused profile like can
    // take back the very mark it wrote.
    std::string tag = keys::getLikeItemKey(kind, itemID, like);
    // The result must equal what getLikeAccountItemKey builds, since onLikeItemCompleted removes
    // the mark using the tag as it stands.
    if (type == LikeItemType::ProfileComment) tag += fmt::format("_{}", accountID);
    m_.send(ZVHttpType::LikeItem, body, tag);
}

void VoteRequests::onLikeItemCompleted(const std::string& answer, const std::string& tag) {
    // The tag is the only record of the vote by now, so the type, item and direction are all read
    // back from it.
    const auto type = static_cast<LikeItemType>(keys::typeFromLikeKey(tag));
    const int itemID = keys::itemIDFromLikeKey(tag);
    const bool like = keys::likeFromLikeKey(tag) != 0;
    if (answer != kFailAnswer) {
        // Only votes on levels count in the likes statistic, and an accepted dislike counts just
        // as a like does.
        if (type == LikeItemType::Level)
            state::GameStatsManager::sharedState()->incrementStat(state::StatKey::Likes);
        return;
    }
    unmark(tag);
    if (type != LikeItemType::Level) return;
    // A refused level vote also takes one off the saved copy's count, if there is one: a refused
    // like on a copy showing 12 likes leaves 11. likeItem itself changes neither count.
    if (state::ZVGameLevel* saved = m_.saved().getSavedLevel(itemID)) {
        if (like) {
            saved->setLikes(saved->getLikes() - 1);
        } else {
            saved->setDislikes(saved->getDislikes() - 1);
        }
    }
}

// The mark is kept once the service accepts, so each level is reported successfully at most once
// while its mark stays in the store.
void VoteRequests::reportLevel(int levelID) {
    if (hasReportedLevel(levelID)) return;
    markLevelAsReported(levelID);
    FormBody body;
    body.add("levelID", levelID).add("secret", m_.secretFor(ZVHttpType::ReportLevel));
    m_.send(ZVHttpType::ReportLevel, body, keys::getLevelKey(levelID));
}

void VoteRequests::onReportLevelCompleted(const std::string& answer, const std::string& tag) {
    // The mark is the only thing to undo; no delegate hears how a report ended.
    if (answer == kFailAnswer) unmark(keys::getReportKey(answer::toInt(tag)));
}

void VoteRequests::markLevelAsReported(int levelID) {
    mark(keys::getReportKey(levelID));
}

bool VoteRequests::hasReportedLevel(int levelID) const {
    return hasMark(keys::getReportKey(levelID));
}

// rateStars neither sets nor checks this mark; it uses the one from getRateStarsKey.
void VoteRequests::markLevelAsRated(int levelID) {
    mark(keys::getRateKey(levelID));
}
bool VoteRequests::hasRatedLevel(int levelID) const {
    return hasMark(keys::getRateKey(levelID));
}
// likeItem works with the item keys instead, so setting this mark does not stop it from sending.
void VoteRequests::markLevelAsLiked(int levelID) {
    mark(keys::getLikeKey(levelID));
}
bool VoteRequests::hasLikedLevel(int levelID) const {
    return hasMark(keys::getLikeKey(levelID));
}

// Returns false while an edit of the same level is still in flight. True means only that the
// request was handed on; the delegate hears the outcome. No lasting mark is kept, so a description
// can be changed again after each answer.
bool VoteRequests::updateDescription(int levelID, const std::string& encodedDescription) {
    const std::string tag = keys::getDescKey(levelID);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::UpdateDescription);
    body.add("levelID", levelID)
        .add("levelDesc", answer::removeDelimiterChars(encodedDescription, false))
        .add("secret", m_.secretFor(ZVHttpType::UpdateDescription));
    m_.send(ZVHttpType::UpdateDescription, body, tag);
    return true;
}

void VoteRequests::onUpdateDescriptionCompleted(const std::string& answer, const std::string& tag) {
    // The key is released before the delegate is called, so a delegate that retries from its
    // callback is not turned away as still running.
    m_.actions().finish(tag);
    const int levelID = keys::getSplitIntFromKey(tag, 1);
    UploadActionDelegate* delegate = m_.slots().uploadAction.get();
    if (!delegate) return;
    if (answer == kFailAnswer) {
        delegate->uploadActionFailed(levelID, ZVHttpType::UpdateDescription);
    } else {
        delegate->uploadActionFinished(levelID, ZVHttpType::UpdateDescription);
    }
}

bool VoteRequests::suggestLevelStars(int levelID, int stars, bool feature) {
    // Level 128 with 5 stars and the feature flag gives "suggest_128_5_1", and the completion
    // takes piece 1, counted from 0, as the level ID. Stars and flag are part of the key, so a
    // different suggestion for the same level can run alongside.
    const std::string tag = fmt::format("suggest_{}_{}_{}", levelID, stars, feature ? 1 : 0);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::SuggestLevelStars);
    body.add("levelID", levelID)
        .add("stars", stars)
        .add("feature", feature)
        .add("secret", m_.secretFor(ZVHttpType::SuggestLevelStars));
    m_.send(ZVHttpType::SuggestLevelStars, body, tag);
    return true;
}

void VoteRequests::onSuggestLevelStarsCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int levelID = keys::getSplitIntFromKey(tag, 1);
    // The answer "-2" withdraws the rating power kept on this device. This comes before the
    // delegate check, so it takes effect even when no screen is listening.
    if (answer == "-2") state::GameManager::sharedState()->setHasRatingPower(false);
    UploadActionDelegate* delegate = m_.slots().uploadAction.get();
    if (!delegate) return;
    if (answer == kFailAnswer || answer == "-2") {
        delegate->uploadActionFailed(levelID, ZVHttpType::SuggestLevelStars);
    } else {
        delegate->uploadActionFinished(levelID, ZVHttpType::SuggestLevelStars);
    }
}

// The key is fixed, so only one access request can be in flight at a time.
bool VoteRequests::requestUserAccess() {
    if (!m_.actions().start(kAccessKey)) return false;
    FormBody body = m_.startBody(ZVHttpType::RequestUserAccess);
    body.add("secret", m_.secretFor(ZVHttpType::RequestUserAccess));
    m_.send(ZVHttpType::RequestUserAccess, body, kAccessKey);
    return true;
}

void VoteRequests::onRequestUserAccessCompleted(const std::string& answer) {
    m_.actions().finish(kAccessKey);
    UploadActionDelegate* delegate = m_.slots().uploadAction.get();
    if (answer == kFailAnswer) {
        if (delegate) delegate->uploadActionFailed(0, ZVHttpType::RequestUserAccess);
    } else if (answer == "1") {
        // The power is set before the delegate is told, so a screen that refreshes in its callback
        // already sees it. The 0 passed along stands in for a level ID, as no level is involved.
        state::GameManager::sharedState()->setHasRatingPower(true);
        if (delegate) delegate->uploadActionFinished(0, ZVHttpType::RequestUserAccess);
    }
}

}  // namespace online
