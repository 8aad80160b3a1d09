/*
 * Keeps the player's statistics and the marks of completed levels, packs and collected coins, and
 * turns changes into achievement progress. Completion methods test a mark, set it, then raise a
 * statistic, so each reward is counted once per mark. Changes through setStat and incrementStat go
 * on to checkAchievement, which reports percentages to GameManager. The dictionaries may be null
 * before loading: writers create them through ensureDicts, while queries treat null as empty.
 * dataLoaded adopts a document's dictionaries at first and merges into existing ones later.
 */
#include "state/stats/GameStatsManager.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/achievements/AchievementManager.h"
#include "state/levels/OfficialTables.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVMapPack.h"
#include "state/stats/AchievementThresholds.h"
#include "state/stats/StatKey.h"

namespace state {

namespace {

// 2^31: the first float percentage an int cannot hold.
constexpr float kPercentLimit = 2147483648.0f;
// These five names are the keys in the save document; encodeDataTo and dataLoaded must use the
// same ones.
constexpr const char* kValuesKey = "GS_value";
constexpr const char* kCompletedKey = "GS_completed";
constexpr const char* kUserCoinsKey = "GS_3";
constexpr const char* kPendingCoinsKey = "GS_4";
constexpr const char* kPackStarsKey = "GS_5";

// A demon counts as one only with a real demon's stars; online levels with
// more stars than the game awards add none.
constexpr int kMinDemonStars = 10;
// A value above this limit is replaced by 0, not lowered to the limit.
constexpr int kMaxAwardedStars = 10;
// Map packs of fewer levels than this are not counted.
constexpr int kMinPackLevels = 3;
// Handled like the star limit: a pack that claims 3 coins adds 0.
constexpr int kMaxPackCoins = 2;
constexpr int kCoinsPerLevel = 3;
// The length of the "usercoins" family in the threshold table.
constexpr int kUserCoinAchievements = 21;
// At or below this many user coins the vault secrets bought with them are withdrawn too.
constexpr int kVaultSecretCoins = 9;

// Statistics a merge never takes from a loaded copy: they are recounted from completions.
constexpr std::string_view kRecountedStats[] = {"3", "4", "5", "6", "7", "8", "12"};

int intValue(const engine::Dictionary* dict, std::string_view key) {
    return dict ? static_cast<int>(platform::parseLong(dict->valueForKey(key))) : 0;
}

std::string userCoinID(int i) {
    return fmt::format("zarvix.ach.usercoins{:02}", i);
}

}  // namespace

bool GameStatsManager::init() {
    // Called for its effect alone: the game manager is brought up before this object is used.
    GameManager::sharedState();
    return true;
}

// Fills in missing dictionaries and leaves existing ones alone, so it can be called before any
// write without losing data.
void GameStatsManager::ensureDicts() {
    if (!valueDict_) valueDict_ = engine::Dictionary::create();
    if (!completedLevels_) completedLevels_ = engine::Dictionary::create();
    if (!userCoinsDict_) userCoinsDict_ = engine::Dictionary::create();
    if (!pendingUserCoinsDict_) pendingUserCoinsDict_ = engine::Dictionary::create();
    if (!randomContainer_) randomContainer_ = engine::Dictionary::create();
}

// Marks are sets kept as dictionaries: queries test whether the key is present, not what it holds,
// so one shared string serves for all. The dictionary must not be null.
void GameStatsManager::mark(engine::Dictionary* dict, const std::string& key) {
    dict->setObject(trueString_.get(), key);
}

int GameStatsManager::getStat(std::string_view key) const {
    return intValue(valueDict_.get(), key);
}

// Overwrites without comparing, so it can also lower a statistic, as recountUserCoins needs.
// Unlike incrementStat it leaves the player score's validity alone.
void GameStatsManager::setStat(std::string_view key, int value) {
    ensureDicts();
    valueDict_->setObject(engine::String::create(fmt::format("{}", value)), key);
    checkAchievement(key);
}

// An equal or lower value writes nothing and so triggers no achievement check either.
void GameStatsManager::setStatIfHigher(std::string_view key, int value) {
    if (getStat(key) < value) setStat(key, value);
}

// An amount of 0 leaves the number unchanged but still runs the achievement check.
void GameStatsManager::incrementStat(std::string_view key, int amount) {
    ensureDicts();
    valueDict_->setObject(engine::String::create(fmt::format("{}", getStat(key) + amount)), key);
    checkAchievement(key);
    // The player score is marked invalid after a change to demons or stars; other statistics leave
    // it as it is.
    if (key == StatKey::Demons || key == StatKey::Stars)
        GameManager::sharedState()->setPlayerScoreValid(false);
}

void GameStatsManager::checkAchievement(std::string_view key) {
    // Statistic keys are numbers in text form; the number selects the row in the threshold table.
    const int stat = static_cast<int>(platform::parseLong(key));
    const int value = getStat(key);
    // Only these two are held at 100. Others report past it: 12 coins against a target of 5 gives
    // 240.
    const bool capped = key == StatKey::Jumps || key == StatKey::Attempts;
    for (const AchievementThreshold& t : thresholdsForStat(stat)) {
        int percent;
        if (t.value == 0) {
            // With a target of 0 there is nothing to divide by: a value above 0 means 100 percent,
            // and anything else reports nothing.
            if (value <= 0) continue;
            percent = 100;
        } else {
            // A stat far above its threshold (one restored from the service,
            // say) gives a percentage past what an int holds: it is held at the end.
            const float exact = std::floor(static_cast<float>(value) / static_cast<float>(t.value) * 100.0f);
            // The range is tested while the number is still a float, because converting an
            // out-of-range float to int is undefined. In the normal case 250 of 1000 becomes 25.
            percent = exact >= kPercentLimit    ? std::numeric_limits<int>::max()
                      : exact <= -kPercentLimit ? std::numeric_limits<int>::min()
                                                : static_cast<int>(exact);
            if (capped && percent > 100) percent = 100;
        }
        GameManager::sharedState()->reportAchievementWithID(t.identifier, percent, false);
    }
}

// The prefix keeps official and online levels with the same number apart: 14 becomes "n_14" or
// "c_14".
std::string GameStatsManager::getLevelKey(int id, bool online) {
    return fmt::format("{}{}", online ? "c_" : "n_", id);
}

std::string GameStatsManager::getLevelKey(const ZVGameLevel* level) {
    // Every type other than Official counts as online here.
    return getLevelKey(level->getLevelID(), level->getLevelType() != ZVLevelType::Official);
}

// Demon, star and pack keys carry the bare id without the official or online prefix, and live in
// the same dictionary as the level keys.
std::string GameStatsManager::getDemonLevelKey(int id) {
    return fmt::format("demon_{}", id);
}
std::string GameStatsManager::getStarLevelKey(int id) {
    return fmt::format("star_{}", id);
}
std::string GameStatsManager::getMapPackKey(int id) {
    return fmt::format("pack_{}", id);
}

// Before the dictionary exists, every completion query answers false.
bool GameStatsManager::hasCompletedLevel(const ZVGameLevel* level) const {
    return completedLevels_ && completedLevels_->objectForKey(getLevelKey(level));
}
bool GameStatsManager::hasCompletedOnlineLevel(int id) const {
    return completedLevels_ && completedLevels_->objectForKey(getLevelKey(id, true));
}
bool GameStatsManager::hasCompletedDemonLevel(const ZVGameLevel* level) const {
    return completedLevels_ && completedLevels_->objectForKey(getDemonLevelKey(level->getLevelID()));
}
bool GameStatsManager::hasCompletedStarLevel(const ZVGameLevel* level) const {
    return completedLevels_ && completedLevels_->objectForKey(getStarLevelKey(level->getLevelID()));
}
bool GameStatsManager::hasCompletedMapPack(int id) const {
    return completedLevels_ && completedLevels_->objectForKey(getMapPackKey(id));
}

// The demon and star steps run even when the level was completed before, so a level that gains a
// rating later is still credited on its next completion. Their own marks prevent a second credit.
void GameStatsManager::completedLevel(const ZVGameLevel* level) {
    if (!level) return;
    ensureDicts();
    if (!hasCompletedLevel(level)) {
        mark(completedLevels_.get(), getLevelKey(level));
        incrementStat(level->getLevelType() == ZVLevelType::Official ? StatKey::OfficialLevels
                                                                     : StatKey::OnlineLevels);
    }
    if (level->getDemon()) completedDemonLevel(level);
    if (level->getStars() >= 1) completedStarLevel(level);
}

void GameStatsManager::completedDemonLevel(const ZVGameLevel* level) {
    ensureDicts();
    if (!level->getDemon() || hasCompletedDemonLevel(level)) return;
    mark(completedLevels_.get(), getDemonLevelKey(level->getLevelID()));
    // The mark is set whatever the star count, so a demon completed with fewer than 10 stars adds
    // nothing now or on a later completion.
    if (level->getStars() >= kMinDemonStars) incrementStat(StatKey::Demons);
}

void GameStatsManager::completedStarLevel(const ZVGameLevel* level) {
    ensureDicts();
    if (level->getStars() <= 0 || hasCompletedStarLevel(level)) return;
    mark(completedLevels_.get(), getStarLevelKey(level->getLevelID()));
    const bool official = level->getLevelType() == ZVLevelType::Official;
    // An official level adds its full star count. An online level with 10 stars adds 10, while one
    // with 12 adds 0 and is marked all the same.
    incrementStat(StatKey::Stars,
                  (!official && level->getStars() > kMaxAwardedStars) ? 0 : level->getStars());
}

// Does not check that the pack's levels are done; the caller decides that, for instance with the
// pack's own hasCompletedMapPack.
void GameStatsManager::completedMapPack(const ZVMapPack* pack) {
    ensureDicts();
    if (!pack || hasCompletedMapPack(pack->getPackID())) return;
    mark(completedLevels_.get(), getMapPackKey(pack->getPackID()));
    // The mark is already set here, so a pack of one or two levels reads as completed but brings
    // no stars, coins or pack count.
    if (pack->totalMaps() < kMinPackLevels) return;
    int stars = pack->getPackStars() > kMaxAwardedStars ? 0 : pack->getPackStars();
    int coins = pack->getPackCoins() > kMaxPackCoins ? 0 : pack->getPackCoins();
    incrementStat(StatKey::Stars, stars);
    incrementStat(StatKey::SecretCoins, coins);
    incrementStat(StatKey::MapPacks);
    // Records the stars actually awarded after the limit, not the number the pack claims.
    setStarsForMapPack(pack->getPackID(), stars);
}

// Sets the marks without touching any statistic. A later completedLevel for this online level
// finds them and awards nothing.
void GameStatsManager::markLevelAsCompletedAndClaimed(int id) {
    ensureDicts();
    mark(completedLevels_.get(), getLevelKey(id, true));
    mark(completedLevels_.get(), getStarLevelKey(id));
    mark(completedLevels_.get(), getDemonLevelKey(id));
}

// Removes the online, star and demon marks but does not lower the statistics they raised. With the
// marks gone, the next completion counts as new.
void GameStatsManager::uncompleteLevel(int id) {
    if (!completedLevels_) return;
    completedLevels_->removeObjectForKey(getLevelKey(id, true));
    completedLevels_->removeObjectForKey(getStarLevelKey(id));
    completedLevels_->removeObjectForKey(getDemonLevelKey(id));
}

engine::Array* GameStatsManager::getCompletedMapPacks() const {
    engine::Array* packs = engine::Array::create();
    if (!completedLevels_) return packs;
    for (const std::string& key : completedLevels_->allKeys()) {
        // Level, star, demon and pack marks share one dictionary, so the first piece selects the
        // packs: "pack_12" gives "12", while "c_12" is passed over.
        std::vector<std::string> parts = platform::splitAtCharacters(key, "_");
        if (parts.size() == 2 && parts[0] == "pack") packs->addObject(engine::String::create(parts[1]));
    }
    return packs;
}

// A null container reads as 0 stars.
int GameStatsManager::starsForMapPack(int id) const {
    return intValue(randomContainer_.get(), getMapPackKey(id));
}

void GameStatsManager::setStarsForMapPack(int id, int stars) {
    ensureDicts();
    randomContainer_->setObject(engine::String::create(fmt::format("{}", stars)), getMapPackKey(id));
}

void GameStatsManager::storeUserCoin(const std::string& key) {
    ensureDicts();
    mark(userCoinsDict_.get(), key);
}
bool GameStatsManager::hasUserCoin(const std::string& key) const {
    return userCoinsDict_ && userCoinsDict_->objectForKey(key);
}
void GameStatsManager::storePendingUserCoin(const std::string& key) {
    ensureDicts();
    mark(pendingUserCoinsDict_.get(), key);
}
bool GameStatsManager::hasPendingUserCoin(const std::string& key) const {
    return pendingUserCoinsDict_ && pendingUserCoinsDict_->objectForKey(key);
}

// Turns pending coins into counted ones once the level's coins are verified. Until then they stay
// pending, and a level without coins is left alone.
void GameStatsManager::checkCoinsForLevel(const ZVGameLevel* level) {
    if (!level || level->getCoins() <= 0 || !level->areCoinsVerified()) return;
    for (int coin = 1; coin <= kCoinsPerLevel; ++coin) {
        const std::string key = level->getCoinKey(coin);
        if (!hasPendingUserCoin(key)) continue;
        // A coin that is already stored is not counted again, but its pending mark is still
        // removed below.
        if (!hasUserCoin(key)) {
            storeUserCoin(key);
            incrementStat(StatKey::UserCoins);
        }
        pendingUserCoinsDict_->removeObjectForKey(key);
    }
}

// Brings the user coin statistic back to the number of stored coins. Without force it acts only
// when the statistic is too high: 25 against 12 stored coins is corrected, 10 against 12 is not.
void GameStatsManager::recountUserCoins(bool force) {
    const int count = userCoinsDict_ ? static_cast<int>(userCoinsDict_->count()) : 0;
    if (getStat(StatKey::UserCoins) <= count && !force) return;
    GameManager* game = GameManager::sharedState();
    // Everything is withdrawn first and earned again by setStat below. With 12 coins, usercoins01
    // and usercoins02 reach their targets again, and usercoins03 gets 60 percent.
    for (int i = 1; i <= kUserCoinAchievements; ++i) game->resetAchievement(userCoinID(i));
    if (count <= kVaultSecretCoins) {
        for (int i : {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17})
            game->resetAchievement(fmt::format("zarvix.ach.secret{:02}", i));
    }
    game->resetAllIcons();
    AchievementManager* achievements = AchievementManager::sharedState();
    // The flag sits on the shared manager, so it must be cleared after setStat or it would stay in
    // force for later achievements.
    achievements->setDontNotifyAch(true);
    setStat(StatKey::UserCoins, count);
    achievements->setDontNotifyAch(false);
}

// Looks for two mismatches: a statistic above the stored coins, or an earned achievement that the
// statistic does not reach.
void GameStatsManager::verifyUserCoins() {
    const int count = userCoinsDict_ ? static_cast<int>(userCoinsDict_->count()) : 0;
    const int stat = getStat(StatKey::UserCoins);
    if (stat > count) {
        recountUserCoins(false);
        return;
    }
    AchievementManager* achievements = AchievementManager::sharedState();
    for (int i = 1; i <= kUserCoinAchievements; ++i) {
        // Follows the "usercoins" row of the threshold table: number 1 needs 1 coin, number 2
        // needs 10, number 21 needs 200.
        const int needed = i == 1 ? 1 : 10 * (i - 1);
        if (achievements->isAchievementEarned(userCoinID(i)) && stat < needed) {
            // Force is needed because the statistic is not above the count at this point, so the
            // recount would otherwise return at once.
            recountUserCoins(true);
            return;
        }
    }
}

void GameStatsManager::resetUserCoins() {
    // Must come first: setStat creates missing dictionaries, and the next two lines use them
    // without a null check.
    setStat(StatKey::UserCoins, 0);
    userCoinsDict_->removeAllObjects();
    pendingUserCoinsDict_->removeAllObjects();
}

// Unique items share the dictionary of the statistics and are told apart by their key. Storing one
// does not raise a statistic; the caller does that.
void GameStatsManager::storeUniqueItem(const std::string& name) {
    ensureDicts();
    mark(valueDict_.get(), getUniqueItemKey(name));
}

bool GameStatsManager::hasUniqueItem(const std::string& name) const {
    return valueDict_ && valueDict_->objectForKey(getUniqueItemKey(name));
}

bool GameStatsManager::isUniqueItem(const std::string& key) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return key.rfind("unique_", 0) == 0;
}

