/*
 * Builds level records from server answers and from saved documents, writes them back, and applies
 * the rules for progress, edits and coins. A server answer is a dictionary with numbers as keys,
 * read once by create; a saved document goes through encodeWithCoder and dataLoaded, which have to
 * agree on every key and on the conditions under which it is written. In memory the description is
 * base64 text and an own level's string is compressed, and dataLoaded brings older saves to that
 * form. The remaining methods derive values such as names, length classes and averages from the
 * stored fields.
 */
#include "state/levels/ZVGameLevel.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/codec/Compression.h"
#include "platform/codec/Scramble.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/text/NumberText.h"
#include "state/levels/LevelTools.h"
#include "state/levels/QuickSave.h"
#include "state/levels/SharedKeys.h"
#include "state/online/OnlineLevelStore.h"
#include "state/online/SongInfoObject.h"
#include "state/online/SongStore.h"

namespace state {

namespace {

constexpr int kMaxPercent = 100;
// Below this count getAverageDifficulty reports 0 instead of an average.
constexpr int kMinRatingsForAverage = 5;
// Saves up to this version held own level strings uncompressed.
constexpr int kLastUncompressedVersion = 14;
// Saves up to this version held descriptions in plain text.
constexpr int kLastPlainDescriptionVersion = 26;
// A shorter text is not decoded at all, and password_ keeps the value the new record started with.
constexpr std::size_t kMinEncodedPasswordLength = 2;

// Counts from 0 in each run and is not written by encodeWithCoder, so the number tells records
// apart only while the program runs.
int nextRecordSerial() {
    static int serial = 0;
    return serial++;
}

// Key and value texts of server answers.
int serverInt(const engine::Dictionary* d, const char* key) {
    return static_cast<int>(platform::parseLong(d->valueForKey(key)));
}
bool serverFlag(const engine::Dictionary* d, const char* key) {
    return platform::parseFlag(d->valueForKey(key));
}

}  // namespace

ZVGameLevel* ZVGameLevel::create() {
    return engine::create<ZVGameLevel>();
}

bool ZVGameLevel::init() {
    mID_ = nextRecordSerial();
    levelVersion_ = 1;
    lastBuildSave_ = engine::Dictionary::create();
    normalPercent_.set(0);
    return true;
}

// Starts from a record that init has filled, so fields the document doesn't provide, such as most
// of those of a hidden record, keep their starting values.
ZVGameLevel* ZVGameLevel::createWithCoder(platform::DS_Dictionary& document) {
    ZVGameLevel* level = create();
    level->dataLoaded(document);
    return level;
}

// Returns null without a dictionary. The caller has to know the form of the password: with
// decodePassword the text under key 27 is decoded with the shared key before it is parsed,
// otherwise it is parsed as a plain number.
ZVGameLevel* ZVGameLevel::create(const engine::Dictionary* d, bool decodePassword) {
    if (!d) return nullptr;
    ZVGameLevel* level = create();
    level->levelID_ = serverInt(d, "1");
    level->levelName_ = d->valueForKey("2");
    level->levelVersion_ = serverInt(d, "5");
    level->levelDesc_ = d->valueForKey("3");
    level->levelString_ = d->valueForKey("4");
    level->userID_ = serverInt(d, "6");
    // The answer carries only the user's number. Name and account are looked up now and copied
    // into the record, so the store should know the answer's users before its levels are built.
    OnlineLevelStore* online = OnlineLevelStore::sharedState();
    level->userName_ = online->userNameForUserID(level->userID_);
    level->accountID_ = online->accountIDForUserID(level->userID_);
    level->recordString_ = d->valueForKey("26");
    // Count and sum are what getAverageDifficulty works from; difficulty_ itself is not filled
    // from the answer.
    level->ratings_ = serverInt(d, "8");
    level->ratingsSum_ = serverInt(d, "9");
    level->downloads_ = serverInt(d, "10");
    level->completes_ = serverInt(d, "11");
    level->audioTrack_ = serverInt(d, "12");
    level->twoPlayerMode_ = serverFlag(d, "31");
    level->gameVersion_ = serverInt(d, "13");
    level->likes_ = serverInt(d, "14");
    level->dislikes_ = serverInt(d, "16");
    level->levelLength_ = serverInt(d, "15");
    level->demon_ = serverFlag(d, "17");
    level->stars_ = serverInt(d, "18");
    level->featured_ = serverInt(d, "19");
    level->autoLevel_ = serverFlag(d, "25");
    const std::string& password = d->valueForKey("27");
    if (!decodePassword) {
        level->password_ = static_cast<int>(platform::parseLong(password));
    } else if (password.size() >= kMinEncodedPasswordLength) {
        level->password_ = static_cast<int>(
            platform::parseLong(platform::base64DecodeEnc(password, SharedKeys::levelPasswordKey())));
    }
    level->originalLevel_ = serverInt(d, "30");
    level->songID_ = serverInt(d, "35");
    level->coins_ = serverInt(d, "37");
    level->coinsVerified_ = serverFlag(d, "38") ? 1 : 0;
    level->requestedStars_ = serverInt(d, "39");
    level->capacityString_ = d->valueForKey("36");
    level->uploadDate_ = d->valueForKey("28");
    level->updateDate_ = d->valueForKey("29");
    // An entry without a level string is a list entry; one that brings its string is a full online
    // level.
    level->levelType_ = level->levelString_.empty() ? ZVLevelType::OnlineList : ZVLevelType::Online;
    return level;
}

// The cast is unchecked, so the coder passed in must be a DS_Dictionary. Progress is written first
// because it is all that a hidden record saves; a key added below the early return is missing from
// hidden records.
void ZVGameLevel::encodeWithCoder(engine::Coder& coder) {
    auto& doc = static_cast<platform::DS_Dictionary&>(coder);
    doc.setIntegerForKey(platform::DS_Dictionary::kClassCodeKey, 4);
    doc.setIntegerForKey("k1", levelID_);
    doc.setBoolForKey("k35", isHidden_);
    doc.setIntegerForKey("k18", attempts_);
    doc.setIntegerForKey("k36", jumps_);
    doc.setIntegerForKey("k19", getNormalPercent());
    doc.setIntegerForKey("k20", practicePercent_);
    // Written only when set, so a record without k25, k26 or k68 means not a demon, no stars and
    // no cheat reset.
    if (demon_) doc.setBoolForKey("k25", true);
    if (stars_ > 0) doc.setIntegerForKey("k26", stars_);
    if (wasCheatReset_) doc.setBoolForKey("k68", true);
    // A hidden record is kept only for its progress.
    if (isHidden_) return;

    // Saving changes the record itself: an unnamed level keeps the temporary name, or "Unknown",
    // from here on.
    if (levelName_.empty()) levelName_ = tempName_.empty() ? "Unknown" : tempName_;
    doc.setStringForKey("k2", levelName_);
    doc.setStringForKey("k3", levelDesc_);
    const bool quick = QuickSave::isOn();
    // An own level's string is written in every save, even a quick one. An online level's string
    // is written in a full save unless dontSave_ is set, and an official level's string is never
    // written. Where it is left out, k4 still gets an empty text.
    const bool keepString = isOwn() || (!dontSave_ && levelType_ != ZVLevelType::Official && !quick);
    doc.setStringForKey("k4", keepString ? levelString_ : std::string());
    doc.setStringForKey("k5", userName_);
    if (!quick) doc.setStringForKey("k34", recordString_);
    doc.setIntegerForKey("k6", userID_);
    doc.setIntegerForKey("k60", accountID_);
    doc.setIntegerForKey("k7", difficulty_);
    doc.setIntegerForKey("k8", audioTrack_);
    doc.setIntegerForKey("k9", ratings_);
    doc.setIntegerForKey("k10", ratingsSum_);
    doc.setIntegerForKey("k11", downloads_);
    doc.setIntegerForKey("k12", completes_);
    doc.setBoolForKey("k13", isEditable_);
    doc.setBoolForKey("k14", isVerified_);
    doc.setBoolForKey("k15", isUploaded_);
    doc.setIntegerForKey("k22", likes_);
    doc.setIntegerForKey("k24", dislikes_);
    doc.setIntegerForKey("k23", levelLength_);
    doc.setIntegerForKey("k21", static_cast<int>(levelType_));
    doc.setIntegerForKey("k16", levelVersion_);
    doc.setIntegerForKey("k17", gameVersion_);
    doc.setIntegerForKey("k64", coins_);
    doc.setBoolForKey("k65", coinsVerified_ != 0);
    doc.setIntegerForKey("k27", featured_);
    doc.setBoolForKey("k33", autoLevel_);
    doc.setIntegerForKey("k41", password_);
    doc.setIntegerForKey("k42", originalLevel_);
    doc.setBoolForKey("k43", twoPlayerMode_);
    doc.setIntegerForKey("k45", songID_);
    // Tells dataLoaded which text forms the record uses. It has to stay above 26, or loading would
    // encode a description a second time.
    doc.setIntegerForKey("k50", kRecordVersion);
    doc.setIntegerForKey("k46", levelRev_);
    doc.setBoolForKey("k47", hasBeenModified_);
    doc.setIntegerForKey("k48", objectCount_);
    doc.setStringForKey("k67", capacityString_);
    doc.setIntegerForKey("k66", requestedStars_);
    if (levelType_ == ZVLevelType::Official) {
        doc.setBoolForKey("k38", isUnlocked_);
        doc.setIntegerForKey("k37", requiredCoins_);
    }
    // The editor's last view and the state of each single coin are kept only for own levels;
    // dataLoaded reads them under the same condition.
    if (isOwn()) {
        doc.setFloatForKey("kI1", lastCameraPos_.x);
        doc.setFloatForKey("kI2", lastCameraPos_.y);
        doc.setFloatForKey("kI3", lastEditorZoom_);
        doc.setIntegerForKey("kI4", lastBuildPage_);
        doc.setIntegerForKey("kI5", lastBuildTab_);
        doc.setIntegerForKey("kI7", lastBuildGroupID_);
        doc.setDictForKey("kI6", lastBuildSave_.get());
        doc.setBoolForKey("k61", coin1Verified_ != 0);
        doc.setBoolForKey("k62", coin2Verified_ != 0);
        doc.setBoolForKey("k63", coin3Verified_ != 0);
    }
}

void ZVGameLevel::dataLoaded(platform::DS_Dictionary& doc) {
    // Read first, because it decides whether the long block below is read; a hidden record was
    // saved without those keys.
    isHidden_ = doc.getBoolForKey("k35");
    levelID_ = doc.getIntegerForKey("k1");
    attempts_ = doc.getIntegerForKey("k18");
    // The saved percent is taken as it stands; the limit of 0 to 100 is applied in savePercentage.
    setNormalPercent(doc.getIntegerForKey("k19"));
    practicePercent_ = doc.getIntegerForKey("k20");
    jumps_ = doc.getIntegerForKey("k36");
    demon_ = doc.getBoolForKey("k25");
    stars_ = doc.getIntegerForKey("k26");
    wasCheatReset_ = doc.getBoolForKey("k68");
    if (!isHidden_) {
        levelName_ = doc.getStringForKey("k2");
        levelDesc_ = doc.getStringForKey("k3");
        levelString_ = doc.getStringForKey("k4");
        userName_ = doc.getStringForKey("k5");
        recordString_ = doc.getStringForKey("k34");
        coins_ = doc.getIntegerForKey("k64");
        coinsVerified_ = doc.getBoolForKey("k65") ? 1 : 0;
        userID_ = doc.getIntegerForKey("k6");
        accountID_ = doc.getIntegerForKey("k60");
        difficulty_ = doc.getIntegerForKey("k7");
        audioTrack_ = doc.getIntegerForKey("k8");
        ratings_ = doc.getIntegerForKey("k9");
        ratingsSum_ = doc.getIntegerForKey("k10");
        downloads_ = doc.getIntegerForKey("k11");
        completes_ = doc.getIntegerForKey("k12");
        isEditable_ = doc.getBoolForKey("k13");
        isVerified_ = doc.getBoolForKey("k14");
        isUploaded_ = doc.getBoolForKey("k15");
        likes_ = doc.getIntegerForKey("k22");
        dislikes_ = doc.getIntegerForKey("k24");
        levelLength_ = doc.getIntegerForKey("k23");
        levelType_ = static_cast<ZVLevelType>(doc.getIntegerForKey("k21"));
        levelVersion_ = doc.getIntegerForKey("k16");
        gameVersion_ = doc.getIntegerForKey("k17");
        featured_ = doc.getIntegerForKey("k27");
        autoLevel_ = doc.getBoolForKey("k33");
        password_ = doc.getIntegerForKey("k41");
        originalLevel_ = doc.getIntegerForKey("k42");
        twoPlayerMode_ = doc.getBoolForKey("k43");
        songID_ = doc.getIntegerForKey("k45");
        levelRev_ = doc.getIntegerForKey("k46");
        hasBeenModified_ = doc.getBoolForKey("k47");
        objectCount_ = doc.getIntegerForKey("k48");
        capacityString_ = doc.getStringForKey("k67");
        requestedStars_ = doc.getIntegerForKey("k66");
    }
    // Has to come after k21 is read, since the type from the document decides whether these two
    // keys were written.
    if (levelType_ == ZVLevelType::Official) {
        isUnlocked_ = doc.getBoolForKey("k38");
        requiredCoins_ = doc.getIntegerForKey("k37");
    }
    if (isOwn()) {
        lastCameraPos_ = engine::Vec2(doc.getFloatForKey("kI1"), doc.getFloatForKey("kI2"));
        lastEditorZoom_ = doc.getFloatForKey("kI3");
        lastBuildPage_ = doc.getIntegerForKey("kI4");
        lastBuildTab_ = doc.getIntegerForKey("kI5");
        lastBuildGroupID_ = doc.getIntegerForKey("kI7");
        engine::Object* build = doc.getObjectForKey("kI6");
        // If the entry is absent or of another kind, the cast gives null. getLastBuildPageForTab
        // and setLastBuildPageForTab both check for that.
        setLastBuildSave(dynamic_cast<engine::Dictionary*>(build));
        coin1Verified_ = doc.getBoolForKey("k61") ? 1 : 0;
        coin2Verified_ = doc.getBoolForKey("k62") ? 1 : 0;
        coin3Verified_ = doc.getBoolForKey("k63") ? 1 : 0;
    }
    // The two steps are independent. A record of version 14 has its own level string compressed
    // and its description encoded, one of version 20 only its description encoded, and one of
    // version 27 is left alone. Strings of levels that aren't own are dropped up to version 14.
    // The checks need the type and the texts, so they run after everything is read.
    const int version = doc.getIntegerForKey("k50");
    if (version <= kLastUncompressedVersion && !levelString_.empty())
        levelString_ = isOwn() ? platform::compressString(levelString_, false, 0) : std::string();
    if (version <= kLastPlainDescriptionVersion) levelDesc_ = LevelTools::base64EncodeString(levelDesc_);
}

void ZVGameLevel::setNormalPercent(int percent) {
    normalPercent_.set(percent);
}

// Progress only rises, and practice and normal runs are kept apart. With a best of 40, a run to 35
// changes nothing and a run to 62 stores 62; a value of 130 counts as 100.
void ZVGameLevel::savePercentage(int percent, bool practice) {
    percent = std::clamp(percent, 0, kMaxPercent);
    if (practice) {
        if (percent > practicePercent_) practicePercent_ = percent;
    } else if (percent > getNormalPercent()) {
        setNormalPercent(percent);
    }
}

// Takes the higher value of each field instead of adding, so merging the same copy twice changes
// nothing: 50 and 70 attempts give 70. The other record is left unchanged. Order is included so
// that the level LocalLevelManager puts in place of another keeps its position in the list.
void ZVGameLevel::handleStatsConflict(const ZVGameLevel* other) {
    if (!other) return;
    attempts_ = std::max(attempts_, other->attempts_);
    jumps_ = std::max(jumps_, other->jumps_);
    if (other->getNormalPercent() > getNormalPercent()) setNormalPercent(other->getNormalPercent());
    practicePercent_ = std::max(practicePercent_, other->practicePercent_);
    order_ = std::max(order_, other->order_);
}

// A change voids what was proven about the old content, so the level and its coins have to be
// verified again. The modified flag also makes a later merge keep this copy under a new revision
// instead of replacing it.
void ZVGameLevel::levelWasAltered() {
    hasBeenModified_ = true;
    isVerified_ = false;
    unverifyCoins();
    capacityString_.clear();
    // The version goes up once per upload, not once per edit: the first change to an uploaded
    // version 3 makes it 4, and further changes leave it at 4 until it is uploaded again.
    if (isUploaded_) {
        isUploaded_ = false;
        ++levelVersion_;
    }
}

void ZVGameLevel::unverifyCoins() {
    coin1Verified_ = coin2Verified_ = coin3Verified_ = 0;
}

// Counts the verified coins without checking which ones they are, and relies on the flags being 0
// or 1. With 2 coins, flags 1, 0 and 1 add up to 2 and pass. A level without coins passes at once.
bool ZVGameLevel::areCoinsVerified() const {
    if (coins_ < 1) return true;
    return coin1Verified_ + coin2Verified_ + coin3Verified_ >= coins_;
}

// The separator keeps pairs apart: level 1 with coin 12 gives "1_12", level 11 with coin 2 gives
// "11_2".
std::string ZVGameLevel::getCoinKey(int coin) const {
    return fmt::format("{}_{}", levelID_, coin);
}

// Each bound belongs to the next class: 9 seconds gives 0, 10 gives 1, 59 gives 2, 60 gives 3, and
// 120 or more gives 4.
int ZVGameLevel::getLengthKey(int seconds) {
    static constexpr int kBounds[] = {10, 30, 60, 120};
    int key = 0;
    for (int bound : kBounds) {
        if (seconds < bound) return key;
        ++key;
    }
    return key;
}

// Names the keys of getLengthKey. Key 4 has no entry in the table and falls to "XL", as does any
// other key outside 0 to 3.
std::string ZVGameLevel::lengthKeyToString(int key) {
    static constexpr const char* kNames[] = {"Tiny", "Short", "Medium", "Long"};
    return key >= 0 && key < 4 ? kNames[key] : "XL";
}

// The early return also keeps a count of zero out of the division. Dividing as double lets the
// result round to the nearest step: a sum of 18 from 5 ratings is 3.6 and gives 4, where integer
// division would give 3.
int ZVGameLevel::getAverageDifficulty() const {
    if (ratings_ < kMinRatingsForAverage) return 0;
    return static_cast<int>(std::round(static_cast<double>(ratingsSum_) / ratings_));
}

int ZVGameLevel::getLastBuildPageForTab(int tab) const {
    if (!lastBuildSave_) return 0;
    return static_cast<int>(platform::parseLong(lastBuildSave_->valueForKey(fmt::format("{}", tab))));
}

// Tab and page are both stored as decimal text, the form getLastBuildPageForTab parses. The
// dictionary is made here if loading left none.
void ZVGameLevel::setLastBuildPageForTab(int page, int tab) {
    if (!lastBuildSave_) lastBuildSave_ = engine::Dictionary::create();
    lastBuildSave_->setObject(engine::String::create(fmt::format("{}", page)), fmt::format("{}", tab));
}

// A song number other than 0 takes precedence over the official track, here and in getSongName, so
// that the title matches the file played.
std::string ZVGameLevel::getAudioFileName() const {
    if (songID_ != 0) return SongStore::sharedState()->pathForSong(songID_);
    return LevelTools::getAudioFileName(audioTrack_);
}

std::string ZVGameLevel::getSongName() const {
    if (songID_ == 0) return LevelTools::getAudioTitle(audioTrack_);
    SongInfoObject* song = SongInfoObject::create(songID_);
    // A song whose details are not there yet reads as "Unknown", so the name can change once they
    // have been loaded.
    if (!song || song->getIsUnloaded()) return "Unknown";
    return song->getSongName();
}

// The stored description is base64 text, so anything that displays it should take it from here and
// not from the field.
std::string ZVGameLevel::getUnpackedLevelDescription() const {
    return levelDesc_.empty() ? std::string() : LevelTools::base64DecodeString(levelDesc_);
}

}  // namespace state
