/*
 * Central hub for the game's online requests: a fixed table ties each request type to a server
 * path, a body head, a secret and the function that takes its answer. A request leaves through
 * send and ProcessHttpRequest; its answer comes back through onProcessHttpRequestCompleted into
 * handleIt, which looks the type up again and calls the matching part. The parts are built in
 * init, and all but the creator names are given this manager so they can reach it and each other.
 * Level data lives in the separate OnlineLevelStore singleton, while the game manager's
 * OnlineLevels save slot points at this manager for as long as it exists.
 */
#include "online/GameLevelManager.h"

#include <array>

#include "engine/net/HttpResponse.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/cache/RequestKeys.h"
#include "online/comments/CommentRequests.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelSearch.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/ProgressRestore.h"
#include "online/levels/SavedLevels.h"
#include "online/messages/MessageRequests.h"
#include "online/scores/ScoreRequests.h"
#include "online/transport/OnlineTransport.h"
#include "online/votes/VoteRequests.h"
#include "platform/OnlineSettings.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"

namespace online {

namespace {

using Handler = void (*)(GameLevelManager&, const std::string& answer, const std::string& tag);

// One row per request type. The sending side reads path, head and secret, the answering side reads
// handler. The path is only a view, so it has to point at text that outlives the table, as the
// string literals do.
struct RequestRoute {
    // The lookup key. The search stops at the first match, so a second row with the same type
    // would never be reached.
    ZVHttpType type;
    // Empty in rows such as BanUser: the URL then depends wholly on the path the caller hands to
    // send.
    std::string_view path;
    RequestHead head;
    RequestSecret secret;
    // A plain function pointer, so the lambdas in the table may not capture anything; the manager
    // reaches them as an argument instead.
    Handler handler;
};

constexpr auto V = RequestHead::Versions;
constexpr auto I = RequestHead::Identity;
constexpr auto O = RequestHead::Own;
constexpr auto G = RequestSecret::Game;
using T = ZVHttpType;
using M = GameLevelManager;
using S = const std::string&;

// Every request of this manager. Types 19 to 23 and 26 belong to the song and
// account managers and are not routed here; 8, 9 and 42 send nothing.
constexpr std::array kRoutes{
    RequestRoute{T::UploadLevel, "uploadZVLevel21.php", I, G,
                 [](M& m, S a, S t) { m.transfers().onUploadLevelCompleted(a, t); }},
    RequestRoute{T::GetOnlineLevels, "getZVLevels21.php", V, G,
                 [](M& m, S a, S t) { m.search().onGetOnlineLevelsCompleted(a, t); }},
    RequestRoute{T::GetMapPacks, "getZVMapPacks21.php", V, G,
                 [](M& m, S a, S t) { m.search().onGetMapPacksCompleted(a, t); }},
    RequestRoute{T::DownloadLevel, "downloadZVLevel21.php", V, G,
                 [](M& m, S a, S t) { m.transfers().onDownloadLevelCompleted(a, t); }},
    RequestRoute{T::UpdateLevel, "downloadZVLevel20.php", V, G,
                 [](M& m, S a, S t) { m.transfers().onUpdateLevelCompleted(a, t); }},
    RequestRoute{T::RateStars, "rateZVStars20.php", V, G,
                 [](M& m, S a, S t) { m.votes().onRateStarsCompleted(a, t); }},
    RequestRoute{T::DeleteServerLevel, "deleteZVLevelUser20.php", I, RequestSecret::Delete,
                 [](M& m, S a, S t) { m.transfers().onDeleteServerLevelCompleted(a, t); }},
    RequestRoute{T::SetLevelStars, "", V, G,
                 [](M& m, S a, S t) { m.votes().onSetLevelStarsCompleted(a, t); }},
    RequestRoute{T::SetLevelFeatured, "", V, G,
                 [](M& m, S a, S t) { m.votes().onSetLevelFeaturedCompleted(a, t); }},
    RequestRoute{T::UpdateUserScore, "updateZVUserScore21.php", I, G,
                 [](M& m, S a, S) { m.scores().onUpdateUserScoreCompleted(a); }},
    RequestRoute{T::GetLeaderboardScores, "getZVScores20.php", I, G,
                 [](M& m, S a, S t) { m.scores().onGetLeaderboardScoresCompleted(a, t); }},
    RequestRoute{T::GetLevelComments, "getZVComments20.php", V, G,
                 [](M& m, S a, S t) { m.comments().onGetLevelCommentsCompleted(a, t); }},
    RequestRoute{T::UploadComment, "uploadZVComment20.php", I, G,
                 [](M& m, S a, S t) { m.comments().onUploadCommentCompleted(a, t); }},
    RequestRoute{T::DeleteComment, "deleteZVComment20.php", I, G,
                 [](M& m, S a, S t) { m.comments().onDeleteCommentCompleted(a, t); }},
    RequestRoute{T::LikeItem, "likeZVItem20.php", O, G,
                 [](M& m, S a, S t) { m.votes().onLikeItemCompleted(a, t); }},
    RequestRoute{T::RestoreItems, "restoreZVItems.php", O, G,
                 [](M& m, S a, S) { m.restore().onRestoreItemsCompleted(a); }},
    RequestRoute{T::SubmitUserInfo, "submitZVUserInfo.php", O, G,
                 [](M& m, S a, S t) { m.scores().onSubmitUserInfoCompleted(a, t); }},
    RequestRoute{T::ReportLevel, "reportZVLevel.php", O, G,
                 [](M& m, S a, S t) { m.votes().onReportLevelCompleted(a, t); }},
    RequestRoute{T::UpdateDescription, "updateZVDesc20.php", I, G,
                 [](M& m, S a, S t) { m.votes().onUpdateDescriptionCompleted(a, t); }},
    RequestRoute{T::GetAccountComments, "getZVAccountComments20.php", V, G,
                 [](M& m, S a, S t) { m.comments().onGetAccountCommentsCompleted(a, t); }},
    RequestRoute{T::GetUserInfo, "getZVUserInfo20.php", I, G,
                 [](M& m, S a, S t) { m.scores().onGetZVUserInfoCompleted(a, t); }},
    RequestRoute{T::GetFriendRequests, "getZVFriendRequests20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onGetFriendRequestsCompleted(a, t); }},
    RequestRoute{T::UploadFriendRequest, "uploadFriendRequest20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onUploadFriendRequestCompleted(a, t); }},
    RequestRoute{T::DeleteFriendRequests, "deleteZVFriendRequests20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onDeleteFriendRequestCompleted(a, t); }},
    RequestRoute{T::AcceptFriendRequest, "acceptZVFriendRequest20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onAcceptFriendRequestCompleted(a, t); }},
    RequestRoute{T::ReadFriendRequest, "readZVFriendRequest20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onReadFriendRequestCompleted(a, t); }},
    RequestRoute{T::RemoveFriend, "removeZVFriend20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onRemoveFriendCompleted(a, t); }},
    RequestRoute{T::BlockUser, "blockZVUser20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onBlockUserCompleted(a, t); }},
    RequestRoute{T::UnblockUser, "unblockZVUser20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onUnblockUserCompleted(a, t); }},
    RequestRoute{T::GetUserList, "getZVUserList20.php", I, G,
                 [](M& m, S a, S t) { m.friends().onGetUserListCompleted(a, t); }},
    RequestRoute{T::GetUserMessages, "getZVMessages20.php", I, G,
                 [](M& m, S a, S t) { m.messages().onGetUserMessagesCompleted(a, t); }},
    RequestRoute{T::DownloadUserMessage, "downloadZVMessage20.php", I, G,
                 [](M& m, S a, S t) { m.messages().onDownloadUserMessageCompleted(a, t); }},
    RequestRoute{T::DeleteUserMessages, "deleteZVMessages20.php", I, G,
                 [](M& m, S a, S t) { m.messages().onDeleteUserMessagesCompleted(a, t); }},
    RequestRoute{T::UploadUserMessage, "uploadZVMessage20.php", I, G,
                 [](M& m, S a, S t) { m.messages().onUploadUserMessageCompleted(a, t); }},
    RequestRoute{T::GetUsers, "getZVUsers20.php", V, G,
                 [](M& m, S a, S t) { m.scores().onGetUsersCompleted(a, t); }},
    RequestRoute{T::BanUser, "", V, G, [](M& m, S a, S t) { m.votes().onBanUserCompleted(a, t); }},
    RequestRoute{T::RequestUserAccess, "requestUserAccess.php", I, G,
                 [](M& m, S a, S) { m.votes().onRequestUserAccessCompleted(a); }},
    RequestRoute{T::GetLevelSaveData, "getSaveData.php", V, G,
                 [](M& m, S a, S) { m.restore().onGetLevelSaveDataCompleted(a); }},
    RequestRoute{T::SuggestLevelStars, "suggestZVStars20.php", I, RequestSecret::Moderator,
                 [](M& m, S a, S t) { m.votes().onSuggestLevelStarsCompleted(a, t); }},
};

// Returns null for a type without a row, and each caller copes in its own way: the body starts
// empty, the game secret is used, the caller's path stands, or the answer is dropped. The pointer
// leads into a constant table, so it stays valid for the whole run.
const RequestRoute* routeFor(ZVHttpType type) {
    for (const RequestRoute& route : kRoutes)
        if (route.type == type) return &route;
    return nullptr;
}

// A static inside a function is built on first use, so it doesn't depend on the order in which
// other files set up their globals. It is returned by reference so that sharedState can fill it
// and resetSharedState can empty it.
engine::Ref<GameLevelManager>& instance() {
    static engine::Ref<GameLevelManager> manager;
    return manager;
}

}  // namespace

GameLevelManager* GameLevelManager::sharedState() {
    if (!instance()) {
        auto* manager = new GameLevelManager();
        // Stored before init runs, so a sharedState call made while the parts are being built
        // finds this manager and doesn't create a second one. The release below gives up the
        // reference that came with new and has to follow this line, or nothing would hold the
        // object.
        instance() = manager;
        manager->release();
        manager->init();
        // The game manager may have loaded its file before this manager
        // existed; finish that load the way this manager's own load would.
        manager->saved().limitSavedLevels();
        manager->saved().purgeUnusedLevels();
        manager->search().updateUsernames();
    }
    GameLevelManager* manager = instance().get();
    // The game manager saves this manager's keys; a new game manager (a
    // reset) is told again.
    state::GameManager* game = state::GameManager::sharedState();
    // This check runs on every call, not just on creation; the comparison makes it do nothing once
    // the slot already holds this manager.
    if (game->saveSection(state::SaveSlot::OnlineLevels) != manager)
        game->registerSaveSection(state::SaveSlot::OnlineLevels, manager);
    return manager;
}

// Hands the save slot back to the store before the manager goes, so the game manager isn't left
// with a pointer to a dropped object. A slot that holds something else is left alone. The store
// itself isn't reset, and the next sharedState call builds a fresh manager around it.
void GameLevelManager::resetSharedState() {
    if (instance())
        if (state::GameManager* game = state::GameManager::sharedState();
            game->saveSection(state::SaveSlot::OnlineLevels) == instance().get())
            game->registerSaveSection(state::SaveSlot::OnlineLevels, state::OnlineLevelStore::sharedState());
    instance().reset();
}

// Defined here, where the headers of all parts are included: destroying a unique_ptr needs the
// full type of what it owns.
GameLevelManager::GameLevelManager() = default;
GameLevelManager::~GameLevelManager() = default;

// Kept apart from the constructor so that instance() is already set while the parts are created.
// The accessors for the parts are usable only after this has run.
bool GameLevelManager::init() {
    names_ = std::make_unique<CreatorNames>();
    search_ = std::make_unique<LevelSearch>(*this);
    transfers_ = std::make_unique<LevelTransfers>(*this);
    saved_ = std::make_unique<SavedLevels>(*this);
    restore_ = std::make_unique<ProgressRestore>(*this);
    votes_ = std::make_unique<VoteRequests>(*this);
    comments_ = std::make_unique<CommentRequests>(*this);
    scores_ = std::make_unique<ScoreRequests>(*this);
    friends_ = std::make_unique<FriendRelations>(*this);
    messages_ = std::make_unique<MessageRequests>(*this);
    // The store can outlive a manager, so a board chosen under an earlier one would otherwise
    // carry over.
    store().setLastLeaderboard(state::OnlineLevelStore::kLeaderboardTop);
    lastSearchType_ = 99;
    return true;
}

// Looked up on each call and not kept, so no pointer to the store can go stale here.
state::OnlineLevelStore& GameLevelManager::store() const {
    return *state::OnlineLevelStore::sharedState();
}

void GameLevelManager::firstSetup() {
    store().firstSetup();
}

// Limits and purges the saved levels before writing, so what those steps drop doesn't reach the
// document. Saving can therefore change the live data too.
void GameLevelManager::encodeDataTo(platform::DS_Dictionary& document) {
    saved().limitSavedLevels();
    saved().purgeUnusedLevels();
    store().encodeDataTo(document);
}

// The store has to read the document first, since the later steps work on what it loaded. They
// match the steps sharedState runs for a manager created after the game manager's load.
void GameLevelManager::dataLoaded(platform::DS_Dictionary& document) {
    store().dataLoaded(document);
    saved().limitSavedLevels();
    saved().purgeUnusedLevels();
    search().updateUsernames();
}

// Clears what depends on the logged-in account, so the next account doesn't see the friends,
// messages or relative boards of the last one.
void GameLevelManager::forgetAccountData() {
    friends().forgetAll();
    messages().forgetAll();
    scores().resetAllUserInfo();
    // The boards of the player's friends and of the player's neighbours.
    cache().removeStored(std::string(keys::kLeaderboardFriends));
    cache().removeStored(std::string(keys::kLeaderboardGlobal));
}

// Builds the common start of a request body. The identity is either the device's or the account's,
// never both: with account ID 0 the body gets udid, with account ID 71 it gets accountID=71 and
// zvp.
std::string GameLevelManager::getBasePostString(bool withIdentity) const {
    FormBody body;
    body.add("gameVersion", kGameVersion).add("binaryVersion", kBinaryVersion);
    if (!withIdentity) return body.str();
    ZVAccountManager* account = ZVAccountManager::sharedState();
    if (account->getAccountID() < 1) {
        body.add("udid", state::GameManager::sharedState()->getPlayerUDID());
    } else {
        body.add("accountID", account->getAccountID()).add("zvp", account->getZVP());
    }
    return body.str();
}

// Gives a body that the caller goes on adding fields to. The switch has no default, so compilers
// can warn when a new head value isn't handled.
FormBody GameLevelManager::startBody(RequestHead head) const {
    switch (head) {
        case RequestHead::Versions:
            return FormBody(getBasePostString(false));
        case RequestHead::Identity:
            return FormBody(getBasePostString(true));
        case RequestHead::Own:
            break;
    }
    return FormBody();
}

// Picks the head from the table: UploadLevel has Identity and gets versions plus identity,
// LikeItem has Own and starts empty, as does a type without a row.
FormBody GameLevelManager::startBody(ZVHttpType type) const {
    const RequestRoute* route = routeFor(type);
    return startBody(route ? route->head : RequestHead::Own);
}

// DeleteServerLevel gets the delete secret and SuggestLevelStars the moderator one; the other
// rows, and types without a row, get the game secret. Neither startBody nor send adds it, so the
// code that builds the body has to.
std::string_view GameLevelManager::secretFor(ZVHttpType type) const {
    const RequestRoute* route = routeFor(type);
    switch (route ? route->secret : RequestSecret::Game) {
        case RequestSecret::Delete:
            return platform::online::kDeleteSecret;
        case RequestSecret::Moderator:
            return platform::online::kModeratorSecret;
        case RequestSecret::Game:
            break;
    }
    return platform::online::kGameSecret;
}

// Expects a finished body. A path given by the caller wins over the one in the table. A type
// without a row is still sent, but handleIt drops its answer.
void GameLevelManager::send(ZVHttpType type, const FormBody& body, const std::string& tag,
                            std::string_view path) {
    const RequestRoute* route = routeFor(type);
    if (path.empty() && route) path = route->path;
    ProcessHttpRequest(OnlineTransport::urlFor(path), body.str(), tag, type);
}

// When the request is refused, the handler runs before this call returns, so a caller must have
// its own state, such as a running key, in place before sending.
void GameLevelManager::ProcessHttpRequest(std::string url, std::string body, const std::string& tag,
                                          ZVHttpType type) {
    // The answer may arrive after resetSharedState. A weak reference then yields null and the
    // answer is ignored, where a plain pointer would dangle.
    engine::Weak<GameLevelManager> self(this);
    // The tag is copied, not moved, because the failure path below still needs it once the post
    // has been given away.
    OnlineTransport::Post post{std::move(url), std::move(body), tag, static_cast<int>(type), 0};
    engine::HttpRequest* sent =
        OnlineTransport::post(std::move(post), [self](const engine::HttpResponse& response) {
            if (GameLevelManager* manager = self.get()) manager->onProcessHttpRequestCompleted(response);
        });
    // A request the client would not take fails the way a dead service does,
    // so its running key is released and it can be asked again.
    if (!sent) handleIt(false, std::string(kFailAnswer), tag, type);
}

// Passes success as true even for a failed exchange, which handlers can tell only from the text
// that answerText returns.
void GameLevelManager::onProcessHttpRequestCompleted(const engine::HttpResponse& response) {
    handleIt(true, OnlineTransport::answerText(response), response.tag,
             static_cast<ZVHttpType>(response.requestType));
}

// Both outcomes meet here. On failure the given answer is replaced by kFailAnswer, so handlers
// have one failure text to check for.
void GameLevelManager::handleIt(bool success, const std::string& answer, const std::string& tag,
                                ZVHttpType type) {
    const RequestRoute* route = routeFor(type);
    if (!route) return;
    // Copies: a handler may start a request that replaces what they came from.
    const std::string text = success ? answer : std::string(kFailAnswer);
    const std::string key = tag;
    // For GetMapPacks this ends in search().onGetMapPacksCompleted with the text and tag; a few
    // rows, such as RestoreItems, ignore the tag.
    route->handler(*this, text, key);
}

}  // namespace online
