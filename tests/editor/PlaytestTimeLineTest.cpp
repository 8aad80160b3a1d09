// The time line after a speed portal moves, and how the editor's playtest
// differs from play.

#include <cmath>

#include <fmt/format.h>

#include "EditorFixture.h"
#include "editor/layer/preview/EditorVisibility.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "gameplay/player/visuals/PlayerVisuals.h"

namespace editortest {
namespace {

using editor::LevelEditorLayer;
using editor::PlayerState;

// Moves the portal from x 600 to 1500 and checks that timeForXPos and xPosForTime still undo each
// other. The round trip would also hold on a time line that still had the portal at 600, so a
// known time is checked as well: 1400 lies between the two places and must be reached at normal
// speed, after 1400 / 311.58, about 4.49 seconds.
TEST_F(EditorTest, TimeAndXStayInversesAfterAPortalMoves) {
    // A checked fast portal (13: its guide mark).
    LevelEditorLayer* l = open(level({"1,202,2,600,3,15,13,1"}));
    editor::DrawGridLayer* grid = l->getGridLayer();
    EXPECT_NEAR(grid->timeForXPos(grid->xPosForTime(2)), 2, 1e-5f);
    objects::GameObject* portal = l->getAllObjects()[0].get();
    portal->setPosition(portal->getPosition() + engine::Vec2{900, 0});
    portal->updateStartValues();
    l->objectMoved(portal);
    // objectMoved leaves the time line marked as out of date, and updateTimeMarkers brings it up
    // to date. This is an assertion because the checks below mean nothing if the move went
    // unnoticed.
    ASSERT_TRUE(grid->getTimeNeedsUpdate());
    grid->updateTimeMarkers();
    // 100, 700 and 1400 lie before the portal at 1500, while 2500 and 6000 lie past it, so the
    // conversion is tried with and without a change of speed on the way.
    for (float x : {100.0f, 700.0f, 1400.0f, 2500.0f, 6000.0f})
        EXPECT_NEAR(grid->xPosForTime(grid->timeForXPos(x)), x, 0.05f) << x;
    // Before the portal's new place the normal speed holds.
    EXPECT_NEAR(grid->timeForXPos(1400), 1400 / 311.58011f, 1e-4f);
}

// The time at x 3000 depends on where the portal stands: at 600 the fast stretch up to 3000 is
// 2400 units long, at 2100 it is only 900. Comparing that one time before the move, after it and
// after the undo shows which place the time line uses.
TEST_F(EditorTest, UndoingAMoveRefreshesTheTimeLine) {
    LevelEditorLayer* l = open(level({"1,202,2,600,3,15,13,1"}));
    editor::DrawGridLayer* grid = l->getGridLayer();
    float before = grid->timeForXPos(3000);
    objects::GameObject* portal = l->getAllObjects()[0].get();
    // The undo entry has to be made before the position changes, since it must hold the old place.
    // Made after setPosition, it would bring back 2100 instead of 600.
    l->addToUndoList(editor::UndoObject::create(portal, editor::UndoCommand::Transform), false);
    portal->setPosition(portal->getPosition() + engine::Vec2{1500, 0});
    portal->updateStartValues();
    l->objectMoved(portal);
    grid->updateTimeMarkers();
    // Shows that the move changed the time at all. Without this, an undo that did nothing could
    // still pass the comparison below.
    EXPECT_NE(grid->timeForXPos(3000), before);
    l->undoLastAction();
    // No updateTimeMarkers call stands between the undo and this query, unlike after the move
    // above, so the undo path itself has to see to it that the time line is current.
    EXPECT_FLOAT_EQ(grid->timeForXPos(3000), before);
}

TEST_F(EditorTest, GuidelineMarkers) {
    LevelEditorLayer* l = open("");
    // The string is a list of time~kind pairs. Read in order it gives 1 with kind 0, 2 with 0.5, 3
    // with 0.9 and 4 with 1, then a lone 5. The pairs at 1, 3 and 4 seconds survive, which makes
    // m[1] the marker at 3 seconds.
    l->getGridLayer()->loadTimeMarkers("1~0~2~0.5~3~0.9~4~1~5");
    const auto& m = l->getGridLayer()->timeLine().markers();
    // Kind 0 shows as 0.8, 0.5 not at all, a trailing time without a kind is ignored.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_FLOAT_EQ(m[0].kind, 0.8f);
    EXPECT_NEAR(m[0].x, 311.58f, 0.01f);
    EXPECT_FLOAT_EQ(m[1].kind, 0.9f);
    // They are drawn only while the song markers are shown (the pause screen's switch).
    editor::GridView view{0, 2000, 0, 320};
    gm()->setShowSongMarkers(true);
    editor::GridPicture shown = l->getGridLayer()->picture(view, false, false, false);
    // Two points make one line, so three markers give six points. The sum is taken over the three
    // colours because the kind decides which list a marker's points go to.
    EXPECT_EQ(shown.orange.size() + shown.yellow.size() + shown.green.size(), 6u);
    gm()->setShowSongMarkers(false);
    editor::GridPicture hidden = l->getGridLayer()->picture(view, false, false, false);
    EXPECT_TRUE(hidden.orange.empty() && hidden.yellow.empty() && hidden.green.empty());
}

// Guidelines from a shared level's song string: a time that is no number
// marks nothing, a kind that is no number is a plain tap, and neither hides
// the guidelines after it.
TEST_F(EditorTest, GuidelinesWithNoNumberDrawTheRest) {
    LevelEditorLayer* l = open("");
    // Read as pairs: the times inf, nan and 1e300 are dropped, the last because it does not fit a
    // finite float. That leaves 1 with kind 0, 2 with kind nan and 3 with kind 1. Kinds 0 and nan
    // both become 0.8, which is why four orange points (two lines) and two green ones (one line)
    // are expected below.
    l->getGridLayer()->loadTimeMarkers("inf~0.9~1~0~nan~1~2~nan~3~1~1e300~1");
    const auto& m = l->getGridLayer()->timeLine().markers();
    ASSERT_EQ(m.size(), 3u);
    for (const editor::TimeMarker& marker : m) EXPECT_TRUE(std::isfinite(marker.x));
    EXPECT_FLOAT_EQ(m[1].kind, 0.8f);
    EXPECT_NEAR(m[1].x, 2 * 311.58f, 0.01f);
    gm()->setShowSongMarkers(true);
    editor::GridPicture shown = l->getGridLayer()->picture({0, 2000, 0, 320}, false, false, false);
    EXPECT_EQ(shown.orange.size(), 4u);
    EXPECT_EQ(shown.green.size(), 2u);
}

// trailWindow returns a half-open range of indices, first up to but not including end. For the
// view from 0 to 60, the first point past -30 is index 0 and the first past 60 is the 80 at index
// 2, which is still included so that the line runs out of the view; hence end is 3. An empty range
// has first equal to end, as with 6 and 6.
TEST_F(EditorTest, TrailDrawsOnlyTheRunThroughTheView) {
    const std::vector<engine::Vec2> trail{{0, 0}, {50, 0}, {80, 0}, {200, 0}, {400, 0}, {500, 0}};
    struct Case {
        float left, right;
        std::size_t first, end;
    } cases[] = {
        {100, 300, 2, 5},    // from the first point past left - 30, through the first past right
        {-500, 1000, 0, 6},  // all of it
        {600, 900, 6, 6},    // nothing right of the trail
        {0, 60, 0, 3},
    };
    for (const Case& c : cases) {
        auto [first, end] = editor::trailWindow(trail, c.left, c.right);
        EXPECT_EQ(first, c.first) << c.left;
        EXPECT_EQ(end, c.end) << c.left;
    }
}

// The arguments are elapsed time and duration, and the result is the share of the fade that is
// done. With no duration it is 1 even at time 0, where a plain division would be 0 / 0. Otherwise
// 0.5 of 2 seconds gives 0.25, and 5 of 2 seconds is held at 1.
TEST_F(EditorTest, ColourFadeWithoutDurationIsComplete) {
    EXPECT_EQ(editor::colorProgress(0, 0), 1);
    EXPECT_EQ(editor::colorProgress(3, 0), 1);
    EXPECT_FLOAT_EQ(editor::colorProgress(0.5f, 2), 0.25f);
    EXPECT_EQ(editor::colorProgress(5, 2), 1);
}

// Steps the playtest by at most the given number of frames and stops early once it has left the
// Playtesting state, so a caller can look at the state in which the test ended. 60 frames are one
// second, in which a player at normal speed covers about 311 units; the frame counts in the tests
// below follow from that.
void run(LevelEditorLayer* l, int frames) {
    for (int i = 0; i < frames && l->getPlayerState() == PlayerState::Playtesting; ++i) l->update(kFrame);
}

TEST_F(EditorTest, PlaytestDifferences) {
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        bool ignoreDamage;
        bool stillRunning;  // after two seconds
    } cases[] = {
        {"a spike ends the test", {"1,8,2,300,3,15"}, false, false},
        {"ignoring damage goes on", {"1,8,2,300,3,15"}, true, true},
        {"a block's side ends the test", {"1,1,2,300,3,15"}, false, false},
        {"ignoring damage goes on against a block's side", {"1,1,2,300,3,15"}, true, true},
        {"coins are not picked up and do not stop it", {"1,1329,2,300,3,45"}, false, true},
        {"no end of level in the editor", {"1,1,2,15,3,-15"}, false, true},
    };
    for (const Case& c : cases) {
        // The switch is kept in gm() and not in the level, so a case that did not write its own
        // value would run with the one of the case before.
        gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, c.ignoreDamage);
        LevelEditorLayer* l = open(level(c.objects));
        l->onPlaytest();
        ASSERT_EQ(l->getPlayerState(), PlayerState::Playtesting) << c.what;
        run(l, 120);
        EXPECT_EQ(l->getPlayerState() == PlayerState::Playtesting, c.stillRunning) << c.what;
        // The end of a run shows in three places that must agree: the player state, the playtest's
        // own deathShown flag and the visible cross. A case that runs on must show none of the
        // signs of a death.
        EXPECT_EQ(l->playtest().deathShown(), !c.stillRunning) << c.what;
        EXPECT_EQ(l->getDeathCross()->isVisible(), !c.stillRunning) << c.what;
        if (!c.stillRunning) {
            EXPECT_EQ(l->getDeathCross()->getPosition(), l->playtest().deathPosition()) << c.what;
        }
        for (const auto& o : l->getAllObjects()) {
            // Object 1329 is the coin of the fifth case. The player has run past its x by now, so
            // a pick-up would have left it activated.
            if (o->getObjectKey() == 1329) {
                EXPECT_FALSE(o->hasBeenActivated()) << c.what;
            }
        }
        l->onStopPlaytest();
    }
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

TEST_F(EditorTest, SpeedPortalsActOnlyWhenTouchTriggered) {
    // A fast portal at x 300 in the player's way.
    for (bool touchTriggered : {true, false}) {
        LevelEditorLayer* l = open(level({"1,202,2,300,3,15"}));
        objects::GameObject* portal = l->getAllObjects().front().get();
        ASSERT_TRUE(portal->activation().touchTriggered);  // as placed
        portal->activation().touchTriggered = touchTriggered;
        l->onPlaytest();
        // Read after onPlaytest, so that it is the speed the run starts with and a difference
        // later on can only come from the run itself.
        const float before = l->getPlayer()->motion().timeMod;
        run(l, 90);
        // Makes sure that the player is past the portal at 300. Otherwise the case without touch
        // triggering would pass simply because the portal was never reached. 90 frames at normal
        // speed are about 467 units.
        ASSERT_GT(l->getPlayer()->motion().position.x, 350);
        EXPECT_EQ(l->getPlayer()->motion().timeMod != before, touchTriggered) << touchTriggered;
        EXPECT_EQ(portal->hasBeenActivated(), touchTriggered) << touchTriggered;
        l->onStopPlaytest();
    }
}

TEST_F(EditorTest, PlaytestTeleportsThroughAnEntryToItsExit) {
    // An entry on the player's line at x 150; its exit stands 100 above it.
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
    LevelEditorLayer* l = open(level({"1,747,2,150,3,15"}));
    l->onPlaytest();
    // The greatest height is kept over the whole run because the player falls again after leaving
    // the exit, so its last position could be low. Starting from the ground line at 105, the exit
    // lifts it to about 205, above the 190 asked for; no button is pressed, so a jump cannot
    // account for it.
    float highest = 0;
    for (int i = 0; i < 40 && l->getPlayerState() == PlayerState::Playtesting; ++i) {
        l->update(kFrame);
        highest = std::max(highest, l->getPlayer()->motion().position.y);
    }
    EXPECT_GT(highest, 190);
    l->onStopPlaytest();
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

TEST_F(EditorTest, BothCubesOfADualStartStandOnTheBandAndJump) {
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
    LevelEditorLayer* l = open(level({}, "kA2,0,kA8,1"));
    l->onPlaytest();
    ASSERT_TRUE(l->getDualMode());
    run(l, 30);
    // p1 and p2 refer to the players' live motion and show new values after each run, while y1 and
    // y2 below are copies of the heights before the jump. The comparisons at the end depend on
    // that difference.
    const gameplay::PlayerMotion& p1 = l->getPlayer()->motion();
    const gameplay::PlayerMotion& p2 = l->getPlayer2()->motion();
    EXPECT_TRUE(p1.onGround);
    EXPECT_TRUE(p2.onGround);  // upside down, on the band's ceiling
    const float y1 = p1.position.y, y2 = p2.position.y;
    // One press of button 1 has to reach both players. Player 2 stands upside down, so its jump
    // lowers y where that of player 1 raises it.
    l->pushButton(1, true);
    run(l, 10);
    EXPECT_GT(p1.position.y, y1 + 20);
    EXPECT_LT(p2.position.y, y2 - 20);
    l->onStopPlaytest();
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

TEST_F(EditorTest, PlaytestShowsThePlayersPicturesOnlyWhileItRuns) {
    LevelEditorLayer* l = open(level({"1,13,2,150,3,15"}));  // a ship portal
    // The pictures exist before the playtest starts and the same pointer is used after it has
    // stopped. Starting and stopping therefore has to show and hide them, not build them anew.
    gameplay::PlayerVisuals* p1 = l->playtest().pictures().of(1);
    ASSERT_NE(p1, nullptr);
    EXPECT_FALSE(p1->isVisible());
    l->onPlaytest();
    EXPECT_TRUE(p1->isVisible());
    run(l, 40);
    EXPECT_NEAR(p1->getPositionX(), l->getPlayer()->motion().position.x, 0.01f);
    EXPECT_TRUE(l->getPlayer()->motion().flyMode);
    EXPECT_TRUE(p1->getShipSprite()->isVisible());  // the pictures follow the portal
    l->onStopPlaytest();
    EXPECT_FALSE(p1->isVisible());
}

TEST_F(EditorTest, PlaytestPortalsAndStartModesSwitchTheVehicle) {
    // A pointer to one of the mode flags in PlayerMotion, so that each row can name the flag its
    // portal and its start mode should set and one loop can check them all.
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
    using Flag = bool gameplay::PlayerMotion::*;
    struct Case {
        int portal;
        int startMode;
        Flag mode;
    } cases[] = {
        {13, 1, &gameplay::PlayerMotion::flyMode},    {47, 2, &gameplay::PlayerMotion::rollMode},
        {111, 3, &gameplay::PlayerMotion::birdMode},  {660, 4, &gameplay::PlayerMotion::dartMode},
        {745, 5, &gameplay::PlayerMotion::robotMode},
    };
    for (const Case& c : cases) {
        LevelEditorLayer* l = open(level({fmt::format("1,{},2,150,3,15", c.portal), "1,12,2,400,3,15"}));
        l->onPlaytest();
        // 40 frames are about 208 units: past the vehicle portal at 150 but short of the cube
        // portal at 400. The 50 frames after that bring the total to about 467, past both. A
        // change of speed or frame time would need new counts.
        run(l, 40);
        EXPECT_TRUE(l->getPlayer()->motion().*c.mode) << c.portal;
        run(l, 50);  // through the cube portal at 400
        EXPECT_FALSE(l->getPlayer()->motion().*c.mode) << c.portal;
        EXPECT_TRUE(l->getPlayer()->motion().isCube()) << c.portal;
        l->onStopPlaytest();

        // The same mode once more, this time from the level header and with no portal in the
        // level. It is checked right after onPlaytest, without a single update, so the mode must
        // be set by the start itself.
        LevelEditorLayer* started = open(level({}, fmt::format("kA2,{}", c.startMode)));
        started->onPlaytest();
        EXPECT_TRUE(started->getPlayer()->motion().*c.mode) << "start mode " << c.startMode;
        started->onStopPlaytest();
    }
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

// A guide portal's band is drawn where the corridor it opens will be.
TEST_F(EditorTest, GuideBandsAreTheCorridorsTheirPortalsOpen) {
    // The band's bottom is the portal's y less half the height, on the 30-unit grid and not below
    // the floor at 90; the top is the bottom plus the height. For the ship 300 - 150 = 150 and 150
    // + 300 = 450. For the ball 300 - 120 = 180 and 180 + 240 = 420. For 660 at y 105, 105 - 150 =
    // -45 is raised to 90, which gives 390.
    struct Case {
        int portal;
        float y;
        float min, max;
    } cases[] = {
        {13, 300, 150, 450},  // a ship's: 300 high, on the 30-unit grid below its middle
        {47, 300, 180, 420},  // a ball's is 240 high
        {660, 105, 90, 390},  // low down, the band stands on the floor
    };
    for (const Case& c : cases) {
        LevelEditorLayer* l = open(level({fmt::format("1,{},2,150,3,15", c.portal)}));
        objects::GameObject* portal = l->getAllObjects().front().get();
        portal->setPosition({150, c.y});
        const editor::Band band = editor::getPortalMinMax(portal);
        EXPECT_FLOAT_EQ(band.min, c.min) << c.portal;
        EXPECT_FLOAT_EQ(band.max, c.max) << c.portal;
    }
    // The run through a ship portal keeps to the band drawn for it.
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
    LevelEditorLayer* l = open(level({"1,13,2,150,3,15"}));
    objects::GameObject* portal = l->getAllObjects().front().get();
    l->onPlaytest();
    run(l, 40);
    ASSERT_TRUE(l->getPlayer()->motion().flyMode);
    // getPortalMinMax is what the editor draws and playtest().band() is what the player is held
    // in. They are compared with each other and not with fixed numbers, so both must change
    // together.
    const editor::Band drawn = editor::getPortalMinMax(portal);
    EXPECT_FLOAT_EQ(l->playtest().band().min, drawn.min);
    EXPECT_FLOAT_EQ(l->playtest().band().max, drawn.max);
    l->onStopPlaytest();
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

TEST_F(EditorTest, PlaytestCameraAimsAheadOfThePlayer) {
    const engine::Size win{480, 320};
    // The target's x is the player's x less half the window plus 75: 600 - 240 + 75 = 435. On foot
    // y is the player's y less half the height: 400 - 160 = 240, while 105 - 160 = -55 is raised
    // to the floor at -30 unless the player is upside down. In flight y comes from the band: the
    // player's 300 would give 140, not 212.5.
    struct Case {
        const char* what;
        editor::CameraInput in;
        engine::Vec2 target;
        float divisor;
    } cases[] = {
        {"on the ground line the view rests on the floor",
         {{600, 105}, false, false, 105, 0, 0, win},
         {435, -30},
         10},
        {"jumping high the view follows", {{600, 400}, false, false, 105, 0, 0, win}, {435, 240}, 10},
        {"upside down it follows", {{600, 105}, false, true, 105, 0, 0, win}, {435, -55}, 10},
        {"flying it centres the band", {{600, 300}, true, false, 0, 400, 40, win}, {435, 212.5f}, 20},
        {"a low band keeps the floor", {{600, 100}, true, false, 0, 100, 40, win}, {435, -30}, 20},
    };
    for (const Case& c : cases) {
        editor::CameraAim aim = editor::cameraAim(c.in);
        EXPECT_EQ(aim.target, c.target) << c.what;
        EXPECT_EQ(aim.divisor, c.divisor) << c.what;
    }
    // One step takes x to the target at once, while y covers the distance divided by the divisor:
    // 200 / 10 = 20 in a frame. With the last argument true, y jumps too. The floor of -30 holds
    // even then, as the target of -500 shows.
    editor::CameraAim aim{{100, 200}, 10};
    EXPECT_EQ(editor::followStep({0, 0}, aim, kFrame, true), (engine::Vec2{100, 200}));
    engine::Vec2 eased = editor::followStep({0, 0}, aim, kFrame, false);
    EXPECT_EQ(eased.x, 100);
    EXPECT_FLOAT_EQ(eased.y, 20);
    EXPECT_EQ(editor::followStep({0, 0}, {{0, -500}, 10}, kFrame, true).y, -30);
}

TEST_F(EditorTest, FollowingPlaytestZoomsOutAndTracksThePlayer) {
    gm()->setGameVariable(state::GameVariable::PlaytestFollowsPlayer, true);
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
    LevelEditorLayer* l = open(level({}));
    // A scale other than the follow zoom, so that the check after onPlaytest proves that the
    // playtest set it.
    l->getGameLayer()->setScale(1.2f);
    l->onPlaytest();
    EXPECT_FLOAT_EQ(l->getGameLayer()->getScale(), editor::kFollowZoom);
    run(l, 60);
    float playerX = l->getPlayer()->motion().position.x;
    EXPECT_GT(playerX, 100);
    engine::Vec2 cam = l->playtest().cameraPosition();
    // The same rule for x as in cameraAim, half a window back and 75 ahead. The layer moves
    // against the camera, and its position is in screen units, hence the minus sign and the factor
    // of the zoom below.
    EXPECT_FLOAT_EQ(cam.x, playerX - engine::Director::get()->getWinSize().width / 2 + 75);
    EXPECT_EQ(l->getGameLayer()->getPosition(), -cam * editor::kFollowZoom);
    l->onStopPlaytest();
    gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
}

TEST_F(EditorTest, PlaytestStartsFromTheLastStartPositionRightOfZero) {
    LevelEditorLayer* l = open(level({"1,31,2,-60,3,15", "1,31,2,300,3,15", "1,31,2,900,3,15"}));
    l->onPlaytest();
    ASSERT_NE(l->getStartPosObject(), nullptr);
    EXPECT_FLOAT_EQ(l->getStartPosObject()->getPositionX(), 900);
    // Checked before the first update: the player is put at the start position by onPlaytest
    // itself and does not run there. The start object is known only during the test; stopping sets
    // it back to null.
    EXPECT_FLOAT_EQ(l->getPlayer()->motion().position.x, 900);
    l->onStopPlaytest();
    EXPECT_EQ(l->getStartPosObject(), nullptr);
    EXPECT_EQ(l->getPlayerState(), PlayerState::Editing);
}

TEST_F(EditorTest, MovedGroupsReturnWhenTheTestStops) {
    // A move trigger at x 45 moves group 2 up by 90 over no time.
    LevelEditorLayer* l = open(level({"1,1,2,600,3,255,57,2", "1,901,2,45,3,15,51,2,28,0,29,90,10,0"}));
    objects::GameObject* block = nullptr;
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 1) block = o.get();
    ASSERT_NE(block, nullptr);
    // Taken before the playtest, as the place to which the block must return. At x 600 the block
    // is out of the player's reach in 40 frames, about 208 units, while the trigger at 45 is
    // passed.
    engine::Vec2 home = block->getRealPosition();
    l->onPlaytest();
    run(l, 40);
    EXPECT_GT(block->getRealPosition().y, home.y);
    l->onStopPlaytest();
    // Both the real position and the node's position are compared, since putting back just one
    // would leave the block drawn in one place and handled in another.
    EXPECT_EQ(block->getRealPosition(), home);
    EXPECT_EQ(block->getPosition(), home);
}

}  // namespace
TEST_F(EditorTest, AStartPositionRunsTheMovesLeftOfItAndPutsAwayWhatTheyCarryOutOfView) {
    // A move trigger at x 45 carries group 2 far to the right within a tenth of a second; the test
    // starts at x 150.
    LevelEditorLayer* l =
        open(level({"1,1,2,105,3,75,57,2", "1,901,2,45,3,15,51,2,28,6000,29,0,10,0.1", "1,31,2,150,3,15"}));
    objects::GameObject* block = nullptr;
    for (const auto& o : l->getAllObjects())
        if (o->getObjectKey() == 1) block = o.get();
    ASSERT_NE(block, nullptr);
    const engine::Vec2 home = block->getRealPosition();
    // Brings the block into the active state first. Without it, the check that it is inactive
    // later would pass for a block that was never shown.
    l->updateVisibility(0);
    ASSERT_TRUE(block->activation().isActive);  // in view, drawn

    l->onPlaytest();
    // No update has run yet, so onPlaytest has worked off the earlier trigger by itself. From 45
    // to 150 the player would need about 0.34 seconds at normal speed, longer than the move's 0.1,
    // so the full 6000 units are expected.
    EXPECT_FLOAT_EQ(block->getRealPosition().x, home.x + 6000);
    // A section is 100 units wide. The block goes from x 105, section 1, to x 6105, section 61,
    // and its section must follow the move; stopping has to bring back the section along with the
    // position.
    EXPECT_EQ(block->placement().sectionIdx, static_cast<int>((home.x + 6000) / 100));
    EXPECT_EQ(block->placement().lastPosition, block->getRealPosition());
    // The start only marks the block for hiding; the next updateVisibility makes it inactive. The
    // two states are checked one after the other for that reason.
    EXPECT_TRUE(block->activation().shouldHide);
    l->updateVisibility(0);
    EXPECT_FALSE(block->activation().isActive);  // taken out of the view's batches

    l->onStopPlaytest();
    EXPECT_EQ(block->getRealPosition(), home);
    EXPECT_EQ(block->placement().sectionIdx, static_cast<int>(home.x / 100));
}

TEST_F(EditorTest, PlayerTwoComesThroughADualPortalHoldingTheButtonOnlyInAOnePlayerLevel) {
    // Player 1 holds its button through a dual portal at x 150: player 2 takes
    // its place with it held, unless the level gives each player a button.
    struct Case {
        const char* header;
        bool player2Holds;
    };
    for (const Case& c : {Case{"kA2,0", true}, Case{"kA2,0,kA10,1", false}}) {
        SCOPED_TRACE(c.header);
        gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, true);
        LevelEditorLayer* l = open(level({"1,286,2,150,3,105"}, c.header));
        l->onPlaytest();
        // Pressed before the portal is reached, when there is only one player. Whether player 2
        // holds the button therefore depends on what it takes over when it appears. 30 frames are
        // about 156 units, just enough for the portal at 150.
        l->pushButton(1, true);
        run(l, 30);
        ASSERT_TRUE(l->getDualMode());
        EXPECT_TRUE(l->getPlayer()->motion().upKeyDown);
        EXPECT_EQ(l->getPlayer2()->motion().upKeyDown, c.player2Holds);
        l->onStopPlaytest();
        gm()->setGameVariable(state::GameVariable::PlaytestIgnoresDamage, false);
    }
}

}  // namespace editortest
