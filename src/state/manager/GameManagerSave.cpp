// The game manager's save file: its keys in writer order, the merge of a
// later load into the running state, the defaults of a first start, the
// migration ladder by saved version and the repairs it runs.

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "state/achievements/AchievementManager.h"
#include "state/bindings/KeybindingsManager.h"
#include "state/levels/LevelTools.h"
#include "state/levels/QuickSave.h"
#include "state/levels/ZVGameLevel.h"
#include "state/levels/ZVObjectDecoder.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/manager/GameVariable.h"
#include "state/online/AccountStore.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace state {

namespace {

namespace GV = GameVariable;

constexpr int kMinPaletteButtons = 6;
constexpr int kMinPaletteRows = 2;
constexpr int kOfficialLevels = 20;
constexpr int kDemonLevel = 14;
constexpr int kMaxLevelStars = 10;
// Number of achievements in each group: resetCoinUnlocks walks coins01 to coins24, and
// recountUserStats walks stars01 to stars16 and demon01 to demon11.
constexpr int kCoinAchievements = 24;
constexpr int kStarAchievements = 16;
constexpr int kDemonAchievements = 11;

// Map pack id -> secret coins its completion gives.
std::vector<std::pair<int, int>> packCoins() {
    std::vector<std::pair<int, int>> table;
    auto add = [&](std::initializer_list<int> ids, int coins) {
        for (int id : ids) table.emplace_back(id, coins);
    };
    // Both ends are included, so 32 to 45 adds 14 packs. Ids left out, such as 4 or 51, add no
    // coins in verifyCoinUnlocks.
    auto addRange = [&](int first, int last, int coins) {
        for (int id = first; id <= last; ++id) table.emplace_back(id, coins);
    };
    add({1, 2, 3, 5, 6, 7, 8, 9, 10, 11}, 1);
    add({19, 20, 21, 22, 26, 27, 28, 29, 30, 31}, 2);
    addRange(32, 45, 1);
    addRange(46, 50, 2);
    addRange(52, 63, 1);
    addRange(64, 66, 2);
    return table;
}

// Raises a saved choice of 0 or less to 1 and leaves higher numbers alone: 0 becomes 1, 7 stays 7.
// There is no upper limit here.
int clampChoice(int value) {
    return value <= 1 ? 1 : value;
}

// The statistics whose achievements the ladder re-checks, in this order.
constexpr std::string_view kRecheckedStats[] = {"3", "6", "5", "4", "8", "2", "1", "7", "12"};

}  // namespace

