/*
 * Declares the comment operations for levels and profiles, which share one implementation each for
 * parsing, posting and deleting. The short inline methods choose the comment type and pass on to
 * it. The handlers expect the tag their own request was sent with, since the level, account or
 * comment is read back from it.
 */
#pragma once
// Level comments and profile updates: pages (cached per key), posting with
// its 30-second cool-down, deletion, and dropping an account's cached pages.

#include <string>

#include "engine/base/Containers.h"
#include "online/records/ZVComment.h"

namespace online {

class GameLevelManager;

// Holds no comments itself: running keys, cached pages and delegates are all reached through the
// manager.
class CommentRequests {
  public:
    // In seconds, the unit of the cache's clock; the matching stamp is made by uploadComment under
    // the posting key.
    static constexpr int kPostCooldown = 30;

    explicit CommentRequests(GameLevelManager& manager) : m_(manager) {}

    void getLevelComments(int levelID, int page, int total);
    void onGetLevelCommentsCompleted(const std::string& answer, const std::string& key);
    void getAccountComments(int accountID, int page, int total);
    void onGetAccountCommentsCompleted(const std::string& answer, const std::string& key);
    // The flag decides whether id is stored in each comment as an account or as a level.
    engine::Array* createAndGetCommentsFull(const std::string& section, int id, bool profile);
    engine::Array* createAndGetLevelComments(const std::string& section, int levelID) {
        return createAndGetCommentsFull(section, levelID, false);
    }
    engine::Array* createAndGetAccountComments(const std::string& section, int accountID) {
        return createAndGetCommentsFull(section, accountID, true);
    }
    engine::Array* getStoredLevelComments(const std::string& key);

    void uploadComment(const std::string& text, CommentType type, int levelID);
    void uploadLevelComment(int levelID, const std::string& text) {
        uploadComment(text, CommentType::Level, levelID);
    }
    // A profile post has no level, so 0 fills the place and is not sent.
    void uploadAccountComment(const std::string& text) { uploadComment(text, CommentType::Profile, 0); }
    void onUploadCommentCompleted(const std::string& answer, const std::string& tag);
    void deleteComment(int commentID, CommentType type, int levelID);
    void deleteLevelComment(int levelID, int commentID) {
        deleteComment(commentID, CommentType::Level, levelID);
    }
    // The 0 does end up in the deletion tag, which is why the handler asks the account manager for
    // the ID.
    void deleteAccountComment(int commentID) { deleteComment(commentID, CommentType::Profile, 0); }
    void onDeleteCommentCompleted(const std::string& answer, const std::string& tag);
    void resetAccountComments(int accountID);

  private:
    void loadFailed(const std::string& key);
    void loaded(engine::Array* comments, const std::string& pageInfo, const std::string& key);

    // A reference, not owned: the manager must outlive this object.
    GameLevelManager& m_;
};

}  // namespace online
