/*
 * Checks what the game manager writes to its save file and how it takes it back. The usual path is
 * to change state through the managers, save, call restart(), call game() again and read the
 * values from the managers anew. The statistics, achievement, account, level, song and key-binding
 * managers keep their keys in the same file, so one save and one load carry them all. Other tests
 * feed hand-written saves of older versions through the load, or run a second load or a reset on a
 * game that is already running. Pointers fetched before a restart are not used after it.
 */
#include <fmt/format.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

#include "StateFixture.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "state/achievements/AchievementManager.h"
#include "state/bindings/KeybindingsManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameVariable.h"
#include "state/online/AccountStore.h"
#include "state/online/OnlineLevelStore.h"
#include "state/online/SongInfoObject.h"
#include "state/online/SongStore.h"
#include "state/stats/GameStatsManager.h"

namespace statetest {
namespace {

namespace GV = state::GameVariable;
using SaveTest = StateFixture;

// Fetched at each call and not kept, so that the lambdas in the tables below, which run on both
// sides of a restart, reach the manager that is current at that moment.
state::GameStatsManager* stats() {
    return state::GameStatsManager::sharedState();
}
state::OnlineLevelStore* online() {
    return state::OnlineLevelStore::sharedState();
}

TEST_F(SaveTest, FirstStartWritesBothFilesWithDefaults) {
    state::GameManager* gm = game();
    // Nothing has been saved yet at this point, so these values come from the first-start defaults
    // and not from a file.
    EXPECT_EQ(gm->getPlayerName(), "Player");
    EXPECT_TRUE(gm->getFirstSetup());
    EXPECT_TRUE(gm->getShowSongMarkers());
    EXPECT_EQ(gm->getResolution(), -1);
    EXPECT_TRUE(gm->getTestSmoothFix());
    // The variables that a first start turns on. Vertical sync is checked apart from them because
    // it must start off.
    for (auto key :
         {GV::PlaytestMusic, GV::PlaytestFollowsPlayer, GV::AutoRetry, GV::AutoCheckpoints, GV::SmoothFix,
          GV::EditorGrid, GV::TriggerLines, GV::TouchBoxes, GV::HideUiInPlaytest, GV::EditorColors})
        EXPECT_TRUE(gm->getGameVariable(key)) << key;
    EXPECT_FALSE(gm->getGameVariable(GV::VerticalSync));
    EXPECT_EQ(gm->getIntGameVariable(GV::PaletteButtonsPerRow), 6);
    EXPECT_EQ(gm->getIntGameVariable(GV::PaletteRows), 2);
    EXPECT_EQ(gm->getPlayerColor2(), 3);
    EXPECT_EQ(gm->getPlayerShip(), 1);

    // The two files belong to two managers, and each is written by its own save call; saving the
    // game manager is not relied on to write the local levels.
    ASSERT_TRUE(gm->save());
    ASSERT_TRUE(state::LocalLevelManager::sharedState()->save());
    EXPECT_TRUE(platform::FileOperation::fileExists(file("QXGameManager.dat")));
    EXPECT_TRUE(platform::FileOperation::fileExists(file("QXLocalLevels.dat")));
}

TEST_F(SaveTest, WholeStateSurvivesARestart) {
    state::GameManager* gm = game();
    // Differs from the linked account's "ada" in the capital letter, so the check after the
    // restart can tell which of the two names was kept.
    gm->setPlayerName("Ada");
    gm->setPlayerFrame(12);
    gm->setPlayerShip(5);
    gm->setPlayerColor(7);
    gm->setPlayerStreak(2);
    gm->setPlayerGlow(true);
    gm->setPlayerIconType(state::IconType::Dart);
    gm->setIntGameVariable(GV::DeleteFilter, 3);
    gm->setGameVariable(GV::VerticalSync, true);
    gm->unlockIcon(30, state::IconType::Cube);
    // The first custom object is filed under "-1", the key with which it is read back after the
    // restart.
    gm->addNewCustomObject("1,1,2,15,3,15");
    gm->setPerformanceMode(true);
    gm->setClickedGarage(true);
    gm->setHasRatingPower(true);
    state::GameStatsManager::sharedState()->setStat("1", 1234);
    state::GameStatsManager::sharedState()->storeUniqueItem("secret04");
    state::AccountStore::sharedState()->linkAccount("ada", "s3cret", 77);
    // The save comes after the last change, as the restart below keeps just what has reached the
    // file.
    ASSERT_TRUE(gm->save());
    // Read before the restart, since loading the save counts one more start; the expected value is
    // this number plus one.
    const int bootups = gm->getBootups();

    restart();
    // The pointer is fetched again because the restart ends the run to which the old one belonged.
    gm = game();
    EXPECT_FALSE(gm->getFirstSetup());
    EXPECT_EQ(gm->getPlayerName(), "ada");  // an account's user name wins
    EXPECT_EQ(gm->getPlayerFrame(), 12);
    EXPECT_EQ(gm->getPlayerShip(), 5);
    EXPECT_EQ(gm->getPlayerColor(), 7);
    EXPECT_EQ(gm->getPlayerStreak(), 2);
    EXPECT_TRUE(gm->getPlayerGlow());
    EXPECT_EQ(gm->getPlayerIconType(), state::IconType::Dart);
    EXPECT_EQ(gm->getIntGameVariable(GV::DeleteFilter), 3);
    EXPECT_TRUE(gm->getGameVariable(GV::VerticalSync));
    EXPECT_TRUE(gm->isIconUnlocked(30, state::IconType::Cube));
    EXPECT_EQ(gm->stringForCustomObject("-1"), "1,1,2,15,3,15");
    EXPECT_TRUE(gm->getPerformanceMode());
    EXPECT_TRUE(gm->getClickedGarage());
    EXPECT_TRUE(gm->getHasRatingPower());
    EXPECT_EQ(gm->getBootups(), bootups + 1);
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat("1"), 1234);
    EXPECT_TRUE(state::GameStatsManager::sharedState()->hasUniqueItem("secret04"));
    EXPECT_EQ(state::AccountStore::sharedState()->getAccountPassword(), "s3cret");
    EXPECT_EQ(state::AccountStore::sharedState()->getAccountID(), 77);
}

// Every flag and number of the game manager's own keys, set away from its
// first-start value, comes back after a restart.
TEST_F(SaveTest, EveryOwnKeySurvivesARestart) {
    using GM = state::GameManager;
    // Pairs each getter with its setter through member pointers, so one loop can write the flags
    // and another can check them. The key takes no part in the calls; it names the failing row in
    // the message.
    const struct {
        const char* key;
        bool (GM::*get)() const;
        void (GM::*set)(bool);
    } flags[] = {
        {"showSongMarkers", &GM::getShowSongMarkers, &GM::setShowSongMarkers},
        {"showBPMMarkers", &GM::getShowBPMMarkers, &GM::setShowBPMMarkers},
        {"recordGameplay", &GM::getRecordGameplay, &GM::setRecordGameplay},
        {"showProgressBar", &GM::getShowProgressBar, &GM::setShowProgressBar},
        {"commentSortRecent", &GM::getCommentSortRecent, &GM::setCommentSortRecent},
        {"performanceMode", &GM::getPerformanceMode, &GM::setPerformanceMode},
        {"clickedGarage", &GM::getClickedGarage, &GM::setClickedGarage},
        {"clickedEditor", &GM::getClickedEditor, &GM::setClickedEditor},
        {"clickedName", &GM::getClickedName, &GM::setClickedName},
        {"clickedPractice", &GM::getClickedPractice, &GM::setClickedPractice},
        {"showedEditorGuide", &GM::getShowedEditorGuide, &GM::setShowedEditorGuide},
        {"showedRateDiffDialog", &GM::getShowedRateDiffDialog, &GM::setShowedRateDiffDialog},
        {"showedRateStarDialog", &GM::getShowedRateStarDialog, &GM::setShowedRateStarDialog},
        {"showedLowDetailDialog", &GM::getShowedLowDetailDialog, &GM::setShowedLowDetailDialog},
        {"hasRatedGame", &GM::getHasRatedGame, &GM::setHasRatedGame},
        {"playerGlow", &GM::getPlayerGlow, &GM::setPlayerGlow},
        {"hasRP", &GM::getHasRatingPower, &GM::setHasRatingPower},
    };
    // The same pairing for whole numbers, with a value to write in each row. The value must differ
    // from the first-start one, or a key that was never saved would pass unnoticed: the second
    // colour starts at 3, for example, and is set to 12.
    const struct {
        const char* key;
        int (GM::*get)() const;
        void (GM::*set)(int);
        int value;
    } numbers[] = {
        {"playerUserID", &GM::getPlayerUserID, &GM::setPlayerUserID, 4321},
        {"resolution", &GM::getResolution, &GM::setResolution, 14},
        {"texQuality", &GM::getTexQuality, &GM::setTexQuality, 2},
        {"playerFrame", &GM::getPlayerFrame, &GM::setPlayerFrame, 31},
        {"playerShip", &GM::getPlayerShip, &GM::setPlayerShip, 14},
        {"playerBall", &GM::getPlayerBall, &GM::setPlayerBall, 7},
        {"playerBird", &GM::getPlayerBird, &GM::setPlayerBird, 3},
        {"playerDart", &GM::getPlayerDart, &GM::setPlayerDart, 5},
        {"playerRobot", &GM::getPlayerRobot, &GM::setPlayerRobot, 2},
        {"playerColor", &GM::getPlayerColor, &GM::setPlayerColor, 9},
        {"playerColor2", &GM::getPlayerColor2, &GM::setPlayerColor2, 12},
        {"playerStreak", &GM::getPlayerStreak, &GM::setPlayerStreak, 4},
    };
    GM* gm = game();
    // Holds the expected flags in table order, because after the restart the starting values can
    // no longer be read.
    std::vector<bool> wanted;
    for (const auto& f : flags) {
        // Each flag is turned to the opposite of its first-start value. The song markers start on,
        // so false is written; if their key were lost, the load would bring back true and the
        // comparison would fail.
        wanted.push_back(!(gm->*f.get)());
        (gm->*f.set)(wanted.back());
    }
    for (const auto& n : numbers) (gm->*n.set)(n.value);
    // These four settings are a text, an enum and two floats, so they do not fit the two tables
    // and are written and checked by hand.
    gm->setPlayerUDID("device-9");
    gm->setPlayerIconType(state::IconType::Robot);
    // Both 0.75 and 120 have an exact binary form, which lets the checks after the restart compare
    // the floats for equality.
    gm->setSFXVolume(0.75f);
    gm->setTimeOffset(120.0f);
    ASSERT_TRUE(gm->save());

    restart();
    gm = game();
    // Walks along with the flags in the same order as the values were stored. The iterator moves
    // once per row, so the loop that writes and the loop that checks must go through the same
    // table.
    auto want = wanted.begin();
    for (const auto& f : flags) EXPECT_EQ((gm->*f.get)(), *want++) << f.key;
    for (const auto& n : numbers) EXPECT_EQ((gm->*n.get)(), n.value) << n.key;
    EXPECT_EQ(gm->getPlayerUDID(), "device-9");
    EXPECT_EQ(gm->getPlayerIconType(), state::IconType::Robot);
    EXPECT_EQ(gm->getSFXVolume(), 0.75f);
    EXPECT_EQ(gm->getTimeOffset(), 120.0f);
}

// The keys the other managers keep in the same file, each written through
// its manager and read back after a restart.
TEST_F(SaveTest, EveryManagersKeysSurviveARestart) {
    // Holds the two halves of each case as functions, since they run on different sides of the
    // restart. Neither half captures anything; both look up their manager when called.
    const struct {
        const char* key;
        std::function<void()> write;
        std::function<bool()> readBack;
    } cases[] = {
        {"reportedAchievements",
         [] {
             // A percentage below 100 is used, so the case covers stored progress and not just the
             // fact that an achievement was earned.
             state::AchievementManager::sharedState()->reportAchievementWithID("zarvix.ach.jump02", 40, true);
         },
         [] {
             return state::AchievementManager::sharedState()->percentForAchievement("zarvix.ach.jump02") ==
                    40;
         }},
        {"GS_value", [] { stats()->setStat("9", 77); }, [] { return stats()->getStat("9") == 77; }},
        {"GS_completed", [] { stats()->markLevelAsCompletedAndClaimed(4242); },
         [] { return stats()->hasCompletedOnlineLevel(4242); }},
        {"GS_3", [] { stats()->storeUserCoin("4242_1"); }, [] { return stats()->hasUserCoin("4242_1"); }},
        {"GS_4", [] { stats()->storePendingUserCoin("4242_2"); },
         [] { return stats()->hasPendingUserCoin("4242_2"); }},
        {"GS_5", [] { stats()->setStarsForMapPack(12, 6); },
         [] { return stats()->starsForMapPack(12) == 6; }},
        {"GLM_01", [] { online()->getMainLevel(3, true)->setAttempts(21); },
         [] { return online()->getMainLevel(3, true)->getAttempts() == 21; }},
        {"GLM_03",
         [] {
             // The record is placed straight into the saved levels under levelKey(5150). The read
             // side uses the plain text "5150", so the case also holds the key to that form.
             auto* level = state::ZVGameLevel::create();
             level->setLevelID(5150);
             level->setLevelType(state::ZVLevelType::Online);
             level->setLevelName("Saved");
             online()->getSavedLevelsDict()->setObject(level, state::OnlineLevelStore::levelKey(5150));
         },
         [] {
             // A missing entry gives null, so the pointer is tested before the name is read; the
             // case then fails with its key instead of crashing.
             auto* level = online()->getSavedLevelsDict()->get<state::ZVGameLevel>("5150");
             return level && level->getLevelName() == "Saved";
         }},
        {"GLM_04", [] { online()->setIntForKey(3, "filterKey"); },
         [] { return online()->getIntForKey("filterKey") == 3; }},
        {"GLM_06",
         [] { online()->getFollowedUsersDict()->setObject(engine::String::create("1"), std::string("88")); },
         [] { return online()->getFollowedUsersDict()->valueForKey("88") == "1"; }},
        {"MDLM_001",
         [] {
             state::SongStore::sharedState()->addSong(
                 state::SongInfoObject::create(777, "Tune", "Someone", 5, 1.5f, "", "", "", 3));
         },
         [] {
             // The same null test as for the level. Two text fields are compared, so a song that
             // came back with its fields swapped would not pass.
             state::SongInfoObject* song = state::SongStore::sharedState()->getSongInfoObject(777);
             return song && song->getSongName() == "Tune" && song->getArtistName() == "Someone";
         }},
        {"MDLM_002", [] { state::SongStore::sharedState()->getSongPriority(); },
         [] { return state::SongStore::sharedState()->getPriorityCounter() >= 1; }},
        {"KBM_001", [] { state::KeybindingsManager::sharedState()->keyToCommandForGroup(5); },
         [] { return state::KeybindingsManager::sharedState()->getKeyToCommandDict()->objectForKey("5"); }},
        {"KBM_002", [] { state::KeybindingsManager::sharedState()->commandToKeyForGroup(2); },
         [] { return state::KeybindingsManager::sharedState()->getCommandToKeyDict()->objectForKey("2"); }},
    };
    // Brings the game up first, so the writes land on state that has already been loaded.
    game();
    // All cases are written before a single save and read after a single restart. They therefore
    // share one file, and a new case must use ids that no other case writes.
    for (const auto& c : cases) c.write();
    ASSERT_TRUE(game()->save());
    restart();
    game();
    for (const auto& c : cases) EXPECT_TRUE(c.readBack()) << c.key;
}

// A manager used before the game manager exists: the load that supplies its
// saved state runs first, so what it is told is not replaced by that load.
TEST_F(SaveTest, ChangesBeforeTheGameLoadsAreKept) {
    // Here the change runs before game() and the check after it. The name goes into the failure
    // message.
    const struct {
        const char* manager;
        std::function<void()> change;
        std::function<bool()> kept;
    } cases[] = {
        {"statistics",
         [] {
             // Ten separate steps instead of one set value: each has to build on the one before,
             // so a load that replaced the statistics in between would leave fewer than 10.
             for (int i = 0; i < 10; ++i) stats()->incrementStat("12");
         },
         [] { return stats()->getStat("12") == 10; }},
        {"achievements",
         [] {
             state::AchievementManager::sharedState()->reportAchievementWithID("zarvix.ach.jump03", 30, true);
         },
         [] {
             return state::AchievementManager::sharedState()->percentForAchievement("zarvix.ach.jump03") ==
                    30;
         }},
        {"key bindings", [] { state::KeybindingsManager::sharedState()->keyToCommandForGroup(4); },
         [] {
             // The dictionary itself may be null, so it is tested before the group is looked up.
             engine::Dictionary* groups = state::KeybindingsManager::sharedState()->getKeyToCommandDict();
             return groups && groups->objectForKey("4");
         }},
        {"online levels", [] { online()->setIntForKey(5, "filterKey"); },
         [] { return online()->getIntForKey("filterKey") == 5; }},
        {"songs",
         [] {
             state::SongStore::sharedState()->addSong(
                 state::SongInfoObject::create(778, "Tune", "", 0, 0.0f, "", "", "", 1));
         },
         [] { return state::SongStore::sharedState()->getSongInfoObject(778) != nullptr; }},
        {"account", [] { state::AccountStore::sharedState()->linkAccount("ada", "pw", 9); },
         [] { return state::AccountStore::sharedState()->getAccountID() == 9; }},
    };
    // Runs each case twice, since a load with a file to read and a first start that fills in
    // defaults could each replace the early change.
    for (bool withSave : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(withSave ? "over a saved game" : "on a first start");
            // Without a restart per case, the game and the managers would already be up from the
            // case before, and the early change would not be early any more.
            restart();
            if (withSave) {
                // Puts a known 50 into the file and then restarts, so that the number can return
                // by way of the load alone.
                stats()->setStat("6", 50);
                ASSERT_TRUE(game()->save());
                restart();
            }
            // The order is the point of the test: the manager is used first, and the game manager
            // is asked for afterwards.
            c.change();
            game();
            EXPECT_TRUE(c.kept()) << c.manager;
            // Checks the other direction: the early change must not keep the saved state from
            // being loaded. Over a saved game the 50 returns; on a first start there is nothing to
            // bring back and the value is 0.
            EXPECT_EQ(stats()->getStat("6"), withSave ? 50 : 0) << c.manager;
        }
    }
}