void GameManager::encodeDataTo(platform::DS_Dictionary& doc) {
    doc.setDictForKey("valueKeeper", valueKeeper_.get());
    doc.setDictForKey("customObjectDict", customObjects_.get());
    AudioControl* audio = GameServices::get().audio;
    // The live audio values win over the fields, which can lag behind if a volume was changed
    // directly on the audio. The fields serve when there is no audio.
    doc.setFloatForKey("bgVolume", audio ? audio->getMusicVolume() : bgVolume_);
    doc.setFloatForKey("sfxVolume", audio ? audio->getEffectsVolume() : sfxVolume_);
    doc.setIntegerForKey("timeOffset", audio ? audio->getTimeOffset() : static_cast<int>(timeOffset_));
    doc.setStringForKey("playerUDID", playerUDID_);
    doc.setStringForKey("playerName", playerName_);
    doc.setIntegerForKey("playerUserID", playerUserID_);
    doc.setIntegerForKey("playerFrame", getPlayerFrame());
    doc.setIntegerForKey("playerShip", getPlayerShip());
    doc.setIntegerForKey("playerBall", getPlayerBall());
    doc.setIntegerForKey("playerBird", getPlayerBird());
    doc.setIntegerForKey("playerDart", getPlayerDart());
    doc.setIntegerForKey("playerRobot", getPlayerRobot());
    doc.setIntegerForKey("playerColor", getPlayerColor());
    doc.setIntegerForKey("playerColor2", getPlayerColor2());
    doc.setIntegerForKey("playerStreak", getPlayerStreak());
    doc.setIntegerForKey("playerIconType", static_cast<int>(iconType_));
    doc.setBoolForKey("playerGlow", playerGlow_);
    doc.setBoolForKey("hasRP", hasRatingPower_);
    AchievementManager::sharedState()->encodeDataTo(doc);
    if (SaveSection* s = saveSection(SaveSlot::OnlineLevels)) s->encodeDataTo(doc);
    GameStatsManager::sharedState()->encodeDataTo(doc);
    if (SaveSection* s = saveSection(SaveSlot::SongDownloads)) s->encodeDataTo(doc);
    if (SaveSection* s = saveSection(SaveSlot::Account)) s->encodeDataTo(doc);
    KeybindingsManager::sharedState()->encodeDataTo(doc);
    doc.setBoolForKey("showSongMarkers", showSongMarkers_);
    doc.setBoolForKey("showBPMMarkers", showBPMMarkers_);
    doc.setBoolForKey("recordGameplay", recordGameplay_);
    doc.setBoolForKey("showProgressBar", showProgressBar_);
    doc.setBoolForKey("commentSortRecent", commentSortRecent_);
    doc.setBoolForKey("performanceMode", performanceMode_);
    doc.setBoolForKey("clickedGarage", clickedGarage_);
    doc.setBoolForKey("clickedEditor", clickedEditor_);
    doc.setBoolForKey("clickedName", clickedName_);
    doc.setBoolForKey("clickedPractice", clickedPractice_);
    doc.setBoolForKey("showedEditorGuide", showedEditorGuide_);
    doc.setBoolForKey("showedRateDiffDialog", showedRateDiffDialog_);
    doc.setBoolForKey("showedRateStarDialog", showedRateStarDialog_);
    doc.setBoolForKey("showedLowDetailDialog", showedLowDetailDialog_);
    doc.setIntegerForKey("bootups", bootups_);
    doc.setBoolForKey("hasRatedGame", hasRatedGame_);
    // dataLoaded compares this number with its thresholds, so saving it marks the file as migrated
    // up to this build.
    doc.setIntegerForKey("binaryVersion", kBinaryVersion);
    doc.setIntegerForKey("resolution", resolution_);
    doc.setIntegerForKey("texQuality", texQuality_);
}

void GameManager::doQuickSave() {
    QuickSave::Scope quick;
    // The flag has to be up before save() and down after it, or later full saves would still count
    // as quick ones. The scope object lives to the end of the method.
    setQuickSave(true);
    save();
    setQuickSave(false);
}

void GameManager::writeVolumesToAudio(float music, float effects) {
    bgVolume_ = music;
    sfxVolume_ = effects;
    if (AudioControl* audio = GameServices::get().audio) {
        audio->setMusicVolume(music);
        audio->setEffectsVolume(effects);
    }
}

