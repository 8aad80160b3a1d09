/*
 * Sends command lines to a driver session and checks both the reply and what it did to the
 * fixture's application. A reply begins with "ok", at times followed by JSON, or with "error" and
 * a reason. The effects are read from the recording layer, the press log, the hook counters and
 * the director's frame count. Commands in a test share one session, so a held touch, a held
 * modifier or a move to the background carries over to the lines after it, and their order
 * matters.
 */
#include <cstdio>
#include <cstdlib>

#include "DriveFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/MissingResources.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/Image.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/TransitionFade.h"
#include "host/drive/Json.h"

namespace {

using hosttest::DriveTest;
using Log = std::vector<std::string>;
constexpr const char* kFont = "bigFont.fnt";

TEST_F(DriveTest, FramesRunAtExactlyASixtiethOfASecond) {
    uint64_t before = engine::Director::get()->getTotalFrames();
    // Emptied so that the list holds just the updates of the command below.
    layer().frameTimes.clear();
    EXPECT_EQ(run("frames 5"), "ok");
    EXPECT_EQ(engine::Director::get()->getTotalFrames(), before + 5);
    // The floats are compared exactly: a step measured from a real clock, or rounded differently,
    // would fail.
    EXPECT_EQ(layer().frameTimes, std::vector<float>(5, 1.0f / 60));
    EXPECT_EQ(run("frames 0"), "ok");
    // A search with rfind from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the usage text free.
    for (const char* bad : {"frames", "frames -1", "frames 2x", "frames 1.5", "frames 1000001"})
        EXPECT_EQ(run(bad).rfind("error usage: frames", 0), 0u) << bad;
    // Neither "frames 0" nor a refused line may run a frame, so the count is still the five from
    // the first command.
    EXPECT_EQ(engine::Director::get()->getTotalFrames(), before + 5);
}

TEST_F(DriveTest, TouchesInDesignPointsReachMenusThroughTheDispatcher) {
    // 960 x 640 pixels show 480 x 320 points: the button sits at (240, 160) points.
    EXPECT_EQ(run("tap 240 160"), "ok");
    EXPECT_EQ(presses.log, Log{"main:1"});
    EXPECT_EQ(run("tap 480 320"), "ok");  // nothing there
    EXPECT_EQ(run("tap 240 260"), "ok");  // the hidden button
    EXPECT_EQ(run("tap 240 60"), "ok");   // the disabled one
    EXPECT_EQ(presses.log, Log{"main:1"});

    // A drag off the button does not press it; coming back does.
    EXPECT_EQ(run("down 240 160"), "ok");
    // The button's lower edge is at y 140, so y 100 is outside it and the release there leaves the
    // log as it was.
    EXPECT_EQ(run("move 240 100"), "ok");
    EXPECT_EQ(run("up 240 100"), "ok");
    EXPECT_EQ(run("down 240 160"), "ok");
    // A refused command must leave the held touch alone: the moves below carry on with the same
    // touch.
    EXPECT_EQ(run("tap 240 160"), "error a touch is down; send up first");
    EXPECT_EQ(run("down 240 160"), "error a touch is already down");
    // The touch leaves the button at (200, 100) and is back inside at (250, 165). Where it is
    // released decides, so this adds the second "main:1".
    EXPECT_EQ(run("move 200 100"), "ok");
    EXPECT_EQ(run("move 250 165"), "ok");
    EXPECT_EQ(run("up 250 165"), "ok");
    EXPECT_EQ(presses.log, (Log{"main:1", "main:1"}));

    EXPECT_EQ(run("up 1 1"), "error no touch is down");
    EXPECT_EQ(run("move 1 1"), "error no touch is down");
    // Number parsers such as strtod accept "nan", so it needs a case of its own beside plain text
    // like "x".
    for (const char* bad : {"tap", "tap 1", "tap 1 2 3", "tap x 2", "down 1 nan"})
        EXPECT_EQ(run(bad).rfind("error usage:", 0), 0u) << bad;
}

TEST_F(DriveTest, ButtonsListsWhatCanBePressedAndPressTapsTheTopmost) {
    // Buttons 2 and 4 are absent because they are not visible, while the disabled button 3 is
    // listed with enabled false. Two entries share the name tag:5 and differ in position.
    EXPECT_EQ(run("buttons"), R"(ok [{"name":"tag:1","x":240,"y":160,"enabled":true,"under_modal":false},)"
                              R"({"name":"tag:3","x":240,"y":60,"enabled":false,"under_modal":false},)"
                              R"({"name":"tag:5","x":100,"y":60,"enabled":true,"under_modal":false},)"
                              R"({"name":"tag:5","x":380,"y":60,"enabled":true,"under_modal":false}])");
    // Both buttons of this name can be pressed; the one in the menu at z-order 10 wins over the
    // main menu's, although it comes last in the list.
    EXPECT_EQ(run("press tag:5"), "ok");
    EXPECT_EQ(presses.log, Log{"top:5"});
    EXPECT_EQ(run("press tag:1"), "ok");
    EXPECT_EQ(presses.log, (Log{"top:5", "main:1"}));

    EXPECT_EQ(run("press tag:2"), "error no button \"tag:2\"");  // hidden
    EXPECT_EQ(run("press tag:4"), "error no button \"tag:4\"");  // under a hidden node
    EXPECT_EQ(run("press"), "error usage: press NAME");

    // A button that is listed but disabled gets the same answer as one that does not exist.
    EXPECT_EQ(run("press tag:3"), "error no button \"tag:3\"");  // disabled

    // A disabled menu's buttons are shown but cannot be pressed.
    mainMenu()->setEnabled(false);
    // The button's own flag was not touched, so the listed enabled value has to take its menu into
    // account as well.
    const std::string listed = run("buttons");
    EXPECT_NE(listed.find(R"({"name":"tag:1","x":240,"y":160,"enabled":false,)"), std::string::npos)
        << listed;
    EXPECT_EQ(run("press tag:1"), "error no button \"tag:1\"");
    EXPECT_EQ(presses.log, (Log{"top:5", "main:1"}));
}

TEST_F(DriveTest, AButtonIsNamedByItsLabel) {
    engine::Node* play = mainMenu()->getChildByTag(1);
    auto* holder = engine::Node::create();
    // The label sits one level below the button, inside a plain node, so the search for a name
    // must look deeper than the button's direct children.
    holder->addChild(engine::LabelBMFont::create("Play", kFont));
    play->addChild(holder);
    EXPECT_EQ(run("buttons").rfind(R"(ok [{"name":"Play","x":240,"y":160,)", 0), 0u);
    EXPECT_EQ(run("press Play"), "ok");
    EXPECT_EQ(presses.log, Log{"main:1"});
    // A label replaces the tag as the name; the button does not answer to both.
    EXPECT_EQ(run("press tag:1"), "error no button \"tag:1\"");
}

TEST_F(DriveTest, TextsAreTheVisibleLabelsAndWaitRunsFramesUntilOneShows) {
    auto* score = engine::LabelBMFont::create("Score 0", kFont);
    auto* secret = engine::LabelBMFont::create("Secret", kFont);
    secret->setVisible(false);
    layer().addChild(score);
    layer().addChild(secret);
    EXPECT_EQ(run("texts"), R"(ok ["Score 0"])");

    // The text changes from inside an action, so it can appear only while the wait below is
    // running frames.
    score->runAction(engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(0.5f),
        engine::create<engine::CallFunc>([score] { score->setString("Score 10"); })));
    // The delay starts on the next frame and lasts 30 frames of 1/60 s.
    EXPECT_EQ(run("wait Score 1"), R"(ok {"frames":31})");
    // The text is checked before a frame is run, so one that already shows costs no frames. A part
    // of the label is enough: "Score 1" is found in "Score 10".
    EXPECT_EQ(run("wait Score 1"), R"(ok {"frames":0})");
    // A hidden label does not satisfy a wait, just as it is left out of the texts.
    EXPECT_EQ(run("wait Secret").rfind("error no text containing \"Secret\"", 0), 0u);
}