TEST_F(SaveTest, PasswordIsSealedAndAKeyFileOfItsOwnHoldsTheKey) {
    state::GameManager* gm = game();
    state::AccountStore::sharedState()->linkAccount("ada", "s3cret", 77);
    // The whole save is taken as text and searched for the password, so it would be found under
    // any key it was written to in plain form.
    const std::string text = gm->getSaveString();
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(file("account.key").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission bits; 0600 lets the owner read
    // and write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A value that does not open (another key, a plain old value) is no password.
    platform::DS_Dictionary doc;
    doc.setStringForKey("ZVA_001", "ada");
    doc.setStringForKey("ZVA_002", "plaintext");
    state::AccountStore::sharedState()->dataLoaded(doc);
    EXPECT_EQ(state::AccountStore::sharedState()->getAccountPassword(), "");
}

// A hand-built save of an older version.
std::string oldSave(int version, const std::string& extra) {
    // The fixed values are chosen to be told apart from what the load makes of them: a background
    // volume of 0.25 against the reset value of 1, and 4 starts, which become 5 after one load.
    // The version is written as binaryVersion, and the callers pass further keys as ready-made XML
    // in extra.
    return fmt::format(
        "<?xml version=\"1.0\"?><plist version=\"1.0\" zvver=\"2.0\"><dict>"
        "<k>valueKeeper</k><d><k>gv_0049</k><s>3</s></d><k>playerName</k><s>Old</s>"
        "<k>playerStreak</k><i>{}</i><k>bootups</k><i>4</i><k>bgVolume</k><r>0.25</r>"
        "<k>binaryVersion</k><i>{}</i>{}</dict></plist>",
        extra.find("STREAK1") != std::string::npos ? 1 : 2, version,
        extra.find("STREAK1") != std::string::npos ? "" : extra);
}

// A save version with the state expected after loading it. With volumesReset the background volume
// must be 1, and without it the stored 0.25 must remain; the other flags are the expected values
// themselves.
struct LadderCase {
    int version;
    bool volumesReset, retryOn, autoSignIn, glow, playtestMusic;
};

TEST_F(SaveTest, OlderSavesClimbTheLadder) {
    // The older the save, the more changes apply to it, and they add up. Version 29 keeps its
    // values, 27 gains the glow, 22 also gets the volume reset, auto retry and auto sign-in, and
    // 11 gets playtest music on top. A new row must include the effects of the rows above it.
    const LadderCase cases[] = {
        {29, false, false, false, false, false},
        {27, false, false, false, true, false},
        {22, true, true, true, true, false},
        {11, true, true, true, true, true},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.version);
        // Every load is a first load of a fresh run.
        restart();
        platform::DS_Dictionary doc;
        // The text is parsed and then written as a compressed file, so the game manager reads it
        // by its normal way of loading. The file has to be in place before game() is called, as
        // that call does the load.
        ASSERT_TRUE(doc.loadRootSubDictFromString(oldSave(c.version, "<k>gameCenterEnabled</k><t/>")));
        ASSERT_TRUE(doc.saveRootSubDictToCompressedFile("QXGameManager.dat"));
        state::GameManager* gm = game();
        EXPECT_EQ(gm->getBGVolume(), c.volumesReset ? 1.0f : 0.25f);
        EXPECT_EQ(gm->getGameVariable(GV::AutoRetry), c.retryOn);
        // All four saves carry gameCenterEnabled as true, yet auto sign-in comes out on for
        // versions 22 and 11 only.
        EXPECT_EQ(gm->getGameVariable(GV::AutoSignIn), c.autoSignIn);
        EXPECT_EQ(gm->getPlayerGlow(), c.glow);
        EXPECT_EQ(gm->getGameVariable(GV::PlaytestMusic), c.playtestMusic);
        EXPECT_EQ(gm->getIntGameVariable(GV::PaletteButtonsPerRow), 6);
        // One load adds one start to the stored 4, whatever the version of the save.
        EXPECT_EQ(gm->getBootups(), 5);
        EXPECT_FALSE(gm->getFirstSetup());
    }
}

