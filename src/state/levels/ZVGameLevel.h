/*
 * Keeps what is known about one level as a data node with almost no behaviour in the header. A
 * record starts empty, from a saved document or from a server dictionary, and most fields are then
 * reached through the accessors that ZV_PROPERTY generates. A few fields have handwritten access
 * instead, among them the masked normal percentage and the level type. ZVObjectDecoder enters by
 * createWithCoder when a document holds a level.
 */
#pragma once
// The record of one level, whatever its origin: an official level, one of the
// player's own levels or an online level. It carries identity, texts, the
// compressed level string, online figures, rewards, the player's progress
// and, for own levels, the editor's view state, and saves itself as short
// "k" keys inside a saved document.

#include <string>

#include "engine/base/Containers.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "state/Property.h"
#include "state/levels/MaskedInt.h"

namespace platform {
// Forward declared because the header only names the type by reference, which keeps the document
// code out of files that include level records.
class DS_Dictionary;
}

namespace state {

// The numbers are written out, so a new kind can be added without shifting the others. A new
// record starts as NotSet, and isOwn() stays false until the type becomes Own.
enum class ZVLevelType : int {
    NotSet = 0,
    Official = 1,
    Own = 2,
    Online = 3,      // with its level string
    OnlineList = 4,  // a list entry without one
};

class ZVGameLevel : public engine::Node {
  public:
    // The format version the record writes under "k50".
    static constexpr int kRecordVersion = 29;

    static ZVGameLevel* create();
    // The class-code-4 entry of the object decoder.
    static ZVGameLevel* createWithCoder(platform::DS_Dictionary& document);
    // A record from a server answer's dictionary of numbered keys.
    static ZVGameLevel* create(const engine::Dictionary* server, bool decodePassword);

    bool init() override;
    bool canEncode() const override { return true; }
    void encodeWithCoder(engine::Coder& coder) override;
    void dataLoaded(platform::DS_Dictionary& document);

    int getNormalPercent() const { return normalPercent_.get(); }
    void setNormalPercent(int percent);
    void savePercentage(int percent, bool practice);
    void handleStatsConflict(const ZVGameLevel* other);
    void levelWasAltered();
    // Only sets the flag in memory; nothing is saved or sent from here.
    void levelWasSubmitted() { isUploaded_ = true; }
    void unverifyCoins();
    bool areCoinsVerified() const;
    std::string getCoinKey(int coin) const;
    // Static, so a length can be classed without a record. The result is a key for
    // lengthKeyToString and no longer a number of seconds.
    static int getLengthKey(int seconds);
    static std::string lengthKeyToString(int key);
    int getAverageDifficulty() const;
    int getLastBuildPageForTab(int tab) const;
    // The page comes first and the tab second. Both are ints, so swapped arguments still compile:
    // page 2 of tab 5 is setLastBuildPageForTab(2, 5).
    void setLastBuildPageForTab(int page, int tab);
    std::string getAudioFileName() const;
    std::string getSongName() const;
    std::string getUnpackedLevelDescription() const;
    // Hands out a raw pointer while the record keeps the reference. After setLastBuildSave
    // replaces the dictionary, an old pointer must not be used unless its holder has a reference
    // of its own.
    engine::Dictionary* getLastBuildSave() const { return lastBuildSave_.get(); }
    void setLastBuildSave(engine::Dictionary* dict) { lastBuildSave_ = dict; }
    int getM_ID() const { return mID_; }
    ZVLevelType getLevelType() const { return levelType_; }
    void setLevelType(ZVLevelType type) { levelType_ = type; }
    bool isOwn() const { return levelType_ == ZVLevelType::Own; }