// Accepts the two named secrets or a level and coin pair: "unique_secret04" and "unique_1_2" pass,
// "unique_1_4" fails because a level has three coins. The first piece is not examined, so callers
// test it with isUniqueItem.
bool GameStatsManager::isUniqueValid(const std::string& key) {
    std::vector<std::string> parts = platform::splitAtCharacters(key, "_");
    if (parts.size() == 2) return parts[1] == "secret04" || parts[1] == "secret06";
    if (parts.size() != 3) return false;
    long level = platform::parseLong(parts[1]);
    long coin = platform::parseLong(parts[2]);
    return level >= 1 && level <= kOfficialLevelCount && coin >= 1 && coin <= kCoinsPerLevel;
}

// Gives 0 to 3, reading the permanent unique items, not the user coins of online levels.
int GameStatsManager::getCollectedCoinsForLevel(const ZVGameLevel* level) const {
    int collected = 0;
    for (int coin = 1; coin <= kCoinsPerLevel; ++coin)
        collected += hasUniqueItem(level->getCoinKey(coin)) ? 1 : 0;
    return collected;
}

void GameStatsManager::checkCoinAchievement(const ZVGameLevel* level) {
    if (!level || level->getLevelType() != ZVLevelType::Official) return;
    const char* identifier = nullptr;
    // Three official levels have a coin achievement; all others leave without a report.
    switch (level->getLevelID()) {
        case 14:
            identifier = "zarvix.ach.demoncoin01";
            break;
        case 18:
            identifier = "zarvix.ach.demoncoin02";
            break;
        case 20:
            identifier = "zarvix.ach.demoncoin03";
            break;
        default:
            return;
    }
    // One coin gives 33 percent, two give 66 and three give 100.
    int percent = static_cast<int>(std::floor(static_cast<float>(getCollectedCoinsForLevel(level)) /
                                              static_cast<float>(kCoinsPerLevel) * 100.0f));
    GameManager::sharedState()->reportAchievementWithID(identifier, std::min(percent, 100), false);
}

