// Playing small levels: loading, the frame's sub-steps, death and restart,
// completion, practice checkpoints, start positions, pausing, the song's time
// and the same run from the same input.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "PlayFixture.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/icons/SimplePlayer.h"
#include "gameplay/overlays/EndLevelLayer.h"
#include "gameplay/overlays/PlayLayerOverlays.h"
#include "objects/kinds/EndPortalObject.h"
#include "state/levels/LevelTools.h"
#include "ui/effects/CircleWave.h"

namespace playtest {
namespace {

using gameplay::SubSteps;

// Plays small levels frame by frame through the real play layer and checks what the player, the
// layer, the level record and the music log hold afterwards. A test builds its level text with
// level(), then either calls play() to start at once, or load() when something has to be set
// before the start. From there frames() and runTo() drive actions and layer together, so nothing
// moves between calls. Loops that wait for a death or for the end are bounded by a frame count,
// and a following check tells whether the awaited state came. This level, one spike at x 600,
// serves the tests that need a death or a jump.
const std::string kSpikeAt600 = level({"1,8,2,600,3,15"});

// The step is a quarter of a 1/60 s frame at most, and a short frame is still cut into four. Count
// times frames therefore equals dt * 60: 1/30 s gives 8 * 0.25 = 2, and 1/240 s gives 4 * 1/16 =
// 0.25.
TEST(SubStepsTest, FourOrMoreQuarterFrames) {
    struct Case {
        float dt;
        int count;
        float frames;
    };
    const Case cases[] = {{1.0f / 60, 4, 0.25f}, {1.0f / 30, 8, 0.25f}, {1.0f / 240, 4, 1.0f / 16}};
    for (const Case& c : cases) {
        SubSteps s = SubSteps::forFrame(c.dt);
        EXPECT_EQ(s.count, c.count) << c.dt;
        EXPECT_FLOAT_EQ(s.frames, c.frames) << c.dt;
    }
}

TEST_F(PlayTest, EmptyLevelStillEndsInAPortal) {
    for (const std::string& text : {std::string(), std::string(" "), level({"1,1,2,100,3,105"})}) {
        load(text);
        ASSERT_NE(layer->endPortal(), nullptr);
        // The cast matters as much as the pointer: a plain object in the portal's place would pass
        // the check above, yet could not end the level.
        auto* portal = dynamic_cast<objects::EndPortalObject*>(layer->endPortal()->object());
        ASSERT_NE(portal, nullptr) << "the end portal shows its light and ends the level itself";
        EXPECT_EQ(portal->getGradientBar()->getParent(), layer->getBatchNodeAdd());
        // Screen right (480) + 300: a level shorter than that is lengthened.
        EXPECT_FLOAT_EQ(layer->getLevelLength(), 780) << text;
    }
    // Past the minimum the last object decides: 1000 + 340 = 1340. By the same sum the block at
    // 100 gives only 440, which is why that level gets 780.
    load(level({"1,1,2,1000,3,105"}));
    EXPECT_FLOAT_EQ(layer->getLevelLength(), 1340);
}

TEST_F(PlayTest, SetUpShowsTheFirstAttemptAndTheHudAndWaitsWithTheIconsHidden) {
    // Only loaded, without startGame(), so that the layer's own wait before the start can be
    // observed.
    load(kSpikeAt600);
    ASSERT_NE(layer->attemptLabel(), nullptr);
    EXPECT_EQ(layer->attemptLabel()->getString(), "Attempt 1");
    EXPECT_TRUE(layer->attemptLabel()->isVisible());
    EXPECT_EQ(layer->attemptLabel()->getParent(), layer->getGameLayer());
    EXPECT_EQ(layer->getChildByTag(gameplay::kHudTag), static_cast<engine::Node*>(layer->getUILayer()));
    EXPECT_FALSE(layer->pictures().of(1)->isVisible()) << "the icon waits for the start";
    EXPECT_EQ(music.plays, 1) << "the song is loaded, paused, at set-up";
    // The wait lasts about a second. The checks sit at 59 and 61 frames and leave out the 60th,
    // where summed steps of 1/60 may round to either side.
    frames(59);
    EXPECT_FALSE(layer->getStarted());
    frames(2);
    EXPECT_TRUE(layer->getStarted());
    EXPECT_TRUE(layer->pictures().of(1)->isVisible());

    // An official level whose data has the wrong length says so and leaves.
    static const unsigned kLengths[] = {7};
    // The table is shared by the whole process. It has to be in place before create(), which does
    // the length check, and is taken out right after so that later tests load without it.
    state::LevelTools::setOfficialLevelLengths(kLengths, 1);
    levelRecord = state::ZVGameLevel::create();
    levelRecord->setLevelType(state::ZVLevelType::Official);
    levelRecord->setLevelID(1);
    levelRecord->setLevelString(platform::compressString(kSpikeAt600, false, 0));
    layer = gameplay::PlayLayer::create(levelRecord.get());
    state::LevelTools::setOfficialLevelLengths(nullptr, 0);
    bool failed = false;
    for (engine::Node* child : layer->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child))
            failed |= label->getString() == "Load Failed!";
    EXPECT_TRUE(failed);
    EXPECT_EQ(layer->allObjects().size(), 1u) << "only the end portal";
}

TEST_F(PlayTest, LoadingKeepsThreeUserCoinsNumberedLeftToRightAndTheRightmostStart) {
    // The coins stand out of order on purpose. The first three in the text are kept and the fourth
    // is dropped, although it is the leftmost at x 50.
    load(level({"1,1329,2,400,3,200", "1,1329,2,100,3,200", "1,1329,2,300,3,200", "1,1329,2,50,3,200",
                "1,142,2,250,3,200", "1,31,2,600,3,45", "1,31,2,900,3,75"}));
    std::vector<std::pair<float, int>> coins;
    bool secret = false;
    for (const auto& e : layer->allObjects()) {
        if (e->type() == objects::GameObjectType::UserCoin)
            coins.emplace_back(e->object()->getStartPos().x, e->object()->getUniqueID());
        secret |= e->type() == objects::GameObjectType::SecretCoin;
    }
    // Objects come in the order of the text, while the numbers follow x: 100 gets 1, 300 gets 2
    // and 400 gets 3.
    EXPECT_EQ(coins, (std::vector<std::pair<float, int>>{{400, 3}, {100, 1}, {300, 2}}));
    EXPECT_FALSE(secret) << "a secret coin belongs to official levels only";
    EXPECT_TRUE(layer->getTestMode());
    // Heights in a level string lie 90 below those in the layer, so the start written at y 75 is
    // found at 75 + 90 = 165.
    EXPECT_EQ(layer->getStartPos(), engine::Vec2(900, 165));
}

TEST_F(PlayTest, ACubeRunsIntoASpikeAndTheLevelRestarts) {
    play(kSpikeAt600);
    ASSERT_TRUE(runTo(560, 200));
    for (int i = 0; i < 120 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    EXPECT_LT(x(), 600);
    // The saved percentage is cut off, not rounded: 61.9 is stored as 61. The cube stands still
    // after its death, so x() still gives the place where it died.
    EXPECT_EQ(levelRecord->getNormalPercent(), static_cast<int>(x() / layer->getLevelLength() * 100));
    // The automatic retry restarts after a second, 1.4 s after a new best.
    frames(83);
    // A new level record begins at 0 percent, so this death is a new best and takes the longer
    // wait. 1.4 s are 84 frames; after 83 the restart must still be pending.
    EXPECT_TRUE(layer->getResetTriggered());
    untilRestarted();
    EXPECT_EQ(layer->getAttempts(), 2);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(music.stops, 1);
}

// The labels the play layer itself shows, by their text.
bool showsText(engine::Node* node, const std::string& text) {
    // Goes depth first through all descendants, since a text may sit inside a nested node. The
    // node's own text is not compared, and a hidden label counts as found.
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && label->getString() == text)
            return true;
        if (showsText(child, text)) return true;
    }
    return false;
}

