// The level settings dialog in both forms, the art and font pickers, and the
// coin id dialog.

#include <functional>
#include <limits>
#include <tuple>

#include <fmt/format.h>

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorChannelSprite.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/level/LevelSettingsLayer.h"
#include "editor/dialogs/level/SelectArtLayer.h"
#include "editor/dialogs/level/SelectFontLayer.h"
#include "editor/dialogs/objects/SetIDLayer.h"
#include "engine/render/LabelBMFont.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/songs/CustomSongLayer.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"

namespace dialogtest {
namespace {

using editor::dialogs::LevelSettingsLayer;
using editor::dialogs::SelectArtLayer;
using editor::dialogs::SelectArtType;
using editor::dialogs::SelectFontLayer;
using editor::dialogs::SetIDLayer;

// Listener that only counts how often the settings dialog reports a change, so a test can tell no
// report, one report and a repeated one apart.
class RecordingSettings : public editor::dialogs::LevelSettingsDelegate {
  public:
    void levelSettingsUpdated() override { ++calls; }
    int calls = 0;
};

// Opens the settings dialog by its real button and then puts delegate_ in as its listener. Tests
// act on the dialog, close it and compare the count, since reports are expected on closing. Values
// are read from the level and its settings, which the dialog edits directly.
class LevelDialogTest : public DialogTest {
  protected:
    state::LevelSettingsObject* settings() { return layer_->getLevelSettings(); }
    LevelSettingsLayer* open() {
        ui_->controls().settings->activate();
        auto* d = openDialog<LevelSettingsLayer>();
        // The null check lets a dialog that failed to open reach the caller's ASSERT_NE as null.
        if (d) d->setDelegate(&delegate_);
        return d;
    }
    // A member of the fixture, so the pointer given to a dialog stays valid until after TearDown.
    RecordingSettings delegate_;
};

TEST_F(LevelDialogTest, SettingsButtonOpensTheFullFormWhichWritesAtOnce) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isLimited());
    dialog->selectMode(3);
    // Read while the dialog is still open, so the choice must be written on the press and not on
    // closing.
    EXPECT_EQ(settings()->getStartMode(), 3);
    EXPECT_TRUE(dialog->getModeBox(3)->getIsActive());
    // The chosen box is disabled as well as ticked, so pressing it again cannot leave the level
    // without a mode. Choosing one box also unticks the others, as box 0 shows.
    EXPECT_FALSE(dialog->getModeBox(3)->isEnabled());
    EXPECT_FALSE(dialog->getModeBox(0)->getIsActive());
    dialog->pressMini();
    dialog->pressTwoPlayer();
    EXPECT_TRUE(settings()->getStartMiniMode());
    EXPECT_TRUE(settings()->getTwoPlayerMode());

    // A fixed channel's swatch opens the colour dialog on it and shows what was set.
    dialog->openChannel(1000);
    auto* color = openDialog<editor::dialogs::ColorSelectPopup>();
    ASSERT_NE(color, nullptr);
    color->getPicker()->setColorValue({1, 2, 3});
    color->onClose(nullptr);
    EXPECT_EQ(dialog->getSwatch(1000)->getColor(), (engine::Color3B{1, 2, 3}));
    dialog->onClose(nullptr);
    EXPECT_EQ(delegate_.calls, 0);  // neither song nor speed changed
    // After closing, the level string has to contain the settings in their saved form, so the
    // edits above have reached what is stored for the level.
    EXPECT_NE(layer_->getLevelString().find(settings()->getSaveString()), std::string::npos);
}