TEST_F(DriveTest, KeysReachTheNewestKeyboardLayerAndEscapeIsOneBackEvent) {
    EXPECT_EQ(run("key Escape"), "ok");
    EXPECT_EQ(layer().backs, 1);
    // Key names are matched without regard to case here: "space" and "Space" are the same key,
    // code 32.
    EXPECT_EQ(run("key space down"), "ok");
    EXPECT_EQ(run("key Space up"), "ok");
    EXPECT_EQ(run("key F5"), "ok");
    // A key command without down or up sends both halves, as F5 shows with "down:116" and
    // "up:116". Escape is logged too, since the layer records a key before passing it on.
    EXPECT_EQ(layer().keys, (Log{"down:27", "up:27", "down:32", "up:32", "down:116", "up:116"}));
    EXPECT_EQ(layer().backs, 1);

    // Without a keyboard delegate the director takes Escape as the back key itself.
    layer().setKeyboardEnabled(false);
    EXPECT_EQ(run("key Escape down"), "ok");
    EXPECT_EQ(run("key Escape up"), "ok");
    // The down and the up of Escape together add one back event, from 1 to 2.
    EXPECT_EQ(layer().backs, 2);

    EXPECT_EQ(run("key Hyper"), "error unknown key \"Hyper\"");
    EXPECT_EQ(run("key A sideways"), "error usage: key NAME [down|up]");
    EXPECT_EQ(run("key"), "error usage: key NAME [down|up]");
}

