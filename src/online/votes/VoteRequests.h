#pragma once
// Small one-shot requests about a level or a comment: the star vote, likes,
// reports (each at most once per item, guarded by a saved mark written
// before sending and removed when the service refuses), the description of
// an uploaded level and the moderator requests.

#include <string>

namespace online {

class GameLevelManager;

enum class LikeItemType : int { Level = 1, LevelComment = 2, ProfileComment = 3 };

class VoteRequests {
  public:
    explicit VoteRequests(GameLevelManager& manager) : m_(manager) {}

    void rateStars(int levelID, int stars);
    void onRateStarsCompleted(const std::string& answer, const std::string& tag);
    void markLevelAsRatedStars(int levelID);
    bool hasRatedLevelStars(int levelID) const;

    void likeItem(LikeItemType type, int itemID, bool like, int accountID);
    void onLikeItemCompleted(const std::string& answer, const std::string& tag);
    // A profile comment's mark names the author's account as well.
    void markItemAsLiked(LikeItemType type, int itemID, bool like, int accountID);
    bool hasLikedItem(LikeItemType type, int itemID, bool like) const;
    bool hasLikedAccountItem(LikeItemType type, int itemID, bool like, int accountID) const;
    bool hasLikedItemFullCheck(LikeItemType type, int itemID, int accountID) const;

    void reportLevel(int levelID);
    void onReportLevelCompleted(const std::string& answer, const std::string& tag);
    void markLevelAsReported(int levelID);
    bool hasReportedLevel(int levelID) const;

    // The older marks, still read by the level page.
    void markLevelAsRated(int levelID);
    bool hasRatedLevel(int levelID) const;
    void markLevelAsLiked(int levelID);
    bool hasLikedLevel(int levelID) const;

    // Each returns whether it was sent.
    bool updateDescription(int levelID, const std::string& encodedDescription);
    void onUpdateDescriptionCompleted(const std::string& answer, const std::string& tag);
    bool suggestLevelStars(int levelID, int stars, bool feature);
    void onSuggestLevelStarsCompleted(const std::string& answer, const std::string& tag);
    bool requestUserAccess();
    void onRequestUserAccessCompleted(const std::string& answer);
    // Setting stars, featuring and banning have no endpoint on the service:
    // nothing is sent, so nothing comes back to handle.
    void onSetLevelStarsCompleted(const std::string&, const std::string&) {}
    void onSetLevelFeaturedCompleted(const std::string&, const std::string&) {}
    void onBanUserCompleted(const std::string&, const std::string&) {}

  private:
    bool hasMark(const std::string& key) const;
    void mark(const std::string& key);
    void unmark(const std::string& key);

    GameLevelManager& m_;
};

}  // namespace online