TEST_F(SaveTest, ASecondLoadInTheRunKeepsTheDeviceSettings) {
    state::GameManager* gm = game();
    // Differs from the 0.25 in the text loaded below, so the check shows whether the running value
    // or the loaded one was kept.
    gm->setBGVolume(0.5f);
    gm->setPerformanceMode(true);
    gm->setIntGameVariable(GV::DeleteFilter, 2);
    // The game has already loaded once in this run, which is what makes this load a second one.
    // The player's name is still taken from the text, so the load is not skipped as a whole.
    ASSERT_TRUE(gm->loadFromString(oldSave(29, "<k>performanceMode</k><t/>")));
    EXPECT_EQ(gm->getBGVolume(), 0.5f);
    EXPECT_EQ(gm->getIntGameVariable(GV::DeleteFilter), 2);  // the running value keeper stays
    EXPECT_EQ(gm->getPlayerName(), "Old");
}

TEST_F(SaveTest, AResetKeepsGameVariablesAndTheDeviceID) {
    state::GameManager* gm = game();
    gm->setPlayerUDID("device-1");
    gm->setIntGameVariable(GV::DeleteFilter, 2);
    gm->setGameVariable(GV::VerticalSync, true);
    // A first start sets this flag to true, so it is cleared here to show that the reset does not
    // turn it on again.
    gm->setFirstSetup(false);
    // Has to be set before firstLoad runs, since it marks the call as a reset and not as a real
    // first start.
    gm->setIsResetting(true);
    gm->firstLoad();
    EXPECT_EQ(gm->getIntGameVariable(GV::DeleteFilter), 2);
    EXPECT_TRUE(gm->getGameVariable(GV::VerticalSync));
    EXPECT_EQ(gm->getPlayerUDID(), "device-1");
    EXPECT_FALSE(gm->getFirstSetup());
}

}  // namespace
}  // namespace statetest