TEST_F(DriveTest, ModifiersStayHeldUntilReleasedAndBackIsNotEscape) {
    EXPECT_EQ(run("key Shift down"), "ok");
    EXPECT_EQ(run("key D"), "ok");
    // Shift is still held here, so the S below is logged with all three modifiers. The layer
    // writes them in a fixed order, whatever order they were pressed in.
    EXPECT_EQ(run("key Control down"), "ok");
    EXPECT_EQ(run("key Alt down"), "ok");
    EXPECT_EQ(run("key S"), "ok");
    EXPECT_EQ(run("key Shift up"), "ok");
    EXPECT_EQ(run("key Control up"), "ok");
    EXPECT_EQ(run("key Alt up"), "ok");
    EXPECT_EQ(run("key D"), "ok");
    // The modifier keys leave no entries of their own: six entries stand for D, S and D, each down
    // and up. The last D is plain because all three were released.
    EXPECT_EQ(layer().keys,
              (Log{"down:68+shift", "up:68", "down:83+shift+control+alt", "up:83", "down:68", "up:68"}));

    // The back key reaches the back-key layer without passing the keyboard.
    EXPECT_EQ(run("back"), "ok");
    EXPECT_EQ(layer().backs, 1);
    // Still six entries; an Escape would have added two more.
    EXPECT_EQ(layer().keys.size(), 6u);
    EXPECT_EQ(run("back now"), "error usage: back");

    const std::string help = run("help");
    EXPECT_NE(help.find("key names: Backspace, Tab, "), std::string::npos) << help;
    EXPECT_NE(help.find(", Controller_A, "), std::string::npos) << help;
    EXPECT_NE(help.find("y up from the lower left"), std::string::npos) << help;
}

TEST_F(DriveTest, TypedTextReachesTheAttachedFieldOneCharacterAtATime) {
    EXPECT_EQ(run("type abc"), "error no text field has the keyboard");
    hosttest::TextField field;
    // The field lives on the test's stack, so it must be detached before the test returns. The
    // checks in between are EXPECTs, which carry on after a failure and so still reach the detach.
    engine::Director::get()->getIMEDispatcher().attach(&field);
    EXPECT_EQ(run("type hé 1"), "ok");
    // The text is split by character and not by byte: "é" takes two bytes in UTF-8 and arrives as
    // one insertion. The space is kept as well.
    EXPECT_EQ(field.insertions, (Log{"h", "é", " ", "1"}));
    EXPECT_EQ(run("paste two words"), "ok");
    // A paste arrives as one insertion, unlike typed text.
    EXPECT_EQ(field.insertions.back(), "two words");
    // While the field holds the keyboard, Backspace deletes and Enter ends the entry.
    EXPECT_EQ(run("key Backspace"), "ok");
    EXPECT_EQ(run("key Enter"), "ok");
    EXPECT_EQ(run("key A"), "ok");
    EXPECT_EQ(field.deletions, 1);
    // Enter reaches the field as a newline. It is still the last insertion after "key A", so a key
    // press by itself types no letter.
    EXPECT_EQ(field.insertions.back(), "\n");
    EXPECT_TRUE(layer().keys.empty());
    engine::Director::get()->getIMEDispatcher().detach(&field);
}

