/*
 * Runs the player's relations to other accounts: friend and blocked lists, friend requests,
 * blocking, and the locally kept follow marks. An action is sent under a tag that holds the
 * account or request ID; its handler releases the tag, reads the ID back and then brings the
 * cached profile, lists and request pages in line with the change. Request pages age in the cache
 * like other pages, while the two user lists carry no time stamp and stay until they are reset.
 * Delegates are looked up anew at each call and may be absent.
 */
#include "online/friends/FriendRelations.h"

#include <fmt/format.h>

#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/CreatorNames.h"
#include "online/messages/MessageRequests.h"
#include "online/records/AnswerText.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"
#include "state/levels/LevelTools.h"
#include "state/online/OnlineLevelStore.h"

namespace online {

namespace {
constexpr std::size_t kMinPageSections = 2;
// Stands in the deletion tag where a single account ID would be; real account IDs start at 1, so
// the two cannot be confused.
constexpr int kMultiple = -1;

// Each list has one key without a page number, because it is fetched and stored whole. Any type
// other than Blocked gives the friends key.
std::string listKey(UserListType type) {
    return std::string(type == UserListType::Blocked ? keys::kBlocked : keys::kFriends);
}
}  // namespace

// Fetches even if a list is held; getStoredUserList gives the held one.
void FriendRelations::getUserList(UserListType type) {
    const std::string key = listKey(type);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetUserList);
    body.add("type", static_cast<int>(type)).add("secret", m_.secretFor(ZVHttpType::GetUserList));
    m_.send(ZVHttpType::GetUserList, body, key);
}

void FriendRelations::onGetUserListCompleted(const std::string& answer, const std::string& key) {
    const UserListType type = key == keys::kFriends ? UserListType::Friends : UserListType::Blocked;
    // Released before a delegate is told, so a failed list can be requested again from inside the
    // callback.
    m_.fetches().finish(key);
    auto fail = [&](ZVErrorCode code) {
        if (UserListDelegate* delegate = m_.slots().userList.get())
            delegate->getUserListFailed(type, static_cast<int>(code));
    };
    // The plain failure is compared before the test for negative numbers, so it is reported as
    // Failed even if it is a negative number itself. Other negative answers become Refused.
    if (answer == kFailAnswer) return fail(ZVErrorCode::Failed);
    if (answer::isNegativeNumber(answer)) return fail(ZVErrorCode::Refused);
    engine::Array* users = engine::Array::create();
    const auto status = type == UserListType::Friends ? ZVFriendStatus::Friend : ZVFriendStatus::Blocked;
    for (const std::string& record : answer::split(answer, '|')) {
        ZVUserScore* score = ZVUserScore::create(answer::responseToDict(record, false));
        // An entry needs both IDs: the account ID is what removeUserFromList searches for, and the
        // user ID goes into the name store.
        if (!score || score->getAccountID() <= 0 || score->getUserID() <= 0) continue;
        score->setFriendStatus(status);
        users->addObject(score);
        m_.names().storeUserName(score->getUserID(), score->getAccountID(), score->getUserName());
    }
    // A list without one usable entry counts as a failure, and as on the other failure paths a
    // list stored earlier is left alone.
    if (users->empty()) return fail(ZVErrorCode::Failed);
    // Stored without a stamp on purpose of the key's use: getStoredUserList reads it at any age,
    // and time alone does not make it stale.
    m_.cache().storeWithoutStamp(users, key);
    if (UserListDelegate* delegate = m_.slots().userList.get()) delegate->getUserListFinished(users, type);
}

engine::Array* FriendRelations::getStoredUserList(UserListType type) const {
    return m_.cache().getStoredAnyAge(listKey(type));
}

void FriendRelations::resetStoredUserList(UserListType type) {
    m_.cache().removeStored(listKey(type));
}

// The list is dropped before the delegate is told to reload, so the delegate does not find the old
// one in the cache.
void FriendRelations::invalidateUserList(UserListType type, bool notify) {
    resetStoredUserList(type);
    if (notify)
        if (UserListDelegate* delegate = m_.slots().userList.get()) delegate->forceReloadList(type);
}