void GameManager::dataLoaded(platform::DS_Dictionary& doc) {
    installObjectDecoder();
    // Kept when already present: in a later load the running game variables and custom objects
    // win, while the name, icons and flags below are overwritten.
    if (!valueKeeper_) valueKeeper_ = doc.getDictForKey("valueKeeper");
    if (!customObjects_) customObjects_ = doc.getDictForKey("customObjectDict");
    playerUDID_ = doc.getStringForKey("playerUDID");
    playerName_ = doc.getStringForKey("playerName");
    playerUserID_ = doc.getIntegerForKey("playerUserID");
    setPlayerFrame(doc.getIntegerForKey("playerFrame"));
    setPlayerColor(doc.getIntegerForKey("playerColor"));
    setPlayerColor2(doc.getIntegerForKey("playerColor2"));
    setPlayerShip(clampChoice(doc.getIntegerForKey("playerShip")));
    setPlayerBall(clampChoice(doc.getIntegerForKey("playerBall")));
    setPlayerBird(clampChoice(doc.getIntegerForKey("playerBird")));
    setPlayerDart(clampChoice(doc.getIntegerForKey("playerDart")));
    setPlayerRobot(clampChoice(doc.getIntegerForKey("playerRobot")));
    setPlayerStreak(clampChoice(doc.getIntegerForKey("playerStreak")));
    playerGlow_ = doc.getBoolForKey("playerGlow");
    iconType_ = static_cast<IconType>(doc.getIntegerForKey("playerIconType"));

    AchievementManager* achievements = AchievementManager::sharedState();
    GameStatsManager* stats = GameStatsManager::sharedState();
    // These loads come before the repairs below, because the repairs ask both managers what is
    // earned or completed.
    achievements->dataLoaded(doc);
    stats->dataLoaded(doc);
    if (SaveSection* s = saveSection(SaveSlot::OnlineLevels)) s->dataLoaded(doc);
    if (SaveSection* s = saveSection(SaveSlot::SongDownloads)) s->dataLoaded(doc);
    KeybindingsManager::sharedState()->dataLoaded(doc);

    showSongMarkers_ = doc.getBoolForKey("showSongMarkers");
    showBPMMarkers_ = doc.getBoolForKey("showBPMMarkers");
    showProgressBar_ = doc.getBoolForKey("showProgressBar");
    commentSortRecent_ = doc.getBoolForKey("commentSortRecent");
    clickedEditor_ = doc.getBoolForKey("clickedEditor");
    clickedGarage_ = doc.getBoolForKey("clickedGarage");
    clickedName_ = doc.getBoolForKey("clickedName");
    clickedPractice_ = doc.getBoolForKey("clickedPractice");
    showedEditorGuide_ = doc.getBoolForKey("showedEditorGuide");
    showedRateDiffDialog_ = doc.getBoolForKey("showedRateDiffDialog");
    showedRateStarDialog_ = doc.getBoolForKey("showedRateStarDialog");
    showedLowDetailDialog_ = doc.getBoolForKey("showedLowDetailDialog");
    hasRatedGame_ = doc.getBoolForKey("hasRatedGame");

    // Read before loaded_ is set at the end. firstLoad sets it too, so a document loaded after a
    // fresh start counts as a later one and skips this block.
    const bool firstOfRun = !loaded_;
    if (firstOfRun) {
        // The device's own settings: a cloud copy loaded later keeps the running ones.
        performanceMode_ = doc.getBoolForKey("performanceMode");
        recordGameplay_ = doc.getBoolForKey("recordGameplay");
        bootups_ = doc.getIntegerForKey("bootups") + 1;
        writeVolumesToAudio(doc.getFloatForKey("bgVolume"), doc.getFloatForKey("sfxVolume"));
        timeOffset_ = static_cast<float>(doc.getIntegerForKey("timeOffset"));
        resolution_ = doc.getIntegerForKey("resolution");
        texQuality_ = doc.getIntegerForKey("texQuality");
        if (SaveSection* s = saveSection(SaveSlot::Account)) s->dataLoaded(doc);
    }
    // Asked after the account section has loaded, as the id decides whether the account name
    // replaces the playerName read above.
    const bool hasAccount = AccountStore::sharedState()->getAccountID() > 0;
    if (hasAccount) {
        OnlineLevelStore::sharedState()->setLastLeaderboard(OnlineLevelStore::kLeaderboardFriends);
        playerName_ = AccountStore::sharedState()->getAccountUserName();
    }

    // The repairs below can grant achievements again, so notices stay off until the ladder is
    // done.
    achievements->setDontNotifyAch(true);
    // Each step runs for its own version and for older ones, and the steps add up. A first load
    // with version 25 skips the steps up to 24 but runs those for 27 and 28. The order in the code
    // counts, not the numbers: the statistics check for 28 comes before the step for 22.
    const int v = doc.getIntegerForKey("binaryVersion");
    hasRatingPower_ = doc.getBoolForKey("hasRP");

    // Comes before verifyAchievementUnlocks, so that coin achievements it resets are no longer
    // earned when that pass replays the earned ones.
    if (firstOfRun && v <= 20) verifyCoinUnlocks();
    verifyAchievementUnlocks();
    if (v <= 3) verifyStarUnlocks();
    if (v <= 10) {
        ZVGameLevel* demon = OnlineLevelStore::sharedState()->getMainLevel(kDemonLevel, true);
        if (stats->hasCompletedLevel(demon)) stats->completedDemonLevel(demon);
    }
    if (v <= 11) {
        setGameVariable(GV::PlaytestMusic, true);
        setGameVariable(GV::PlaytestFollowsPlayer, true);
    }
    // Adding 0 leaves each total as it is; the call is made for the achievement check that comes
    // with it.
    if (v <= 28)
        for (std::string_view key : kRecheckedStats) stats->incrementStat(key, 0);
    // Replaces the volumes set so far with full volume, so it has to follow the load of bgVolume
    // and sfxVolume.
    if (v <= 22) {
        writeVolumesToAudio(1.0f, 1.0f);
        setGameVariable(GV::AutoRetry, true);
        setGameVariable(GV::AutoCheckpoints, true);
    }
    if (v <= 24) {
        // Moves the value from its own key into a game variable, which is saved as part of
        // valueKeeper from then on.
        setGameVariable(GV::AutoSignIn, doc.getBoolForKey("gameCenterEnabled"));
        setGameVariable(GV::SmoothFix, true);
        // Starts the smooth-fix trial: didExitPlayscene ends it and may switch the fix off again.
        testSmoothFix_ = true;
    }
    if (v <= 27) {
        for (std::string_view key :
             {GV::EditorGrid, GV::TriggerLines, GV::HideUiInPlaytest, GV::TouchBoxes, GV::EditorColors})
            setGameVariable(key, true);
        if (getPlayerStreak() == 2) playerGlow_ = true;
        for (int id : {14, 18, 20})
            stats->checkCoinAchievement(OnlineLevelStore::sharedState()->getMainLevel(id, true));
    }
    if (v <= 28) {
        recordGameplay_ = false;
        // The recount can lower totals and reset achievements, so it is limited to the first load
        // of a run and comes after the other steps. The empty list makes it work from the built-in
        // star tables alone.
        if (firstOfRun) {
            if (hasAccount) fetchNewLevelsQueued_ = true;
            stats->verifyUserCoins();
            recountUserStats("");
        }
    }

    achievements->setDontNotifyAch(false);
    if (getIntGameVariable(GV::PaletteButtonsPerRow) < kMinPaletteButtons)
        setIntGameVariable(GV::PaletteButtonsPerRow, kMinPaletteButtons);
    if (getIntGameVariable(GV::PaletteRows) < kMinPaletteRows)
        setIntGameVariable(GV::PaletteRows, kMinPaletteRows);
    loaded_ = true;
}