TEST_F(DriveTest, TheWheelGoesToTheMouseLayerVerticalFirst) {
    EXPECT_EQ(run("wheel -12.5"), "ok");
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(layer().wheels.size(), 1u);
    // The command's one number becomes the first argument of scrollWheel, with its sign and
    // fraction kept, and the second is 0.
    EXPECT_EQ(layer().wheels[0], (std::pair<float, float>{-12.5f, 0}));
    EXPECT_EQ(run("wheel"), "error usage: wheel N");
    EXPECT_EQ(run("wheel 1 2"), "error usage: wheel N");
}

TEST_F(DriveTest, TextsAnswerDuringATransitionWithTheSceneItShows) {
    auto* next = engine::Scene::create();
    next->addChild(engine::LabelBMFont::create("Next", kFont));
    layer().addChild(engine::LabelBMFont::create("Before", kFont));
    // At 60 frames a second, 0.5 s is 30 frames, so the scenes swap at about frame 15. The test
    // looks after 2 frames and again after 22.
    engine::Director::get()->replaceScene(engine::TransitionFade::create(0.5f, next));
    EXPECT_EQ(run("frames 2"), "ok");
    EXPECT_EQ(run("texts"), R"(ok ["Before"])");
    EXPECT_EQ(run("frames 20"), "ok");  // past the swap half-way
    EXPECT_EQ(run("texts"), R"(ok ["Next"])");
}

TEST_F(DriveTest, WaitGivesUpAfterItsBound) {
    uint64_t before = engine::Director::get()->getTotalFrames();
    // Everything after the command name is the text to look for, spaces included.
    EXPECT_EQ(run("wait Level complete"), "error no text containing \"Level complete\" after 600 frames");
    // The failed wait has really run its 600 frames; they are not rolled back.
    EXPECT_EQ(engine::Director::get()->getTotalFrames(), before + host::DriveSession::kWaitFrameLimit);
    EXPECT_EQ(run("texts"), "ok []");
}

TEST_F(DriveTest, ShotWritesAPngOfTheDrawableSize) {
    std::string path = temp.file("frame.png");
    EXPECT_EQ(run("shot " + path), R"(ok {"width":960,"height":640})");
    engine::Image picture;
    // The file is read back and decoded, so the reply's size is checked against the picture
    // itself.
    ASSERT_TRUE(picture.loadPng(path));
    EXPECT_EQ(picture.width(), 960);
    EXPECT_EQ(picture.height(), 640);
    EXPECT_EQ(picture.pixel(0, 0), (engine::Color4B{0, 0, 0, 255}));  // cleared, nothing drawn

    // A missing folder is reported with the path and is not created.
    EXPECT_EQ(run("shot " + temp.file("no/such/folder.png")),
              "error cannot write " + temp.file("no/such/folder.png"));
    EXPECT_EQ(run("shot"), "error usage: shot FILE.png");
}

TEST_F(DriveTest, ShotAndStatsShowWhatWasDrawn) {
    auto* label = engine::LabelBMFont::create("ZVX", kFont);
    label->setPosition(240, 160);  // the middle of the 480 x 320 points
    layer().addChild(label);
    // The label has to be drawn by a frame before the counts and the picture can show it.
    EXPECT_EQ(run("frames 1"), "ok");
    // Three letters from one font texture: three quads in one draw call.
    EXPECT_EQ(run("stats"), R"(ok {"draw_calls":1,"quads":3,"missing":[]})");

    std::string path = temp.file("text.png");
    EXPECT_EQ(run("shot " + path), R"(ok {"width":960,"height":640})");
    engine::Image picture;
    ASSERT_TRUE(picture.loadPng(path));
    // The text is lit around the middle of the 960 x 640 pixels, and nowhere else.
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Letter edges blend into the black background, so a pixel counts as lit from just
            // above half brightness.
            bool lit = picture.pixel(x, y).r > 128;
            // The label's (240, 160) points are pixel (480, 320). The box around it runs from x
            // 381 to 579 and from y 271 to 369.
            bool middle = std::abs(x - 480) < 100 && std::abs(y - 320) < 50;
            (middle ? inside : outside) += lit;
        }
    // A loose lower bound: it proves that text was drawn without fixing the shape of the letters.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(DriveTest, StatsListTheMissingResources) {
    // The record is static and outlives a test, so it is emptied before the first check and again
    // at the end.
    engine::MissingResources::clear();
    EXPECT_EQ(run("stats"), R"(ok {"draw_calls":0,"quads":0,"missing":[]})");
    engine::MissingResources::record(engine::ResourceKind::Frame, "nowhere.png");
    engine::MissingResources::record(engine::ResourceKind::Font, "say \"hi\".fnt");
    // An entry is the resource's kind, a colon and its name, in the order recorded. Quotes inside
    // a name are escaped, so the reply stays valid JSON.
    EXPECT_EQ(run("stats"),
              R"(ok {"draw_calls":0,"quads":0,"missing":["frame:nowhere.png","font:say \"hi\".fnt"]})");
    engine::MissingResources::clear();
}