// Edits the cached array in place, so the next getStoredUserList shows the change without a fetch.
// If the last user is taken out, an empty list stays stored, which differs from null, the sign of
// a list that is not held. The return after the first match also keeps the loop from going on over
// the shifted indexes.
void FriendRelations::removeUserFromList(int accountID, UserListType type) {
    engine::Array* list = getStoredUserList(type);
    if (!list) return;
    for (std::size_t i = 0; i < list->count(); ++i) {
        if (list->at<ZVUserScore>(i)->getAccountID() != accountID) continue;
        list->removeObjectAtIndex(i);
        if (UserListDelegate* delegate = m_.slots().userList.get()) delegate->userListChanged(list, type);
        return;
    }
}

void FriendRelations::actionFailed(int id, ZVHttpType type) {
    if (UploadActionDelegate* delegate = m_.slots().uploadAction.get())
        delegate->uploadActionFailed(id, type);
}

void FriendRelations::actionFinished(int id, ZVHttpType type) {
    if (UploadActionDelegate* delegate = m_.slots().uploadAction.get())
        delegate->uploadActionFinished(id, type);
}

// Changes a profile just when the score side returns one for the account; otherwise nothing is
// changed and the delegate is not called.
void FriendRelations::setProfileStatus(int accountID, int status) {
    ZVUserScore* profile = m_.scores().userInfoForAccountID(accountID);
    if (!profile) return;
    profile->setFriendStatus(static_cast<ZVFriendStatus>(status));
    if (UserInfoDelegate* delegate = m_.slots().userInfo.get()) delegate->userInfoChanged(profile);
}

// Shared sender for actions that need nothing but a target account. False means nothing was sent,
// because the ID is below 1 or the same action for that account is still running. The ID is tested
// first, since start registers the tag, and without a request no answer would come to release it.
bool FriendRelations::sendAccountAction(ZVHttpType type, const std::string& tag, int accountID) {
    if (accountID < 1 || !m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(type);
    body.add("targetAccountID", accountID).add("secret", m_.secretFor(type));
    m_.send(type, body, tag);
    return true;
}

// The number must stay the second piece of the tag: the handler reads 42 out of "blockUser_42" as
// piece 1.
bool FriendRelations::blockUser(int accountID) {
    return sendAccountAction(ZVHttpType::BlockUser, fmt::format("blockUser_{}", accountID), accountID);
}

void FriendRelations::onBlockUserCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    if (answer == kFailAnswer) return actionFailed(accountID, ZVHttpType::BlockUser);
    // Written before the action is reported, so a delegate that looks at the cached profile then
    // already sees it as blocked.
    setProfileStatus(accountID, static_cast<int>(ZVFriendStatus::Blocked));
    actionFinished(accountID, ZVHttpType::BlockUser);
    // Takes the account's request off the received pages; false selects those, true would select
    // the sent ones.
    friendRequestWasRemoved(accountID, false);
    // The blocked list is dropped because no record for the new entry is at hand to add; the
    // friends list below just loses one entry and can be edited.
    resetStoredUserList(UserListType::Blocked);
    m_.messages().invalidateMessages(false, true);
    removeUserFromList(accountID, UserListType::Friends);
}

bool FriendRelations::unblockUser(int accountID) {
    return sendAccountAction(ZVHttpType::UnblockUser, fmt::format("unblock_{}", accountID), accountID);
}

// No status is written into the profile here; the score side is asked to reset its stored profile
// instead, after the delegate has heard of the success.
void FriendRelations::onUnblockUserCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    if (answer == kFailAnswer) return actionFailed(accountID, ZVHttpType::UnblockUser);
    actionFinished(accountID, ZVHttpType::UnblockUser);
    m_.scores().resetStoredUserInfo(accountID);
    removeUserFromList(accountID, UserListType::Blocked);
}

bool FriendRelations::removeFriend(int accountID) {
    return sendAccountAction(ZVHttpType::RemoveFriend, fmt::format("removeFriend_{}", accountID), accountID);
}

