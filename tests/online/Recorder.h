/*
 * Turns delegate calls into lines of text, kept in order of arrival, and holds on to the latest
 * list and the latest downloaded level or user score for closer checks. A test puts one Recorder
 * into the slots it cares about, waits with heard() or size(), and then compares last(). Lines
 * begin with a word for the event, followed by ids, keys or numbers separated by spaces, so that
 * waiting can go by prefix while the comparison stays exact.
 */
#pragma once
// One delegate for every online interface: it writes each call it hears as a
// short line ("levelsFinished key 3"), so a test reads the story of a request.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "online/OnlineDelegates.h"
#include "online/accounts/AccountDelegates.h"
#include "online/records/ZVUserMessage.h"
#include "online/records/ZVUserScore.h"
#include "online/songs/MusicDownloadDelegate.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/SongInfoObject.h"

namespace onlinetest {

struct Recorder : engine::Node,
                  online::LevelManagerDelegate,
                  online::LevelDownloadDelegate,
                  online::LevelUploadDelegate,
                  online::LevelUpdateDelegate,
                  online::LevelDeleteDelegate,
                  online::LevelCommentDelegate,
                  online::CommentUploadDelegate,
                  online::LeaderboardManagerDelegate,
                  online::UserInfoDelegate,
                  online::UploadActionDelegate,
                  online::UserListDelegate,
                  online::FriendRequestDelegate,
                  online::MessageListDelegate,
                  online::DownloadMessageDelegate,
                  online::UploadMessageDelegate,
                  online::ZVAccountBackupDelegate,
                  online::ZVAccountSyncDelegate,
                  online::MusicDownloadDelegate {
    // Grows until a test clears it, which is needed before waiting for a second event of the same
    // kind.
    std::vector<std::string> calls;
    // The Ref keeps the array alive after the callback returns. Each list event replaces it, a
    // null list included, so read it before the next one arrives.
    engine::Ref<engine::Array> lastList;
    // Set by a finished download and by finished user info. Other events leave the previous record
    // in place.
    engine::Ref<engine::Object> lastRecord;

    void note(std::string line) { calls.push_back(std::move(line)); }
    // Looks through the whole history, not just the newest line. A prefix can cover several
    // events: "upload" matches both "uploadFinished 7" and "uploadFailed 7".
    bool heard(const std::string& prefix) const {
        for (const auto& call : calls)
            if (call.rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::size_t size() const { return calls.size(); }
    // The static empty string gives the reference something to point to before the first call.
    // Otherwise it refers into the vector and does not outlast a further note() or a clear.
    const std::string& last() const {
        static const std::string none;
        return calls.empty() ? none : calls.back();
    }
    // The last number is the count of records, and a null array counts as 0: two records under key
    // k read "boardFinished k 2".
    void list(const char* what, engine::Array* records, const std::string& key) {
        lastList = records;
        note(fmt::format("{} {} {}", what, key, records ? records->count() : 0));
    }

    void loadLevelsFinished(engine::Array* r, const std::string& k) override { list("levelsFinished", r, k); }
    void loadLevelsFailed(const std::string& k) override { note("levelsFailed " + k); }
    void levelDownloadFinished(state::ZVGameLevel* l) override {
        // Needs a level, unlike the upload handlers below, which accept null.
        lastRecord = l;
        note(fmt::format("downloadFinished {}", l->getLevelID()));
    }
    void levelDownloadFailed(int id) override { note(fmt::format("downloadFailed {}", id)); }
    void levelUploadFinished(state::ZVGameLevel* l) override {
        // Writes -1 for a missing level, which stays distinct from 0, the id of a level that has
        // not been uploaded yet.
        note(fmt::format("uploadFinished {}", l ? l->getLevelID() : -1));
    }
    void levelUploadFailed(state::ZVGameLevel* l) override {
        note(fmt::format("uploadFailed {}", l ? l->getLevelID() : -1));
    }
    void levelUpdateFinished(state::ZVGameLevel* l, online::UpdateResponse r) override {
        // The enum is written as its number, so a test compares the line with the value of the
        // enumerator.
        note(fmt::format("updateFinished {} {}", l->getLevelID(), static_cast<int>(r)));
    }
    void levelUpdateFailed(int id) override { note(fmt::format("updateFailed {}", id)); }
    void levelDeleteFinished(int id) override { note(fmt::format("deleteFinished {}", id)); }
    void levelDeleteFailed(int id) override { note(fmt::format("deleteFailed {}", id)); }
    void loadCommentsFinished(engine::Array* r, const std::string& k) override {
        list("commentsFinished", r, k);
    }
    void loadCommentsFailed(const std::string& k) override { note("commentsFailed " + k); }
    // The prefix "commentUpload" covers success and failure alike, since the two lines differ
    // after it.
    void commentUploadFinished(int id) override { note(fmt::format("commentUploaded {}", id)); }
    void commentUploadFailed(int id) override { note(fmt::format("commentUploadFailed {}", id)); }
    void commentDeleteFailed(int id, int c) override {
        note(fmt::format("commentDeleteFailed {} {}", id, c));
    }
    void updateUserScoreFinished() override { note("scoreFinished"); }
    void updateUserScoreFailed() override { note("scoreFailed"); }
    void loadLeaderboardFinished(engine::Array* r, const std::string& k) override {
        list("boardFinished", r, k);
    }
    void loadLeaderboardFailed(const std::string& k) override { note("boardFailed " + k); }
    // The line carries no id; the score itself is found in lastRecord.
    void getUserInfoFinished(online::ZVUserScore* s) override {
        lastRecord = s;
        note("userInfoFinished");
    }
    void getUserInfoFailed(int id) override { note(fmt::format("userInfoFailed {}", id)); }
    void uploadActionFinished(int id, online::ZVHttpType t) override {
        note(fmt::format("actionFinished {} {}", id, static_cast<int>(t)));
    }
    void uploadActionFailed(int id, online::ZVHttpType t) override {
        note(fmt::format("actionFailed {} {}", id, static_cast<int>(t)));
    }
    // The list type takes the place of the key: type 1 with four entries reads "userListFinished 1
    // 4".
    void getUserListFinished(engine::Array* r, online::UserListType t) override {
        list("userListFinished", r, fmt::format("{}", static_cast<int>(t)));
    }
    void getUserListFailed(online::UserListType t, int code) override {
        note(fmt::format("userListFailed {} {}", static_cast<int>(t), code));
    }
    void userListChanged(engine::Array* r, online::UserListType t) override {
        list("userListChanged", r, fmt::format("{}", static_cast<int>(t)));
    }
    void loadFRequestsFinished(engine::Array* r, const std::string& k) override {
        list("requestsFinished", r, k);
    }
    void loadFRequestsFailed(const std::string& k, int code) override {
        note(fmt::format("requestsFailed {} {}", k, code));
    }
    void loadMessagesFinished(engine::Array* r, const std::string& k) override {
        list("messagesFinished", r, k);
    }
    void loadMessagesFailed(const std::string& k, int code) override {
        note(fmt::format("messagesFailed {} {}", k, code));
    }
    // fmt writes a bool as a word, so the line ends in true or false and not in 1 or 0.
    void forceReloadMessages(bool sent) override { note(fmt::format("reloadMessages {}", sent)); }
    // Notes the event and ignores the message, so lastRecord does not change.
    void downloadMessageFinished(online::ZVUserMessage*) override { note("messageFinished"); }
    void downloadMessageFailed(int id) override { note(fmt::format("messageFailed {}", id)); }
    void uploadMessageFinished(int id) override { note(fmt::format("messageSent {}", id)); }
    // Worded differently from messageFailed, which belongs to downloads, so that waiting for one
    // cannot match the other.
    void uploadMessageFailed(int id) override { note(fmt::format("messageSendFailed {}", id)); }
    void backupAccountFinished() override { note("backupFinished"); }
    void backupAccountFailed(int e) override { note(fmt::format("backupFailed {}", e)); }
    void syncAccountFinished() override { note("syncFinished"); }
    void syncAccountFailed(int e) override { note(fmt::format("syncFailed {}", e)); }
    // "songInfo" is also the start of "songInfoFailed", so heard("songInfo") is true for both
    // outcomes. A trailing space in the prefix limits it to success.
    void loadSongInfoFinished(state::SongInfoObject* s) override {
        note(fmt::format("songInfo {}", s->getSongID()));
    }
    void loadSongInfoFailed(int id, online::ZVSongError e) override {
        note(fmt::format("songInfoFailed {} {}", id, static_cast<int>(e)));
    }
    void downloadSongFinished(state::SongInfoObject* s) override {
        // As with uploads, -1 marks a missing object.
        note(fmt::format("songDownloaded {}", s ? s->getSongID() : -1));
    }
    void downloadSongFailed(int id, online::ZVSongError e) override {
        note(fmt::format("songFailed {} {}", id, static_cast<int>(e)));
    }

    // One override answers every interface that has it.
    void setupPageInfo(const std::string& info, const std::string& key) override {
        // The key comes before the info, the reverse of the parameters, so that a prefix such as
        // "page " plus the key finds the line whatever the info says.
        note("page " + key + " " + info);
    }
};

// The slots are given the raw pointer from get(), so a test holds this Ref for as long as answers
// may arrive.
inline engine::Ref<Recorder> makeRecorder() {
    return engine::Ref<Recorder>(engine::createPlain<Recorder>());
}

}  // namespace onlinetest