TEST_F(DriveTest, UnknownAndEmptyCommandsAreErrors) {
    EXPECT_EQ(run("jump"), "error unknown command \"jump\"");
    EXPECT_EQ(run(""), "error empty command");
    EXPECT_EQ(run("   "), "error empty command");
    // Command names are case-sensitive, unlike the key names.
    EXPECT_EQ(run("FRAMES 1"), "error unknown command \"FRAMES\"");
    EXPECT_EQ(run("frames 1\r"), "ok");  // a line ending from another system
}

TEST_F(DriveTest, BackgroundForegroundAndQuitCallTheHooksOnce) {
    EXPECT_EQ(run("background"), "ok");
    // Already in the background, so the hook does not run again; the second "foreground" below is
    // likewise a no-op that still answers ok.
    EXPECT_EQ(run("background"), "ok");
    EXPECT_EQ(application().backgrounds, 1);
    EXPECT_EQ(run("foreground"), "ok");
    EXPECT_EQ(run("foreground"), "ok");
    EXPECT_EQ(application().foregrounds, 1);
    // Quitting saves through the background hook, then takes no more commands.
    EXPECT_EQ(run("quit"), "ok");
    // The application had come back to the foreground, so quitting sends it to the background once
    // more, from 1 to 2.
    EXPECT_EQ(application().backgrounds, 2);
    EXPECT_TRUE(session->hasQuit());
    EXPECT_EQ(run("frames 1"), "error the game has quit");
    // The refused command did not run the hook a third time.
    EXPECT_EQ(application().backgrounds, 2);
}

// The game's own quit ends the director; the session quits as the window does, saving once.
TEST_F(DriveTest, AGameThatEndsItselfQuitsTheSession) {
    engine::Director::get()->end();
    // The command during which the session finds the director ended still answers ok; the next one
    // is refused.
    EXPECT_EQ(run("frames 2"), "ok");
    EXPECT_TRUE(session->hasQuit());
    EXPECT_EQ(application().backgrounds, 1);
    EXPECT_EQ(run("frames 1"), "error the game has quit");
}

TEST_F(DriveTest, GoingToTheBackgroundCancelsAHeldTouch) {
    EXPECT_EQ(run("down 240 160"), "ok");
    EXPECT_EQ(run("background"), "ok");
    // The touch is dropped on going to the background, not when the application returns.
    EXPECT_EQ(engine::Director::get()->getTouchDispatcher().activeTouchCount(), 0u);
    EXPECT_EQ(run("foreground"), "ok");
    EXPECT_EQ(run("up 240 160"), "error no touch is down");
    // The touch went down on button 1, but a cancelled touch does not press it.
    EXPECT_TRUE(presses.log.empty());
}

TEST_F(DriveTest, QuittingFromTheBackgroundDoesNotSaveTwice) {
    EXPECT_EQ(run("background"), "ok");
    EXPECT_EQ(run("quit"), "ok");
    // The hook already ran for "background", so quitting adds no second call. Nor does it bring
    // the application to the foreground first.
    EXPECT_EQ(application().backgrounds, 1);
    EXPECT_EQ(application().foregrounds, 0);
}

TEST_F(DriveTest, ACommandIsOneTableEntry) {
    // The handler gets the text after the command name with its quotes untouched, and jsonQuote
    // escapes them for the reply.
    session->addCommand("echo", "echo TEXT", [](host::DriveSession&, std::string_view rest) {
        return host::DriveReply::success(host::jsonQuote(rest));
    });
    EXPECT_EQ(run("echo a \"b\""), R"(ok "a \"b\"")");
    // The help text picks up an added command from its usage string, with no other registration.
    EXPECT_NE(run("help").find("\"echo TEXT\""), std::string::npos);
}

}  // namespace