void GameStatsManager::tempClear() {
    // Needs valueDict_ to exist already. The items are removed, but no statistic is lowered with
    // them.
    for (int i = 1; i <= 5; ++i) valueDict_->removeObjectForKey(getUniqueItemKey(fmt::format("0_{}", i)));
}

// Replaces all five dictionaries with empty ones, dropping whatever they held.
void GameStatsManager::firstSetup() {
    valueDict_ = engine::Dictionary::create();
    completedLevels_ = engine::Dictionary::create();
    userCoinsDict_ = engine::Dictionary::create();
    pendingUserCoinsDict_ = engine::Dictionary::create();
    randomContainer_ = engine::Dictionary::create();
}

void GameStatsManager::encodeDataTo(platform::DS_Dictionary& document) {
    document.setDictForKey(kValuesKey, valueDict_.get());
    document.setDictForKey(kCompletedKey, completedLevels_.get());
    document.setDictForKey(kUserCoinsKey, userCoinsDict_.get());
    document.setDictForKey(kPendingCoinsKey, pendingUserCoinsDict_.get());
    document.setDictForKey(kPackStarsKey, randomContainer_.get());
}

// Each dictionary is handled on its own: a missing one is taken from the document, an existing one
// is kept and merged. Values come first because the coin merge below raises statistics in
// valueDict_.
void GameStatsManager::dataLoaded(platform::DS_Dictionary& document) {
    engine::Dictionary* values = document.getDictForKey(kValuesKey);
    if (!valueDict_) {
        valueDict_ = values;
    } else {
        for (const auto* entry : values->entries()) {
            const std::string& key = entry->strKey();
            if (std::find(std::begin(kRecountedStats), std::end(kRecountedStats), key) !=
                std::end(kRecountedStats))
                continue;
            if (isUniqueItem(key)) {
                // A new valid item is stored and counted as one secret coin. Known items are not
                // counted twice, and invalid ones are left out.
                if (isUniqueValid(key) && !valueDict_->objectForKey(key)) {
                    mark(valueDict_.get(), key);
                    incrementStat(StatKey::SecretCoins);
                }
                continue;
            }
            // The larger number wins: a loaded 500 replaces 300, while a loaded 200 is ignored.
            // The value is written directly, so no achievement check follows.
            if (intValue(values, key) > intValue(valueDict_.get(), key))
                valueDict_->setObject(entry->value.get(), key);
        }
    }
    engine::Dictionary* coins = document.getDictForKey(kUserCoinsKey);
    if (!userCoinsDict_) {
        userCoinsDict_ = coins;
    } else {
        for (const std::string& key : coins->allKeys()) {
            // Coins known on both sides are skipped, so the statistic rises by one for each coin
            // that is new here.
            if (hasUserCoin(key)) continue;
            storeUserCoin(key);
            incrementStat(StatKey::UserCoins);
        }
    }
    engine::Dictionary* pending = document.getDictForKey(kPendingCoinsKey);
    if (!pendingUserCoinsDict_) {
        pendingUserCoinsDict_ = pending;
    } else {
        platform::GameToolbox::mergeDictsSaveLargestInt(pendingUserCoinsDict_.get(), pending);
    }
    engine::Dictionary* completed = document.getDictForKey(kCompletedKey);
    // Existing completion marks stay exactly as they are; the document's marks are used only when
    // there are none yet.
    if (!completedLevels_) completedLevels_ = completed;
    engine::Dictionary* packs = document.getDictForKey(kPackStarsKey);
    if (!randomContainer_) {
        randomContainer_ = packs;
    } else {
        platform::GameToolbox::mergeDictsSaveLargestInt(randomContainer_.get(), packs);
    }
}

}  // namespace state