TEST_F(LevelDialogTest, ClosingReportsSongAndSpeedChanges) {
    struct Case {
        const char* what;
        int startSpeed;
        std::function<void(LevelSettingsLayer*)> act;
        int calls;
    };
    // The speed counts by its value at closing: 1 is reported although nobody touched it, while
    // going from 0 to 2 and back to 0 is not. A track stepped forward and back counts as
    // unchanged.
    const Case cases[] = {
        {"nothing", 0, [](LevelSettingsLayer*) {}, 0},
        {"slow start speed", 1, [](LevelSettingsLayer*) {}, 1},
        {"track there and back", 0,
         [](LevelSettingsLayer* d) {
             d->stepSong(1);
             d->stepSong(-1);
         },
         0},
        {"next track", 0, [](LevelSettingsLayer* d) { d->stepSong(1); }, 1},
        {"speed set back to normal", 0,
         [](LevelSettingsLayer* d) {
             d->selectSpeed(2);
             d->selectSpeed(0);
         },
         0},
    };
    for (const Case& c : cases) {
        // All cases share one level and one listener, so speed, track and count are set anew each
        // time. Otherwise the track left by "next track" would be where the last case starts.
        settings()->setStartSpeed(c.startSpeed);
        level_->setAudioTrack(0);
        delegate_.calls = 0;
        auto* dialog = open();
        ASSERT_NE(dialog, nullptr);
        c.act(dialog);
        dialog->onClose(nullptr);
        EXPECT_EQ(delegate_.calls, c.calls) << c.what;
    }
}

TEST_F(LevelDialogTest, OfficialSongsStayWithinTheTwentyTracks) {
    level_->setAudioTrack(0);
    auto* dialog = open();
    // Stepping stops at both ends and does not wrap round: 0 stays 0 and 19 stays 19. The label
    // counts from one, so track 0 reads "01: " and track 19 reads "20: ".
    dialog->stepSong(-1);
    EXPECT_EQ(level_->getAudioTrack(), 0);
    EXPECT_EQ(dialog->getSongLabel()->getString().substr(0, 4), "01: ");
    dialog->selectSong(19);
    dialog->stepSong(1);
    EXPECT_EQ(level_->getAudioTrack(), 19);
    EXPECT_EQ(dialog->getSongLabel()->getString().substr(0, 4), "20: ");
}

TEST_F(LevelDialogTest, SwitchingFromCustomToNormalClearsTheSongAndReportsIt) {
    level_->setSongID(5);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // With song id 5 the dialog opens in custom mode: the widget is shown and the official song's
    // label is hidden. Switching to normal sets the id to 0 and swaps the two.
    EXPECT_TRUE(dialog->getSongWidget()->isVisible());
    EXPECT_FALSE(dialog->getSongLabel()->isVisible());
    dialog->onSongMode(LevelSettingsLayer::kNormalSong);
    EXPECT_EQ(level_->getSongID(), 0);
    EXPECT_TRUE(dialog->getSongLabel()->isVisible());
    EXPECT_FALSE(dialog->getSongWidget()->isVisible());
    dialog->onClose(nullptr);
    EXPECT_EQ(delegate_.calls, 1);
    // Closing also takes back the changed mark, so the same change is not still pending the next
    // time the dialog is opened.
    EXPECT_FALSE(settings()->getSongChanged());
}

