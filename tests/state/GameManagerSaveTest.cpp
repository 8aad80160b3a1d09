#include <fmt/format.h>

#include <sys/stat.h>

#include "StateFixture.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/AccountStore.h"
#include "state/stats/GameStatsManager.h"

namespace statetest {
namespace {

namespace GV = state::GameVariable;
using SaveTest = StateFixture;

TEST_F(SaveTest, FirstStartWritesBothFilesWithDefaults) {
    state::GameManager* gm = game();
    EXPECT_EQ(gm->getPlayerName(), "Player");
    EXPECT_TRUE(gm->getFirstSetup());
    EXPECT_TRUE(gm->getShowSongMarkers());
    EXPECT_EQ(gm->getResolution(), -1);
    EXPECT_TRUE(gm->getTestSmoothFix());
    for (auto key :
         {GV::PlaytestMusic, GV::PlaytestFollowsPlayer, GV::AutoRetry, GV::AutoCheckpoints, GV::SmoothFix,
          GV::EditorGrid, GV::TriggerLines, GV::TouchBoxes, GV::HideUiInPlaytest, GV::EditorColors})
        EXPECT_TRUE(gm->getGameVariable(key)) << key;
    EXPECT_FALSE(gm->getGameVariable(GV::VerticalSync));
    EXPECT_EQ(gm->getIntGameVariable(GV::PaletteButtonsPerRow), 6);
    EXPECT_EQ(gm->getIntGameVariable(GV::PaletteRows), 2);
    EXPECT_EQ(gm->getPlayerColor2(), 3);
    EXPECT_EQ(gm->getPlayerShip(), 1);

    ASSERT_TRUE(gm->save());
    ASSERT_TRUE(state::LocalLevelManager::sharedState()->save());
    EXPECT_TRUE(platform::FileOperation::fileExists(file("QXGameManager.dat")));
    EXPECT_TRUE(platform::FileOperation::fileExists(file("QXLocalLevels.dat")));
}

TEST_F(SaveTest, WholeStateSurvivesARestart) {
    state::GameManager* gm = game();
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
    gm->addNewCustomObject("1,1,2,15,3,15");
    gm->setPerformanceMode(true);
    gm->setClickedGarage(true);
    gm->setHasRatingPower(true);
    state::GameStatsManager::sharedState()->setStat("1", 1234);
    state::GameStatsManager::sharedState()->storeUniqueItem("secret04");
    state::AccountStore::sharedState()->linkAccount("ada", "s3cret", 77);
    ASSERT_TRUE(gm->save());
    const int bootups = gm->getBootups();

    restart();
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

TEST_F(SaveTest, PasswordIsSealedAndAKeyFileOfItsOwnHoldsTheKey) {
    state::GameManager* gm = game();
    state::AccountStore::sharedState()->linkAccount("ada", "s3cret", 77);
    const std::string text = gm->getSaveString();
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(file("account.key").c_str(), &info), 0);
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
    return fmt::format(
        "<?xml version=\"1.0\"?><plist version=\"1.0\" zvver=\"2.0\"><dict>"
        "<k>valueKeeper</k><d><k>gv_0049</k><s>3</s></d><k>playerName</k><s>Old</s>"
        "<k>playerStreak</k><i>{}</i><k>bootups</k><i>4</i><k>bgVolume</k><r>0.25</r>"
        "<k>binaryVersion</k><i>{}</i>{}</dict></plist>",
        extra.find("STREAK1") != std::string::npos ? 1 : 2, version,
        extra.find("STREAK1") != std::string::npos ? "" : extra);
}

struct LadderCase {
    int version;
    bool volumesReset, retryOn, autoSignIn, glow, playtestMusic;
};

TEST_F(SaveTest, OlderSavesClimbTheLadder) {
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
        ASSERT_TRUE(doc.loadRootSubDictFromString(oldSave(c.version, "<k>gameCenterEnabled</k><t/>")));
        ASSERT_TRUE(doc.saveRootSubDictToCompressedFile("QXGameManager.dat"));
        state::GameManager* gm = game();
        EXPECT_EQ(gm->getBGVolume(), c.volumesReset ? 1.0f : 0.25f);
        EXPECT_EQ(gm->getGameVariable(GV::AutoRetry), c.retryOn);
        EXPECT_EQ(gm->getGameVariable(GV::AutoSignIn), c.autoSignIn);
        EXPECT_EQ(gm->getPlayerGlow(), c.glow);
        EXPECT_EQ(gm->getGameVariable(GV::PlaytestMusic), c.playtestMusic);
        EXPECT_EQ(gm->getIntGameVariable(GV::PaletteButtonsPerRow), 6);
        EXPECT_EQ(gm->getBootups(), 5);
        EXPECT_FALSE(gm->getFirstSetup());
    }
}

TEST_F(SaveTest, ASecondLoadInTheRunKeepsTheDeviceSettings) {
    state::GameManager* gm = game();
    gm->setBGVolume(0.5f);
    gm->setPerformanceMode(true);
    gm->setIntGameVariable(GV::DeleteFilter, 2);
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
    gm->setFirstSetup(false);
    gm->setIsResetting(true);
    gm->firstLoad();
    EXPECT_EQ(gm->getIntGameVariable(GV::DeleteFilter), 2);
    EXPECT_TRUE(gm->getGameVariable(GV::VerticalSync));
    EXPECT_EQ(gm->getPlayerUDID(), "device-1");
    EXPECT_FALSE(gm->getFirstSetup());
}

}  // namespace
}  // namespace statetest