// Here the delegate hears of the success first and the profile changes afterwards, so during
// uploadActionFinished the profile still has its old status. The later userInfoChanged call brings
// the new one.
void FriendRelations::onRemoveFriendCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    if (answer == kFailAnswer) return actionFailed(accountID, ZVHttpType::RemoveFriend);
    actionFinished(accountID, ZVHttpType::RemoveFriend);
    setProfileStatus(accountID, static_cast<int>(ZVFriendStatus::None));
    // The list may not have been fetched; then there is nothing to take out.
    removeUserFromList(accountID, UserListType::Friends);
}

// The message travels as base64. One request per account can run at a time, under a tag such as
// "friendReq_42".
bool FriendRelations::uploadFriendRequest(int accountID, const std::string& text) {
    const std::string tag = fmt::format("friendReq_{}", accountID);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::UploadFriendRequest);
    body.add("toAccountID", accountID)
        .add("comment", state::LevelTools::base64EncodeString(text))
        .add("secret", m_.secretFor(ZVHttpType::UploadFriendRequest));
    m_.send(ZVHttpType::UploadFriendRequest, body, tag);
    return true;
}

void FriendRelations::onUploadFriendRequestCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    if (answer == kFailAnswer) return actionFailed(accountID, ZVHttpType::UploadFriendRequest);
    // Outgoing marks that the player asked and the other side has not answered; acceptance would
    // make it Friend.
    setProfileStatus(accountID, static_cast<int>(ZVFriendStatus::Outgoing));
    actionFinished(accountID, ZVHttpType::UploadFriendRequest);
}

// Sent and received requests are paged separately: "fReq_1_0" is the first sent page, "fReq_0_0"
// the first received one.
void FriendRelations::getFriendRequests(bool sent, int page, int total) {
    const std::string key = keys::getFriendRequestKey(sent, page);
    if (!m_.fetches().start(key)) return;
    FormBody body = m_.startBody(ZVHttpType::GetFriendRequests);
    body.add("page", page).add("total", total).add("secret", m_.secretFor(ZVHttpType::GetFriendRequests));
    // The field is left out for received requests instead of being sent as 0.
    if (sent) body.add("getSent", 1);
    m_.send(ZVHttpType::GetFriendRequests, body, key);
}

void FriendRelations::onGetFriendRequestsCompleted(const std::string& answer, const std::string& key) {
    // The direction is read from the key, piece 1, and decides the status that all records of the
    // page get.
    const bool sent = keys::getSplitIntFromKey(key, 1) != 0;
    m_.fetches().finish(key);
    auto fail = [&](ZVErrorCode code) {
        if (FriendRequestDelegate* delegate = m_.slots().friendRequests.get())
            delegate->loadFRequestsFailed(key, static_cast<int>(code));
    };
    // A negative number first: "-2" is one section too, and means "no requests".
    if (answer == kFailAnswer) return fail(ZVErrorCode::Failed);
    if (answer::isNegativeNumber(answer)) return fail(ZVErrorCode::Refused);
    const auto sections = answer::splitWhole(answer, "#");
    if (sections.size() < kMinPageSections) return fail(ZVErrorCode::Failed);
    if (FriendRequestDelegate* delegate = m_.slots().friendRequests.get())
        delegate->setupPageInfo(sections[1], key);
    engine::Array* page = engine::Array::create();
    for (const std::string& record : answer::split(sections[0], '|')) {
        // One record gives two objects from the same fields: a score, which is what the page holds
        // and shows, and a friend request, which is kept by account. Both must be created and the
        // account ID be positive, or the record is skipped.
        engine::Dictionary* fields = answer::responseToDict(record, false);
        ZVUserScore* score = ZVUserScore::create(fields);
        ZVFriendRequest* request = ZVFriendRequest::create(fields);
        if (!score || !request || score->getAccountID() <= 0) continue;
        score->setFriendStatus(sent ? ZVFriendStatus::Outgoing : ZVFriendStatus::Incoming);
        request->setIsRead(!score->getIsNewRelation());
        // For sent requests too this is the account on the other side, so
        // friendRequestFromAccountID finds a request by that account in both directions.
        request->setFromAccountID(score->getAccountID());
        page->addObject(score);
        storeFriendRequest(request);
        m_.names().storeUserName(score->getUserID(), score->getAccountID(), score->getUserName());
    }
    // Stored with a stamp, which friendRequestWasRemoved and invalidateRequests depend on: they
    // pass over pages that are not fresh. Unlike a user list, a page without records is accepted.
    m_.cache().storeCommentsResult(page, sections[1], key);
    if (FriendRequestDelegate* delegate = m_.slots().friendRequests.get())
        delegate->loadFRequestsFinished(page, key);
}