// A custom song is chosen in the custom song popup, behind the song terms the
// first time; when the popup closes the dialog shows the chosen song and
// offers to change it.
TEST_F(LevelDialogTest, TheCustomSongButtonsOpenThePopupOnceTheTermsAreAccepted) {
    namespace GV = state::GameVariable;
    level_->setSongID(0);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getSelectCustomButton()->isVisible());  // Normal mode
    EXPECT_FALSE(dialog->getChangeSongButton()->isVisible());
    dialog->onSongMode(LevelSettingsLayer::kCustomSong);
    ASSERT_TRUE(dialog->getSelectCustomButton()->isVisible());
    EXPECT_FALSE(dialog->getChangeSongButton()->isVisible());
    EXPECT_FALSE(dialog->getSongWidget()->isVisible());
    // tapNode touches the place where a node stands, so the dialog is given frames to settle
    // before the first tap.
    frames(30);

    // Declining has to come first, because accepting is remembered and the terms would not come up
    // again. The second round also shows that a refusal leaves the button working and the question
    // still open.
    for (bool accept : {false, true}) {
        tapNode(dialog->getSelectCustomButton());
        auto* terms = openDialog<ui::FLAlertLayer>();
        ASSERT_NE(terms, nullptr);
        // openDialog finds an alert by type alone; the tag tells that this one holds the song
        // terms.
        ASSERT_EQ(terms->getTag(), online::MusicDownloadManager::kTermsAlertTag);
        EXPECT_EQ(openDialog<online_screens::CustomSongLayer>(), nullptr);
        if (accept) {
            terms->onBtn2(nullptr);
        } else {
            terms->onBtn1(nullptr);
        }
        frames(1);
        EXPECT_EQ(game()->getGameVariable(GV::SongTermsAccepted), accept);
        EXPECT_EQ(openDialog<online_screens::CustomSongLayer>() != nullptr, accept);
    }
    auto* popup = openDialog<online_screens::CustomSongLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDelegate(), dialog);
    level_->setSongID(777);  // as the popup's song box or its browser selects
    frames(30);
    tapNode(popup->getCloseButton());
    frames(1);
    EXPECT_EQ(openDialog<online_screens::CustomSongLayer>(), nullptr);
    ASSERT_TRUE(dialog->getSongWidget()->isVisible());
    EXPECT_EQ(dialog->getSongWidget()->getSongObject()->getSongID(), 777);
    EXPECT_FALSE(dialog->getSelectCustomButton()->isVisible());
    ASSERT_TRUE(dialog->getChangeSongButton()->isVisible());

    // Accepted once: the change-song button opens the popup at once.
    tapNode(dialog->getChangeSongButton());
    ASSERT_NE(openDialog<online_screens::CustomSongLayer>(), nullptr);
    // The popup is itself found as an FLAlertLayer. Getting the same pointer from both lookups
    // shows that no terms alert was opened in its place.
    EXPECT_EQ(openDialog<ui::FLAlertLayer>(), openDialog<online_screens::CustomSongLayer>());
    openDialog<online_screens::CustomSongLayer>()->onClose(nullptr);
    frames(1);
    dialog->onClose(nullptr);
    EXPECT_EQ(delegate_.calls, 1);  // the level now has a custom song
}

TEST_F(LevelDialogTest, StartPositionOpensTheLimitedForm) {
    objects::GameObject* start = layer_->createObject(31, {100, 200}, true);
    ASSERT_NE(start, nullptr);
    ui_->selectObject(start);
    auto* dialog = pressEdit<LevelSettingsLayer>();
    ASSERT_NE(dialog, nullptr);
    dialog->setDelegate(&delegate_);
    EXPECT_TRUE(dialog->isLimited());
    // The limited form does not build these parts at all, so their getters return null and not a
    // hidden node. Code that works on both forms has to check for that.
    EXPECT_EQ(dialog->getSwatch(1000), nullptr);
    EXPECT_EQ(dialog->getSongLabel(), nullptr);
    EXPECT_EQ(dialog->getArtIcon(SelectArtType::Background), nullptr);
    dialog->selectSpeed(3);
    dialog->pressFlipGravity();
    dialog->onClose(nullptr);
    // The full form reports a speed other than 0 on closing; here a speed of 3 belongs to the
    // start position and reports nothing.
    EXPECT_EQ(delegate_.calls, 0);
    EXPECT_EQ(settings()->getStartSpeed(), 0);  // the level's own settings are untouched
}