void GameManager::firstLoad() {
    installObjectDecoder();
    std::vector<std::pair<std::string, int>> kept;
    // On a reset the variables must be copied out before valueKeeper_ is replaced below, or they
    // would be lost. Keys are four digits wide, so 7 is looked up as 0007. Values of 0 or less are
    // not copied and so are dropped.
    if (isResetting_ && valueKeeper_) {
        for (int i = GV::kFirst; i <= GV::kLast; ++i) {
            const std::string key = fmt::format("{:04}", i);
            if (int value = getIntGameVariable(key); value > 0) kept.emplace_back(key, value);
        }
    }
    valueKeeper_ = engine::Dictionary::create();
    if (!customObjects_) customObjects_ = engine::Dictionary::create();
    // A reset keeps the device id, the volumes and the display flags; the checks of isResetting_
    // below leave those fields untouched.
    if (!isResetting_) {
        PlatformServices* platform = GameServices::get().platform;
        playerUDID_ = platform ? platform->uniqueUserID() : std::string();
    }
    playerName_ = "Player";
    playerUserID_ = 0;
    hasRatingPower_ = false;
    if (!isResetting_) firstSetup_ = true;
    resetAllIcons();
    if (!isResetting_) writeVolumesToAudio(1.0f, 1.0f);

    AchievementManager::sharedState()->firstSetup();
    if (SaveSection* s = saveSection(SaveSlot::OnlineLevels)) s->firstSetup();
    GameStatsManager::sharedState()->firstSetup();
    if (SaveSection* s = saveSection(SaveSlot::SongDownloads)) s->firstSetup();
    if (SaveSection* s = saveSection(SaveSlot::Account)) s->firstSetup();
    KeybindingsManager::sharedState()->firstSetup();

    if (!isResetting_) {
        showBPMMarkers_ = showProgressBar_ = commentSortRecent_ = performanceMode_ = false;
        showedRateDiffDialog_ = showedRateStarDialog_ = showedLowDetailDialog_ = recordGameplay_ = false;
        resolution_ = -1;
        showSongMarkers_ = true;
        for (std::string_view key :
             {GV::PlaytestMusic, GV::PlaytestFollowsPlayer, GV::AutoRetry, GV::AutoCheckpoints, GV::SmoothFix,
              GV::EditorGrid, GV::TriggerLines, GV::TouchBoxes})
            setGameVariable(key, true);
        setIntGameVariable(GV::PaletteRows, kMinPaletteRows);
        setIntGameVariable(GV::PaletteButtonsPerRow, kMinPaletteButtons);
        setGameVariable(GV::HideUiInPlaytest, true);
        setGameVariable(GV::EditorColors, true);
        testSmoothFix_ = true;
    } else {
        // Written back last, after the managers' firstSetup calls, so nothing those set up can
        // overwrite the kept values.
        for (const auto& [key, value] : kept) setIntGameVariable(key, value);
    }
    loaded_ = true;
}