// The ID is tested before start, so an invalid one leaves no tag registered.
void FriendRelations::readFriendRequest(int requestID) {
    const std::string tag = fmt::format("readFriendReq_{}", requestID);
    if (requestID <= 0 || !m_.actions().start(tag)) return;
    FormBody body = m_.startBody(ZVHttpType::ReadFriendRequest);
    body.add("requestID", requestID).add("secret", m_.secretFor(ZVHttpType::ReadFriendRequest));
    m_.send(ZVHttpType::ReadFriendRequest, body, tag);
}

void FriendRelations::onReadFriendRequestCompleted(const std::string&, const std::string& tag) {
    // Nobody waits for the read mark: the answer only lets the request go.
    m_.actions().finish(tag);
}

// The tag carries both numbers, as in "accFriendReq_42_7" for account 42 and request 7, because
// the handler needs the account for the profile and pages and the request for the delegate.
bool FriendRelations::acceptFriendRequest(int accountID, int requestID) {
    const std::string tag = fmt::format("accFriendReq_{}_{}", accountID, requestID);
    if (accountID < 1 || requestID < 1 || !m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::AcceptFriendRequest);
    body.add("targetAccountID", accountID)
        .add("requestID", requestID)
        .add("secret", m_.secretFor(ZVHttpType::AcceptFriendRequest));
    m_.send(ZVHttpType::AcceptFriendRequest, body, tag);
    return true;
}

void FriendRelations::onAcceptFriendRequestCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    const int requestID = keys::getSplitIntFromKey(tag, 2);
    // The delegate gets the request ID here, on failure and success alike, where the other action
    // handlers in this class report the account.
    if (answer == kFailAnswer) return actionFailed(requestID, ZVHttpType::AcceptFriendRequest);
    setProfileStatus(accountID, static_cast<int>(ZVFriendStatus::Friend));
    actionFinished(requestID, ZVHttpType::AcceptFriendRequest);
    friendRequestWasRemoved(accountID, false);
    // Dropped so that the next fetch brings the new friend; no user record is added from this
    // answer.
    resetStoredUserList(UserListType::Friends);
}

// Deletes one request or a batch. A record list takes precedence over accountID: a single record
// replaces it and is handled as the plain case, while two or more are sent as a list. An empty
// list counts as none, and then accountID must be at least 1. The records must be ZVUserScore
// objects, as on the request pages.
bool FriendRelations::deleteFriendRequests(int accountID, engine::Array* records, bool sender) {
    if (records && records->count() == 1) {
        accountID = records->at<ZVUserScore>(0)->getAccountID();
        records = nullptr;
    }
    const bool several = records && !records->empty();
    if (accountID < 1 && !several) return false;
    // Account 42 on the received side gives "delFriendReq_42_0", a batch there
    // "delFriendReq_-1_0". Batches of one direction share a tag, so a second one is refused until
    // the first is answered.
    const std::string tag =
        fmt::format("delFriendReq_{}_{}", several ? kMultiple : accountID, sender ? 1 : 0);
    if (!m_.actions().start(tag)) return false;
    FormBody body = m_.startBody(ZVHttpType::DeleteFriendRequests);
    body.add("targetAccountID", accountID)
        .add("isSender", sender)
        .add("secret", m_.secretFor(ZVHttpType::DeleteFriendRequests));
    if (several) {
        std::string ids;
        // Joins the account IDs with commas and none in front: 42 and 43 become "42,43".
        for (engine::Object* item : *records)
            ids +=
                (ids.empty() ? "" : ",") + fmt::format("{}", static_cast<ZVUserScore*>(item)->getAccountID());
        body.add("accounts", ids);
    }
    m_.send(ZVHttpType::DeleteFriendRequests, body, tag);
    return true;
}