TEST_F(LevelDialogTest, ArtPickerStartsOnTheLoadedArtAndReportsTheChoice) {
    state::GameManager::sharedState()->loadBackground(4);
    auto* dialog = open();
    dialog->openArt(SelectArtType::Background);
    auto* picker = openDialog<SelectArtLayer>();
    ASSERT_NE(picker, nullptr);
    // The picker marks the art that is loaded at the moment: icon 4 is white and another one is
    // grey. Loading background 4 beforehand makes the expected icon known.
    EXPECT_EQ(picker->getIcon(4)->getColor(), engine::colors::kWhite);
    EXPECT_EQ(picker->getIcon(5)->getColor(), (engine::Color3B{125, 125, 125}));
    picker->selectArt(9);
    picker->onClose(nullptr);
    EXPECT_EQ(settings()->getBGIdx(), 9);
    // The choice goes to two places, the level's settings and the game manager's loaded
    // background.
    EXPECT_EQ(state::GameManager::sharedState()->getLoadedBGIdx(), 9);

    settings()->setGLineIdx(2);
    dialog->openArt(SelectArtType::Ground);
    picker = openDialog<SelectArtLayer>();
    EXPECT_EQ(picker->getSelectedCustom(), 2);
    picker->updateSelectedCustom(5);
    EXPECT_EQ(picker->getSelectedCustom(), 2);
    picker->updateSelectedCustom(1);
    picker->selectArt(3);
    picker->onClose(nullptr);
    EXPECT_EQ(settings()->getGIdx(), 3);
    EXPECT_EQ(settings()->getGLineIdx(), 1);
    // A background picker has no line.
    auto* bg = SelectArtLayer::create(SelectArtType::Background);
    bg->updateSelectedCustom(2);
    EXPECT_EQ(bg->getSelectedCustom(), 1);
}

TEST_F(LevelDialogTest, FontPickerStaysWithinTheTwelveFonts) {
    // Each entry is start, step and expected index. Steps past 0 or 11 change nothing, and the
    // label counts from one, so index 11 reads "Font 12". Only the first entry names std::tuple;
    // the list's type is deduced from it and the others convert to it.
    for (auto [start, step, expected] : {std::tuple{0, -1, 0}, {11, 1, 11}, {3, 1, 4}, {3, -1, 2}}) {
        settings()->setFontIdx(start);
        auto* picker = SelectFontLayer::create(settings());
        picker->show();
        picker->onArrow(step);
        EXPECT_EQ(settings()->getFontIdx(), expected);
        EXPECT_EQ(picker->getFontLabel()->getString(), fmt::format("Font {}", expected + 1));
        picker->onClose(nullptr);
    }
}

TEST_F(DialogTest, CoinIDStepsDownToZeroAndUpWithoutALimit) {
    objects::GameObject* coin = layer_->createObject(142, {100, 200}, true);
    ASSERT_NE(coin, nullptr);
    coin->setUniqueID(2);
    ui_->selectObject(coin);
    auto* dialog = pressEdit<SetIDLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getIDLabel()->getString(), "2");
    // Starting from 2, three presses give 1, 0 and 0 again, so the id never goes negative.
    for (int expected : {1, 0, 0}) {
        dialog->onDown();
        EXPECT_EQ(coin->getUniqueID(), expected);
    }
    // The count starts from the 0 reached above, so 1200 presses give exactly 1200.
    for (int i = 0; i < 1200; ++i) dialog->onUp();
    EXPECT_EQ(coin->getUniqueID(), 1200);
    EXPECT_EQ(dialog->getIDLabel()->getString(), "1200");
    dialog->onClose(nullptr);
    // The object saves its id under key 12, and the last value stepped to must be the one found
    // there.
    EXPECT_EQ(savedKeys(coin)[12], "1200");
    // An id read from a level can be the largest the number holds; stepping up keeps it.
    coin->setUniqueID(std::numeric_limits<int>::max());
    // Selecting the coin again and opening a new dialog makes it start from the id that was just
    // set.
    ui_->selectObject(coin);
    dialog = pressEdit<SetIDLayer>();
    // One more than the largest int would be signed overflow, which is undefined in C++, so the
    // step has to be refused before adding.
    dialog->onUp();
    EXPECT_EQ(coin->getUniqueID(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace dialogtest