// --- repairs --------------------------------------------------------------------------

void GameManager::verifyAchievementUnlocks() {
    AchievementManager* achievements = AchievementManager::sharedState();
    // Runs completedAchievement again for everything already earned, so that the unlocks tied to
    // it are applied once more. Achievements not earned are left alone.
    for (engine::Object* entry : *achievements->getAllAchievements()) {
        const std::string& id = static_cast<engine::Dictionary*>(entry)->valueForKey("identifier");
        if (achievements->isAchievementEarned(id)) completedAchievement(id);
    }
}

void GameManager::verifyStarUnlocks() {
    GameStatsManager* stats = GameStatsManager::sharedState();
    for (int id = 1; id <= kOfficialLevels; ++id) {
        ZVGameLevel* level = OnlineLevelStore::sharedState()->getMainLevel(id, true);
        if (stats->hasCompletedLevel(level)) stats->completedStarLevel(level);
    }
}

namespace {
int coinsInOfficialLevels() {
    GameStatsManager* stats = GameStatsManager::sharedState();
    int count = 0;
    for (int id = 1; id <= kOfficialLevels; ++id) {
        ZVGameLevel* level = OnlineLevelStore::sharedState()->getMainLevel(id, true);
        // Coins count only for completed levels: 3 coins in a finished level and 2 in an
        // unfinished one give 3.
        if (stats->hasCompletedLevel(level)) count += stats->getCollectedCoinsForLevel(level);
    }
    for (const char* secret : {"secret04", "secret06"}) count += stats->hasUniqueItem(secret) ? 1 : 0;
    return count;
}
}  // namespace

void GameManager::verifyCoinUnlocks() {
    GameStatsManager* stats = GameStatsManager::sharedState();
    int count = coinsInOfficialLevels();
    for (const auto& [pack, coins] : packCoins()) count += stats->hasCompletedMapPack(pack) ? coins : 0;
    // Only lowers the total. With 50 stored and 47 counted, the coin achievements and icons are
    // reset and 47 is stored; with 47 stored and 50 counted nothing changes.
    if (count < stats->getStat(StatKey::SecretCoins)) {
        resetCoinUnlocks();
        stats->setStat(StatKey::SecretCoins, count);
    }
}

void GameManager::resetCoinUnlocks() {
    for (int i = 1; i <= kCoinAchievements; ++i) resetAchievement(fmt::format("zarvix.ach.coins{:02}", i));
    resetAllIcons();
}

// Map pack coins are left out, so this count can be lower than the full total. That is why it goes
// through setStatIfHigher and not setStat, which would take those coins away.
void GameManager::verifySyncedCoins() {
    GameStatsManager::sharedState()->setStatIfHigher(StatKey::SecretCoins, coinsInOfficialLevels());
}

