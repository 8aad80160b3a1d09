#pragma once
// The single online manager for levels and social data: a front over one
// table of request types (endpoint, common head, secret, answer handler), the
// running-request sets, the answer cache, the delegate slots and one unit per
// request family. Requests are built and answers handled on the main thread;
// the engine's HTTP client does the transfers.

#include <memory>
#include <string>
#include <string_view>

#include "engine/nodes/Node.h"
#include "online/OnlineDelegates.h"
#include "online/cache/AnswerCache.h"
#include "online/transport/DelegateSlot.h"
#include "online/transport/FormBody.h"
#include "online/transport/RunningRequests.h"
#include "online/transport/ZVHttpType.h"
#include "state/Property.h"
#include "state/seams/SaveSection.h"

namespace engine {
struct HttpResponse;
}
namespace state {
class OnlineLevelStore;
}

namespace online {

class CreatorNames;
class LevelSearch;
class LevelTransfers;
class SavedLevels;
class ProgressRestore;
class VoteRequests;
class CommentRequests;
class ScoreRequests;
class FriendRelations;
class MessageRequests;

// Which common fields start a body: only the two version fields, those plus
// the player's identity (device id or account and encoded password), or none.
enum class RequestHead { Versions, Identity, Own };
enum class RequestSecret { Game, Delete, Moderator };

struct DelegateSlots {
    DelegateSlot<LevelManagerDelegate> levels;
    DelegateSlot<LevelDownloadDelegate> download;
    DelegateSlot<LevelCommentDelegate> comments;
    DelegateSlot<CommentUploadDelegate> commentUpload;
    DelegateSlot<LevelUploadDelegate> upload;
    DelegateSlot<LevelUpdateDelegate> update;
    DelegateSlot<LeaderboardManagerDelegate> leaderboard;
    DelegateSlot<LevelDeleteDelegate> levelDelete;
    DelegateSlot<UserInfoDelegate> userInfo;
    DelegateSlot<UploadActionDelegate> uploadAction;
    DelegateSlot<UserListDelegate> userList;
    DelegateSlot<FriendRequestDelegate> friendRequests;
    DelegateSlot<MessageListDelegate> messageList;
    DelegateSlot<DownloadMessageDelegate> downloadMessage;
    DelegateSlot<UploadMessageDelegate> uploadMessage;
};

class GameLevelManager : public engine::Node, public state::SaveSection {
  public:
    static constexpr int kGameVersion = 20;
    static constexpr int kBinaryVersion = 29;

    static GameLevelManager* sharedState();
    // Drops the instance (tests; a new run).
    static void resetSharedState();

    GameLevelManager();
    ~GameLevelManager() override;
    bool init() override;

    // Saved with the game manager (the online level store's keys).
    void firstSetup() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    // --- the request layer
    std::string getBasePostString(bool withIdentity) const;
    // A body started with the head the table gives the type.
    FormBody startBody(ZVHttpType type) const;
    FormBody startBody(RequestHead head) const;
    std::string_view secretFor(ZVHttpType type) const;
    // Posts to the type's endpoint (or `path` when given) with the tag.
    void send(ZVHttpType type, const FormBody& body, const std::string& tag, std::string_view path = {});
    // Posts one body to an address; the answer comes back through `handleIt`.
    void ProcessHttpRequest(std::string url, std::string body, const std::string& tag, ZVHttpType type);
    // Routes an answer to its handler; a failure arrives as "-1".
    void handleIt(bool success, const std::string& answer, const std::string& tag, ZVHttpType type);

    RunningRequests& fetches() { return runningFetchesDict_; }
    RunningRequests& actions() { return runningActionsDict_; }
    bool isDLActive(const std::string& key) const { return runningFetchesDict_.isRunning(key); }
    void addDLToActive(const std::string& key) { runningFetchesDict_.start(key); }
    void removeDLFromActive(const std::string& key) { runningFetchesDict_.finish(key); }

    AnswerCache& cache() { return cache_; }
    DelegateSlots& slots() { return slots_; }
    // The saved part: official and saved levels, marks, followed creators.
    state::OnlineLevelStore& store() const;
    CreatorNames& names() { return *names_; }

    // --- the request families
    LevelSearch& search() { return *search_; }
    LevelTransfers& transfers() { return *transfers_; }
    SavedLevels& saved() { return *saved_; }
    ProgressRestore& restore() { return *restore_; }
    VoteRequests& votes() { return *votes_; }
    CommentRequests& comments() { return *comments_; }
    ScoreRequests& scores() { return *scores_; }
    FriendRelations& friends() { return *friends_; }
    MessageRequests& messages() { return *messages_; }

    // Drops every cached friend, request, message and profile: what the
    // next account must not see of the previous one.
    void forgetAccountData();

    // Kept for the level browser.
    ZV_PROPERTY(std::string, LastSearchKey, lastSearchKey_);
    ZV_PROPERTY(std::string, LastSearchKey2, lastSearchKey2_);
    ZV_PROPERTY(bool, CreatedNewLevel, createdNewLevel_) = false;
    ZV_PROPERTY(int, LastSearchType, lastSearchType_) = 99;
    ZV_PROPERTY(int, LastMapPackID, lastMapPackID_) = 0;
    ZV_PROPERTY(std::string, TempSave, tempSave_);

  private:
    void onProcessHttpRequestCompleted(const engine::HttpResponse& response);

    RunningRequests runningFetchesDict_;
    RunningRequests runningActionsDict_;
    AnswerCache cache_;
    DelegateSlots slots_;
    std::unique_ptr<CreatorNames> names_;
    std::unique_ptr<LevelSearch> search_;
    std::unique_ptr<LevelTransfers> transfers_;
    std::unique_ptr<SavedLevels> saved_;
    std::unique_ptr<ProgressRestore> restore_;
    std::unique_ptr<VoteRequests> votes_;
    std::unique_ptr<CommentRequests> comments_;
    std::unique_ptr<ScoreRequests> scores_;
    std::unique_ptr<FriendRelations> friends_;
    std::unique_ptr<MessageRequests> messages_;
};

}  // namespace online