void FriendRelations::onDeleteFriendRequestCompleted(const std::string& answer, const std::string& tag) {
    m_.actions().finish(tag);
    const int accountID = keys::getSplitIntFromKey(tag, 1);
    const bool sender = keys::getSplitIntFromKey(tag, 2) != 0;
    if (answer == kFailAnswer) return actionFailed(accountID, ZVHttpType::DeleteFriendRequests);
    setProfileStatus(accountID, static_cast<int>(ZVFriendStatus::None));
    actionFinished(accountID, ZVHttpType::DeleteFriendRequests);
    // The tag of a batch does not say which accounts were in it, so single records cannot be taken
    // out. All fresh pages of that direction are dropped and the delegate is asked to reload.
    if (accountID == kMultiple) {
        invalidateRequests(sender, true);
    } else {
        friendRequestWasRemoved(accountID, sender);
    }
}

// Keyed by account with one entry each, so a later request for the same account replaces the
// earlier one. Null and account IDs below 1 are ignored.
void FriendRelations::storeFriendRequest(ZVFriendRequest* request) {
    if (request && request->getFromAccountID() >= 1)
        friendRequestDict_[request->getFromAccountID()] = request;
}

ZVFriendRequest* FriendRelations::friendRequestFromAccountID(int accountID) const {
    const auto found = friendRequestDict_.find(accountID);
    return found == friendRequestDict_.end() ? nullptr : found->second.get();
}

// Looks through the fresh pages of one direction and takes out the first record of the account.
// The shortened page reaches the delegate through the same call as a fetched one, so it must cope
// with a repeated load of a page. If the page is then empty, the cache drops it after that call.
void FriendRelations::friendRequestWasRemoved(int accountID, bool sent) {
    m_.cache().removeFromPages<ZVUserScore>(
        [sent](int page) { return keys::getFriendRequestKey(sent, page); },
        [accountID](ZVUserScore* record) { return record->getAccountID() == accountID; },
        [this](engine::Array* records, const std::string& key) {
            if (FriendRequestDelegate* delegate = m_.slots().friendRequests.get())
                delegate->loadFRequestsFinished(records, key);
        });
}

// Drops the pages before notifying, so a reload started by the delegate does not meet them in the
// cache.
void FriendRelations::invalidateRequests(bool sent, bool notify) {
    m_.cache().removeFreshPages([sent](int page) { return keys::getFriendRequestKey(sent, page); });
    if (notify)
        if (FriendRequestDelegate* delegate = m_.slots().friendRequests.get())
            delegate->forceReloadRequests(sent);
}

// Following is a local mark and sends no request. The dictionary has to exist once firstSetup
// returns, since it is used right after. The stored "1" has no meaning of its own: isFollowingUser
// just tests whether the key is there.
void FriendRelations::followUser(int accountID) {
    if (!m_.store().getFollowedUsersDict()) m_.store().firstSetup();
    m_.store().getFollowedUsersDict()->setObject(engine::String::create("1"), fmt::format("{}", accountID));
}

void FriendRelations::unfollowUser(int accountID) {
    if (engine::Dictionary* followed = m_.store().getFollowedUsersDict())
        followed->removeObjectForKey(fmt::format("{}", accountID));
}

// Without a dictionary nobody is followed.
bool FriendRelations::isFollowingUser(int accountID) const {
    engine::Dictionary* followed = m_.store().getFollowedUsersDict();
    return followed && followed->objectForKey(fmt::format("{}", accountID));
}

// Clears the requests, both lists and the request pages of both directions without telling a
// delegate. The follow marks are not touched.
void FriendRelations::forgetAll() {
    friendRequestDict_.clear();
    resetStoredUserList(UserListType::Friends);
    resetStoredUserList(UserListType::Blocked);
    // Every page, also one past a page that was never fetched.
    m_.cache().removeStoredWithPrefix("fReq_");
}

}  // namespace online