// Rebuilds the star and demon totals from official levels, saved levels and map packs. serverList
// is a flat list of id and star pairs, such as 128,9,500,4, and may be empty. Saved levels can
// gain stars on the way, so this is more than a count.
void GameManager::recountUserStats(const std::string& serverList) {
    AchievementManager* achievements = AchievementManager::sharedState();
    GameStatsManager* stats = GameStatsManager::sharedState();
    OnlineLevelStore* online = OnlineLevelStore::sharedState();
    // The caller's setting is put back at the end; dataLoaded calls this with notices already off
    // and needs them to stay off.
    const bool quiet = achievements->getDontNotifyAch();
    achievements->setDontNotifyAch(true);

    engine::Dictionary* starTable = LevelTools::createStarLevelDict();
    engine::Dictionary* oldStarTable = LevelTools::createOldStarLevelDict();
    // Entries from the server go into the current table over the built-in ones; the old table
    // stays as built.
    if (!serverList.empty()) {
        std::vector<std::string> pieces = platform::splitAtCharacters(serverList, ",");
        // Takes pieces two at a time and ignores a last id without a star value. In
        // 128,9,500,12,77 level 128 gets 9 stars, 500 is skipped because 12 is above 10, and 77
        // has no partner.
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            long stars = platform::parseLong(pieces[i + 1]);
            if (stars >= 1 && stars <= kMaxLevelStars)
                starTable->setObject(engine::String::create(fmt::format("{}", stars)),
                                     platform::parseLong(pieces[i]));
        }
    }
    auto starsIn = [](engine::Dictionary* table, int id) {
        // A missing id gives null and dynamic_cast keeps it null, so unknown levels count as 0
        // stars, the same as no rating.
        auto* text = dynamic_cast<engine::String*>(table->objectForKey(static_cast<long>(id)));
        return text ? text->intValue() : 0;
    };

    int stars = 0, demons = 0;
    for (int id = 1; id <= kOfficialLevels; ++id) {
        ZVGameLevel* level = online->getMainLevel(id, true);
        if (!stats->hasCompletedLevel(level)) continue;
        stars += level->getStars();
        demons += level->getDemon() ? 1 : 0;
    }
    if (engine::Dictionary* saved = online->getSavedLevelsDict()) {
        for (const auto* entry : saved->entries()) {
            auto* level = dynamic_cast<ZVGameLevel*>(entry->value.get());
            if (!level) continue;
            bool completed = stats->hasCompletedLevel(level);
            // Levels that already carry stars keep them; the tables only fill gaps. Uncompleted
            // levels can get stars here as well but add nothing to the totals.
            if (level->getStars() <= 0) {
                int value = starsIn(starTable, level->getLevelID());
                if (value == 0 && completed) value = starsIn(oldStarTable, level->getLevelID());
                if (value >= 1 && value <= kMaxLevelStars) {
                    level->setStars(value);
                    // A level given 10 stars from a table also becomes a demon, so if it counts as
                    // completed it adds 10 stars and 1 demon.
                    if (value == kMaxLevelStars) level->setDemon(true);
                }
            }
            if (level->getStars() > 0 && completed) {
                online->verifyLevelState(level);
                // Asked again because verifyLevelState may take the completion back; such a level
                // must not be claimed or counted.
                if (stats->hasCompletedLevel(level)) {
                    stats->markLevelAsCompletedAndClaimed(level->getLevelID());
                    stars += level->getStars();
                    demons += level->getDemon() ? 1 : 0;
                }
            }
        }
    }
    // The pack values have to be stored first, because starsForMapPack below reads them for each
    // completed pack.
    engine::Dictionary* packStars = LevelTools::createStarPackDict();
    for (const auto* entry : packStars->entries())
        stats->setStarsForMapPack(static_cast<int>(entry->intKey()),
                                  static_cast<engine::String*>(entry->value.get())->intValue());
    for (engine::Object* pack : *stats->getCompletedMapPacks())
        stars += stats->starsForMapPack(static_cast<engine::String*>(pack)->intValue());

    // Compared with the stored total before that is overwritten below. With 120 stored and 115
    // counted, the star achievements and icons are reset; a higher count resets nothing but is
    // still stored.
    if (stars < stats->getStat(StatKey::Stars)) {
        for (int i = 1; i <= kStarAchievements; ++i)
            resetAchievement(fmt::format("zarvix.ach.stars{:02}", i));
        resetAllIcons();
    }
    if (demons < stats->getStat(StatKey::Demons)) {
        for (int i = 1; i <= kDemonAchievements; ++i)
            resetAchievement(fmt::format("zarvix.ach.demon{:02}", i));
        resetAllIcons();
    }
    stats->setStat(StatKey::Stars, stars);
    stats->setStat(StatKey::Demons, demons);
    achievements->setDontNotifyAch(quiet);
}

}  // namespace state