TEST_F(PlayTest, ADeathShowsANewBestAndTheFirstLevelHintsAtJumpingOnALaterAttempt) {
    load(kSpikeAt600);
    // The jump hint belongs to level 1, and an own level made by the fixture has no such ID, so it
    // is set before the run begins.
    levelRecord->setLevelID(1);
    layer->startGame();
    for (int i = 0; i < 300 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    const std::string best = std::to_string(layer->getLastRunPercent()) + "%";
    EXPECT_TRUE(showsText(layer.get(), best)) << "a new best shows its percentage";
    EXPECT_FALSE(showsText(layer.get(), "Tap to jump over the spikes")) << "not on the first attempt";
    untilRestarted();
    // No second startGame() is needed: after a restart the player runs on by itself, into the same
    // spike.
    for (int i = 0; i < 300 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    EXPECT_TRUE(showsText(layer.get(), "Tap to jump over the spikes"));
    untilRestarted();
    EXPECT_EQ(layer->attemptLabel()->getString(), "Attempt 3");
}

TEST_F(PlayTest, TheEndFliesThePlayerIntoThePortalThenCompletes) {
    play(level({}));
    // The portal's place is read before the run, as the flight's end is measured from it.
    const float target = layer->endPortal()->object()->getStartPos().x;
    for (int i = 0; i < 400 && !layer->getEndTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getEndTriggered());
    EXPECT_FALSE(layer->getLevelCompleted()) << "first the flight";
    EXPECT_TRUE(layer->getPlayer()->motion().isLocked);
    // Brackets the length of the flight: 30 frames after the end is triggered it still runs, and
    // after 61 it is over.
    frames(30);
    EXPECT_FALSE(layer->getLevelCompleted());
    frames(31);
    EXPECT_TRUE(layer->getLevelCompleted());
    // The flight ends at a fixed place, 50 past the portal's x, wherever the player was when it
    // began. With the portal at 780 that is 830.
    EXPECT_FLOAT_EQ(x(), target + 50) << "it ends inside the portal";
    EXPECT_EQ(layer->getPlayer()->motion().isLocked, true);
}

TEST_F(PlayTest, PauseRestartFullResetAndNoPauseOnceTheEndIsReached) {
    play(level({}));
    frames(30);
    layer->pauseGame(false);
    ASSERT_TRUE(layer->isPaused());
    const float before = x();
    // The fixture calls the layer's update directly, so a pause has to hold inside the layer;
    // stopping the director's scheduling would not be enough here.
    frames(10);
    EXPECT_FLOAT_EQ(x(), before) << "nothing moves while paused";
    // A restart from the pause counts as a further attempt, unlike the full reset below, which
    // sets the count back to 1.
    layer->resumeAndRestart();
    EXPECT_FALSE(layer->isPaused());
    EXPECT_EQ(layer->getAttempts(), 2);
    EXPECT_FLOAT_EQ(x(), 0);

    frames(30);
    layer->fullReset();
    EXPECT_EQ(layer->getAttempts(), 1) << "the replay counts afresh";
    EXPECT_EQ(layer->getClkTimer(), 0);
    EXPECT_EQ(layer->attemptLabel()->getString(), "Attempt 1");

    for (int i = 0; i < 400 && !layer->getEndTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getEndTriggered());
    layer->pauseGame(false);
    EXPECT_FALSE(layer->isPaused()) << "the end cannot be paused";
}

// The end panel's replay restarts the real play layer (the panels' host)
// once the panel has gone.
TEST_F(PlayTest, TheEndPanelsReplayStartsTheLevelAgain) {
    // The fixture's set-up installs no overlays, and without them no end panel would appear.
    gameplay::installPlayOverlays();
    play(level({}));
    gameplay::EndLevelLayer* end = nullptr;
    for (int i = 0; i < 600 && !end; ++i) {
        frames(1);
        for (const auto& child : layer->getChildren())
            if (auto* panel = dynamic_cast<gameplay::EndLevelLayer*>(child.get())) end = panel;
    }
    ASSERT_NE(end, nullptr) << "the end panel drops in";
    ASSERT_TRUE(layer->getLevelCompleted());
    // Gives the panel half a second to settle before its button is used.
    frames(30);
    end->onReplay();
    // The replay waits for the panel to leave, so the restart comes some frames after the call.
    // The panel pointer is not used again from here on.
    frames(40);
    EXPECT_FALSE(layer->getLevelCompleted());
    EXPECT_EQ(layer->getAttempts(), 1) << "the replay counts afresh";
    EXPECT_LT(x(), 100) << "the player runs from the start again";
    // The fixture's TearDown does not touch the overlays, so the test takes them out itself.
    gameplay::PlayOverlays::install(nullptr);
}

// A second start while the first level's fade runs makes a play layer that
// is never shown: when it goes, the game still knows the one that plays, so
// its pause button and back key still pause it.
TEST_F(PlayTest, ALayerDroppedBeforeItWasShownLeavesThePlayingOneKnown) {
    play(level({}));
    ASSERT_EQ(gm()->getPlayLayer(), layer.get());
    engine::Ref<gameplay::PlayLayer> dropped = gameplay::PlayLayer::create(ownLevel(level({})));
    // Creating a layer already makes it the one the game manager knows, before it is ever shown.
    EXPECT_EQ(gm()->getPlayLayer(), dropped.get());
    dropped.reset();
    // Resetting the reference may leave the release pool holding the layer; the drain makes sure
    // it is really gone before the manager is asked.
    engine::ReleasePool::get().drain();
    EXPECT_EQ(gm()->getPlayLayer(), layer.get());
    layer->pauseGame(false);
    EXPECT_TRUE(layer->isPaused());
}

TEST_F(PlayTest, PracticeShowsTheCheckpointButtonsAndLeavingDualModeLeavesAnIconBehind) {
    // The first portal switches dual mode on at x 200 and the second switches it off at 400; the
    // checks at 300 and 420 fall just behind each.
    play(level({"1,286,2,200,3,15", "1,287,2,400,3,15"}));
    EXPECT_FALSE(layer->getUILayer()->getCheckpointMenu()->isVisible());
    layer->togglePracticeMode(true);
    EXPECT_TRUE(layer->getUILayer()->getCheckpointMenu()->isVisible());
    // Counts direct children of the play layer only, so the icons of the players in the game layer
    // do not disturb the number.
    auto exitIcons = [&] {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += dynamic_cast<gameplay::SimplePlayer*>(child) != nullptr;
        return n;
    };
    ASSERT_TRUE(runTo(300, 200));
    EXPECT_TRUE(layer->getDualMode());
    EXPECT_EQ(exitIcons(), 0);
    ASSERT_TRUE(runTo(420, 200));
    EXPECT_FALSE(layer->getDualMode());
    EXPECT_EQ(exitIcons(), 1) << "the partner leaves as an icon";
    layer->togglePracticeMode(false);
    EXPECT_FALSE(layer->getUILayer()->getCheckpointMenu()->isVisible());
}

TEST_F(PlayTest, WithoutARetryOverlayADeathStillRestarts) {
    // With the automatic retry off and no overlay installed, nobody is there to ask for a retry,
    // so the layer must restart by itself. The next test's set-up switches the setting on again.
    gm()->setGameVariable(state::GameVariable::AutoRetry, false);
    play(kSpikeAt600);
    for (int i = 0; i < 400 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    // Shorter than the automatic retry's wait of a second or more, so a restart within 40 frames
    // shows that the other path was taken.
    frames(40);
    EXPECT_FALSE(layer->getResetTriggered());
    EXPECT_EQ(layer->getAttempts(), 2);
}

TEST_F(PlayTest, ATeleportLiftsTheCubeToItsExitAndTheCubeLivesOn) {
    // An entry on the ground whose exit stands three rows higher.
    play(level({"1,747,2,300,3,45,54,90"}));
    ASSERT_TRUE(runTo(320, 200));
    // The entry's 45 is 135 in the layer, and an offset of 90 puts the exit at 225. A cube on the
    // ground has y 105, so a height above 180 comes from the lift.
    EXPECT_GT(y(), 180);
    ASSERT_TRUE(runTo(500, 200));
    EXPECT_FALSE(layer->getResetTriggered()) << "the exit is no block to die inside";
}

TEST_F(PlayTest, ATeleportFarBeyondTheLevelLiftsTheCubeOnlyAsHighAsTheEditorCouldPlaceItsExit) {
    for (const char* offset : {"1e30", "nan"}) {
        play(level({fmt::format("1,747,2,300,3,45,54,{}", offset)}));
        ASSERT_TRUE(runTo(320, 200)) << offset;
        // The bound is the entry's height, 45 + 90 = 135, plus the largest offset, 1980. A y that
        // is not a number fails as well, because every comparison with it is false.
        EXPECT_LE(y(), 135 + 1980) << offset;
        ASSERT_TRUE(runTo(500, 200)) << offset;
        EXPECT_FALSE(layer->getResetTriggered()) << offset;
    }
}

// A z order beyond what the group dialog sets is read as its nearest end: a
// portal's back half is still drawn behind its front (at the lowest int the
// back's place below the portal wrapped round to the top).
TEST_F(PlayTest, APortalWithAnOutOfRangeZOrderKeepsItsBackBehindIt) {
    constexpr int kPortalBack = 38;  // the half the player passes in front of
    for (const char* z : {"-40", "-2147483648", "2147483647"}) {
        play(level({fmt::format("1,12,2,300,3,45,25,{}", z)}));
        ASSERT_TRUE(runTo(100, 200)) << z;
        const engine::Node *portal = nullptr, *back = nullptr;
        for (const auto& entry : layer->allObjects())
            if (const int key = entry->object()->getObjectKey(); key == 12 || key == kPortalBack)
                (key == 12 ? portal : back) = entry->object();
        ASSERT_TRUE(portal && back) << z;
        // Z orders only rank nodes under the same parent, so the comparison below would mean
        // nothing without this.
        ASSERT_EQ(portal->getParent(), back->getParent()) << z;
        EXPECT_LT(back->getZOrder(), portal->getZOrder()) << z;
        EXPECT_GE(portal->getZOrder(), -100) << z;
        EXPECT_LE(portal->getZOrder(), 100) << z;
    }
}

// A shared text in a letter the level's font lacks: the other letters show,
// and the gap is noted with the font and the letter.
TEST_F(PlayTest, ATextsLetterTheFontLacksIsAMissingResource) {
    play(level({"1,914,2,150,3,45,31,QcOpQg=="}, "kA2,0,kA18,2"));  // "AéB"
    frames(2);
    // The set-up clears this list, so a name found here was noted during this test.
    const auto missing = engine::MissingResources::names();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "glyph:zvFont02.fnt U+00E9"), missing.end());
    // Starts at -1 so that a text object that was never found differs from one without letters.
    int letters = -1;
    for (const auto& entry : layer->allObjects())
        if (entry->object()->getObjectKey() == 914)
            letters = static_cast<int>(entry->object()->getChildrenCount());
    EXPECT_EQ(letters, 2);
}

TEST_F(PlayTest, ACubeJumpsTheSpikeAndReachesTheEnd) {
    play(kSpikeAt600);
    ASSERT_TRUE(runTo(540, 200));
    // Pressed for a single frame, 60 units before the spike: early enough to leave the ground and
    // late enough to land behind it.
    tap();
    ASSERT_TRUE(runTo(700, 200));
    EXPECT_FALSE(layer->getResetTriggered());
    EXPECT_GT(layer->getJumps(), 0);
    for (int i = 0; i < 300 && !layer->getLevelCompleted(); ++i) frames(1);
    EXPECT_TRUE(layer->getLevelCompleted());
    EXPECT_EQ(levelRecord->getNormalPercent(), 100);
    EXPECT_FALSE(levelRecord->getAutoLevel()) << "a completion with a jump is no auto level";
    EXPECT_EQ(levelRecord->getCapacityString().size() > 0, true);
    EXPECT_TRUE(levelRecord->getIsVerified()) << "a level without coins is verified on completion";
    EXPECT_FALSE(levelRecord->getRecordString().empty());
    // The record is stored compressed, so it is unpacked before its ending can be compared.
    std::string record = platform::decompressString(levelRecord->getRecordString(), false, 0);
    EXPECT_EQ(record.substr(record.size() - 3), ";0;") << record;
}

TEST_F(PlayTest, PracticeCheckpointBringsThePlayerBack) {
    play(kSpikeAt600);
    layer->togglePracticeMode(true);
    ASSERT_TRUE(runTo(300, 200));
    layer->markCheckpoint();
    // Taken in the same frame as the checkpoint, so the return can be compared exactly, without a
    // margin for movement.
    const float checkpointX = x();
    ASSERT_EQ(layer->checkpointCount(), 1u);
    for (int i = 0; i < 200 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    EXPECT_EQ(levelRecord->getNormalPercent(), 0) << "practice saves the practice percentage";
    untilRestarted();
    EXPECT_FLOAT_EQ(x(), checkpointX);
    // Leaving practice drops the checkpoints and starts over.
    layer->togglePracticeMode(false);
    // Leaving practice acts at once: no frame runs between the switch and these checks.
    EXPECT_EQ(layer->checkpointCount(), 0u);
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(PlayTest, TheSongJoinsAtThePlayersTimeAfterAStartPositionARestartAndAPause) {
    const std::string text = level({"1,31,2,900,3,15", "1,8,2,1400,3,15"}, "kA2,0,kA13,0.5");
    play(text);
    // Started at the start position: the song at the time of x 900 plus the offset.
    ASSERT_FALSE(music.times.empty());
    // Called with no speed changes, since the level has none. The song's own offset, 0.5 s from
    // the header, is added on top of this time.
    const float at900 = state::LevelTools::timeForXPos(900, nullptr, 0);
    EXPECT_NEAR(music.times.back(), at900 + 0.5f, 1e-4);

    ASSERT_TRUE(runTo(1100, 200));
    layer->pauseGame(false);
    EXPECT_TRUE(layer->isPaused());
    const float pausedX = x();
    frames(30);
    EXPECT_FLOAT_EQ(x(), pausedX) << "a paused level does not move";
    layer->resume();
    // The recorder has no running clock and its getTime() only repeats the last time set, so the
    // right value here must be worked out from the player's x.
    EXPECT_NEAR(music.times.back(), layer->timeForXPos(pausedX) + 0.5f, 1e-4);

    for (int i = 0; i < 300 && !layer->getResetTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getResetTriggered());
    untilRestarted();
    EXPECT_FLOAT_EQ(x(), 900);
    EXPECT_NEAR(music.times.back(), at900 + 0.5f, 1e-4);
}

TEST_F(PlayTest, ARestartShowsNoPortalOrSizeEffects) {
    // A mini wave level: every restart switches the vehicle and the size on again.
    play(level({}, "kA2,4,kA3,1"));
    frames(5);
    auto circles = [this] {
        int n = 0;
        for (const engine::Ref<engine::Node>& child : layer->getGameLayer()->getChildren())
            n += dynamic_cast<ui::CircleWave*>(child.get()) != nullptr;
        return n;
    };
    const int before = circles();
    // Called directly and checked without a frame in between, so a circle the restart made could
    // not have faded before it is counted.
    layer->resetLevel();
    EXPECT_EQ(circles(), before);
    gameplay::PlayerVisuals* one = layer->pictures().of(1);
    ASSERT_TRUE(one);
    EXPECT_TRUE(layer->getPlayer()->motion().dartMode);
    EXPECT_FLOAT_EQ(one->getScaleX(), 0.6f);  // at once, not growing
    // A size change shown as growth would run as an action under this tag; finding none means the
    // mini scale of 0.6 was set outright.
    EXPECT_FALSE(one->getActionByTag(gameplay::PlayerVisuals::kScaleTag));
}

TEST_F(PlayTest, PlayerTwoJoinsAtADualPortalWithoutTheRestartBlink) {
    play(level({"1,286,2,200,3,15"}));
    ASSERT_TRUE(runTo(260));
    ASSERT_TRUE(layer->getPlayer2()->motion().dualMode);
    EXPECT_FALSE(layer->getPlayer2()->motion().disableEffects);
    gameplay::PlayerVisuals* two = layer->pictures().of(2);
    ASSERT_TRUE(two);
    // No blink and no reset circles: nothing runs on its pictures (its turns are its motion's).
    EXPECT_EQ(two->numberOfRunningActions(), 0u);
}

TEST_F(PlayTest, TheSameInputGivesTheSameRun) {
    const std::string text =
        level({"1,1,2,450,3,15", "1,8,2,700,3,15", "1,36,2,900,3,75", "1,1,2,1100,3,45"});
    auto run = [&] {
        play(text);
        std::vector<std::pair<float, float>> trace;
        for (int f = 0; f < 400; ++f) {
            // Presses at frames 0, 37, 74 and so on, and releases nine frames later. The last
            // press, at 370, is released at 379, so no button is still held when the run ends.
            if (f % 37 == 0) layer->pushButton(1, true);
            if (f % 37 == 9) layer->releaseButton(1, true);
            frames(1);
            trace.emplace_back(x(), y());
        }
        // Must be read before the layer is dropped. Dropping it makes the second run begin with a
        // new layer instead of one that carries state over.
        std::string record = layer->getRecordString();
        layer.reset();
        engine::ReleasePool::get().drain();
        return std::make_pair(trace, record);
    };
    auto first = run();
    auto second = run();
    // Positions are compared exactly, with no tolerance: a small drift in a single frame would
    // grow over a run and make recorded input useless.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(PlayTest, AReplayPlaysTheRecordedRunAgain) {
    play(kSpikeAt600);
    ASSERT_TRUE(runTo(540, 200));
    layer->pushButton(1, true);
    frames(1);
    layer->releaseButton(1, true);
    for (int i = 0; i < 300 && !layer->getEndTriggered(); ++i) frames(1);
    ASSERT_TRUE(layer->getEndTriggered());
    // The record is read from the level after completion, so the flight into the portal, up to 61
    // frames, has to finish first.
    frames(80);
    ASSERT_TRUE(layer->getLevelCompleted());
    std::string record = platform::decompressString(levelRecord->getRecordString(), false, 0);
    layer.reset();
    engine::ReleasePool::get().drain();

    load(kSpikeAt600);
    layer->setPlaybackMode(true);
    // The recorded input is handed over between load() and startGame(), so it is in place from the
    // first frame.
    layer->setupReplay(record);
    layer->startGame();
    bool jumped = false;
    for (int i = 0; i < 300 && !layer->getEndTriggered(); ++i) {
        frames(1);
        // On the ground the cube's y is 105. The test presses nothing in this run, so any height
        // above 106 comes from the recorded jump.
        jumped |= y() > 106;
    }
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(layer->getEndTriggered());
}

}  // namespace
}  // namespace playtest