  private:
    engine::Ref<engine::Dictionary> lastBuildSave_;
    // The macro ends in the declaration of the member named by its third argument, which is why a
    // starting value can follow it. Ints and bools need that value because they would otherwise
    // start undefined; strings start empty by themselves.
    ZV_PROPERTY(int, LevelID, levelID_) = 0;
    ZV_PROPERTY(std::string, LevelName, levelName_);
    ZV_PROPERTY(std::string, LevelDesc, levelDesc_);
    ZV_PROPERTY(std::string, LevelString, levelString_);
    ZV_PROPERTY(std::string, UserName, userName_);
    ZV_PROPERTY(std::string, RecordString, recordString_);
    ZV_PROPERTY(std::string, UploadDate, uploadDate_);
    ZV_PROPERTY(std::string, UpdateDate, updateDate_);
    ZV_PROPERTY(int, UserID, userID_) = 0;
    ZV_PROPERTY(int, AccountID, accountID_) = 0;
    ZV_PROPERTY(int, Difficulty, difficulty_) = 0;
    ZV_PROPERTY(int, AudioTrack, audioTrack_) = 0;
    ZV_PROPERTY(int, SongID, songID_) = 0;
    ZV_PROPERTY(int, LevelRev, levelRev_) = 0;
    ZV_PROPERTY(int, ObjectCount, objectCount_) = 0;
    ZV_PROPERTY(int, Order, order_) = 0;  // NOLINT(bugprone-virtual-near-miss): list place, not draw order
    ZV_PROPERTY(int, Ratings, ratings_) = 0;
    ZV_PROPERTY(int, RatingsSum, ratingsSum_) = 0;
    ZV_PROPERTY(int, Downloads, downloads_) = 0;
    ZV_PROPERTY(int, Completes, completes_) = 0;
    ZV_PROPERTY(bool, IsEditable, isEditable_) = false;
    ZV_PROPERTY(bool, IsVerified, isVerified_) = false;
    ZV_PROPERTY(bool, IsUploaded, isUploaded_) = false;
    ZV_PROPERTY(bool, HasBeenModified, hasBeenModified_) = false;
    // Starts at 1 where the other int properties start at 0, so a record that was never given a
    // version counts as version 1.
    ZV_PROPERTY(int, LevelVersion, levelVersion_) = 1;
    ZV_PROPERTY(int, GameVersion, gameVersion_) = 0;
    ZV_PROPERTY(int, Attempts, attempts_) = 0;
    ZV_PROPERTY(int, Jumps, jumps_) = 0;
    ZV_PROPERTY(bool, WasCheatReset, wasCheatReset_) = false;
    // Not a ZV_PROPERTY, so getNormalPercent and setNormalPercent are its accessors.
    // practicePercent_ below is a bare int.
    MaskedInt normalPercent_;
    ZV_PROPERTY(int, PracticePercent, practicePercent_) = 0;
    ZV_PROPERTY(int, Likes, likes_) = 0;
    ZV_PROPERTY(int, Dislikes, dislikes_) = 0;
    ZV_PROPERTY(int, LevelLength, levelLength_) = 0;
    ZV_PROPERTY(int, Featured, featured_) = 0;
    ZV_PROPERTY(bool, Demon, demon_) = false;
    ZV_PROPERTY(int, Stars, stars_) = 0;
    ZV_PROPERTY(bool, AutoLevel, autoLevel_) = false;
    ZV_PROPERTY(int, Coins, coins_) = 0;
    ZV_PROPERTY(int, CoinsVerified, coinsVerified_) = 0;
    ZV_PROPERTY(int, Password, password_) = 0;
    ZV_PROPERTY(int, OriginalLevel, originalLevel_) = 0;
    ZV_PROPERTY(bool, TwoPlayerMode, twoPlayerMode_) = false;
    ZV_PROPERTY(int, FailedPasswordAttempts, failedPasswordAttempts_) = 0;
    // One int for each of three coins. coinsVerified_ is a separate field, and nothing in this
    // header keeps the four in step.
    ZV_PROPERTY(int, Coin1Verified, coin1Verified_) = 0;
    ZV_PROPERTY(int, Coin2Verified, coin2Verified_) = 0;
    ZV_PROPERTY(int, Coin3Verified, coin3Verified_) = 0;
    ZV_PROPERTY(int, RequestedStars, requestedStars_) = 0;
    ZV_PROPERTY(bool, ShowedSongWarning, showedSongWarning_) = false;
    ZV_PROPERTY(int, StarRatings, starRatings_) = 0;
    ZV_PROPERTY(int, StarRatingsSum, starRatingsSum_) = 0;
    ZV_PROPERTY(int, MaxStarRatings, maxStarRatings_) = 0;
    ZV_PROPERTY(int, MinStarRatings, minStarRatings_) = 0;
    ZV_PROPERTY(int, DemonVotes, demonVotes_) = 0;
    ZV_PROPERTY(int, RateStars, rateStars_) = 0;
    ZV_PROPERTY(bool, RateFeature, rateFeature_) = false;
    ZV_PROPERTY(std::string, RateUser, rateUser_);
    ZV_PROPERTY(bool, DontSave, dontSave_) = false;
    ZV_PROPERTY(bool, IsHidden, isHidden_) = false;
    ZV_PROPERTY(int, RequiredCoins, requiredCoins_) = 0;
    ZV_PROPERTY(bool, IsUnlocked, isUnlocked_) = false;
    // Has no initialiser here, so its starting value is whatever Vec2's default construction
    // gives.
    ZV_PROPERTY(engine::Vec2, LastCameraPos, lastCameraPos_);
    ZV_PROPERTY(float, LastEditorZoom, lastEditorZoom_) = 0;
    ZV_PROPERTY(int, LastBuildTab, lastBuildTab_) = 0;
    ZV_PROPERTY(int, LastBuildPage, lastBuildPage_) = 0;
    ZV_PROPERTY(int, LastBuildGroupID, lastBuildGroupID_) = 0;
    ZVLevelType levelType_ = ZVLevelType::NotSet;
    // Has a getter but no setter or generated accessor, so only code with access to the private
    // members can change it.
    int mID_ = 0;
    ZV_PROPERTY(std::string, TempName, tempName_);
    ZV_PROPERTY(std::string, CapacityString, capacityString_);
};

}  // namespace state
