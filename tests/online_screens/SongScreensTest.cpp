// The song screens against the real local service: the custom song popup
// looks a song up, downloads and selects it; the downloaded songs browser
// pages, selects, deletes a row and deletes everything; the soundtracks list
// and its credits; and the song options, whose offset is written only when
// its text was edited.

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sndfile.h>

#include "ScreensOnlineFixture.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/shared/ListRows.h"
#include "online_screens/songs/CustomSongCell.h"
#include "online_screens/songs/CustomSongLayer.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "online_screens/songs/SongCell.h"
#include "online_screens/songs/SongInfoLayer.h"
#include "online_screens/songs/SongLinks.h"
#include "online_screens/songs/SongOptionsLayer.h"
#include "online_screens/songs/SongScreens.h"
#include "online_screens/songs/SongsLayer.h"
#include "online_screens/songs/ZVSongBrowser.h"
#include "platform/audio/FMODAudioEngine.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "support/NodeBoxes.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/lists/CustomListView.h"
#include "ui/popups/FLAlertLayer.h"

namespace onlinescreentest {
namespace {

using namespace online_screens;
using testsupport::collectShown;
using testsupport::insideWindow;
using testsupport::overlap;
using testsupport::worldBox;
namespace GV = state::GameVariable;

constexpr int kSeededSong = 501;  // the service's first song
// Written songs count upward from 700, clear of the seeded 501, so a test can tell the two kinds
// apart by id.
constexpr int kLocalSongs = 700;  // ids of the songs written straight to the folder
constexpr int kSettle = 45;       // frames for a pop-in or a slide to finish

std::string describe(const engine::Rect& r) {
    return fmt::format("({}, {}) to ({}, {})", r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY());
}

// Counts the calls rather than setting a flag, so a popup that reported its closing twice would be
// noticed.
struct Closed : engine::Node, CustomSongLayerDelegate {
    int closed = 0;
    void customSongLayerClosed() override { ++closed; }
};

// Gives each song test a level tied to a settings object, and ways to put songs on the device
// without downloading them. A selection made in a song screen goes through the settings into the
// level, where the tests read it back.
class SongScreensTest : public OnlineScreenTest {
  protected:
    void SetUp() override {
        // The base setup runs first because it starts the screen, the service and the managers the
        // rest relies on.
        OnlineScreenTest::SetUp();
        registerSongRows();
        level_ = state::ZVGameLevel::create();
        settings_ = state::LevelSettingsObject::create();
        // Without this link a selected song would have no level to be written to.
        settings_->setLevel(level_.get());
    }
    static online::MusicDownloadManager* songs() { return online::MusicDownloadManager::sharedState(); }
    // Known songs whose files are on the device, as downloads leave them.
    static void downloadedSongs(int count) {
        // The separator goes before each record but the first. For a count of 2 the text describes
        // song 700 as "Song 1" and 701 as "Song 2"; for 0 it stays empty.
        std::string records;
        for (int i = 0; i < count; ++i)
            records += fmt::format("{}1~|~{}~|~2~|~Song {}~|~3~|~9~|~4~|~Artist~|~5~|~1.5", i ? "~:~" : "",
                                   kLocalSongs + i, i + 1);
        songs()->createSongsInfo(records);
        // A song counts as downloaded once its file exists, so a few letters suffice. They cannot
        // be played; a test that needs sound must write a real audio file over them.
        for (int i = 0; i < count; ++i) std::ofstream(songs()->pathForSong(kLocalSongs + i)) << "tone";
    }
    // Null settings open a browser that can list and play songs but not select one. The two frames
    // build the rows without waiting for the slide; a test that needs the browser at rest adds
    // kSettle.
    ZVSongBrowser* openBrowser(state::LevelSettingsObject* settings) {
        ZVSongBrowser* browser = ZVSongBrowser::create(settings);
        scene()->addChild(browser, 200);
        browser->showLayer(true);
        frames(2);
        return browser;
    }
    // The cells come in the order of the node tree. Tests that need a certain song look at its id
    // instead of relying on the position.
    static std::vector<CustomSongCell*> rows(engine::Node* root) {
        std::vector<CustomSongCell*> out;
        collect(root, out);
        return out;
    }
    static void collect(engine::Node* node, std::vector<CustomSongCell*>& out) {
        // A cell is added before its children are visited, and the search goes on below it, so the
        // whole tree is covered.
        if (auto* cell = dynamic_cast<CustomSongCell*>(node)) out.push_back(cell);
        for (const auto& child : node->getChildren()) collect(child.get(), out);
    }
    // The newest popup on the running scene.
    ui::FLAlertLayer* topAlert() const {
        // The last match among the direct children wins, so a notice opened over a popup is found
        // before the popup. With no popup on the scene the result is null.
        ui::FLAlertLayer* top = nullptr;
        for (const auto& child : running()->getChildren())
            if (auto* alert = dynamic_cast<ui::FLAlertLayer*>(child.get())) top = alert;
        return top;
    }
    void type(ui::TextInputNode* field, const std::string& text) {
        // The tap focuses the field as a player would. The text is then replaced as a whole, not
        // appended to what was there.
        tapNode(field);
        field->setString(text);
    }

    engine::Ref<state::ZVGameLevel> level_;
    engine::Ref<state::LevelSettingsObject> settings_;
};

TEST_F(SongScreensTest, APlayerLooksUpDownloadsAndSelectsASongInThePopup) {
    // Held by a Ref for the whole test, because the popup reports to it when it closes near the
    // end.
    engine::Ref<Closed> delegate(engine::createPlain<Closed>());
    CustomSongLayer* popup = showCustomSongLayer(settings_.get(), delegate.get());
    ASSERT_TRUE(popup);
    frames(kSettle);
    CustomSongWidget* box = popup->getSongWidget();
    EXPECT_EQ(box->getTitleLabel()->getString(), "No song loaded");

    // The first press only tells where the songs come from.
    type(popup->getSongIdInput(), std::to_string(kSeededSong));
    tapNode(popup->getSearchButton());
    // The first press must not start a lookup, only set the variable and show the notice.
    EXPECT_EQ(box->getSongObject(), nullptr);
    EXPECT_TRUE(game()->getGameVariable(GV::SongSearchNoticeSeen));
    ui::FLAlertLayer* notice = topAlert();
    // The song popup is an alert too, so topAlert would return it if no notice had opened.
    // Comparing the two proves that a new one is on top.
    ASSERT_NE(notice, popup);
    notice->onBtn1(nullptr);
    frames(2);

    tapNode(popup->getSearchButton());
    // The song object exists right after the press but is still unloaded; its data comes with the
    // service's answer, which the next line waits for.
    ASSERT_TRUE(box->getSongObject());
    ASSERT_TRUE(runUntil([&] { return !box->getSongObject()->getIsUnloaded(); }));
    EXPECT_EQ(box->getSongObject()->getSongID(), kSeededSong);
    EXPECT_NE(box->getTitleLabel()->getString(), "Loading");

    // The first download asks for the song terms; accepting them starts it.
    ASSERT_TRUE(box->getDownloadButton()->isVisible());
    tapNode(box->getDownloadButton());
    // Nothing may be fetched before the terms are accepted.
    EXPECT_FALSE(songs()->isRunningActionForSongID(kSeededSong));
    ui::FLAlertLayer* terms = topAlert();
    ASSERT_NE(terms, popup);
    EXPECT_EQ(terms->getTag(), online::MusicDownloadManager::kTermsAlertTag);
    // The second button accepts the terms. Calling its handler directly skips the tap but runs the
    // same answer.
    terms->onBtn2(nullptr);
    EXPECT_TRUE(game()->getGameVariable(GV::SongTermsAccepted));
    // The local service can finish before this check, so a running download and a finished one
    // both count as started.
    EXPECT_TRUE(songs()->isRunningActionForSongID(kSeededSong) || songs()->isSongDownloaded(kSeededSong))
        << "the song box's button under the popup";
    // The file can be there before the box has redrawn, so the wait also covers the hidden
    // progress bar; the select button is looked at only after both.
    ASSERT_TRUE(runUntil(
        [&] { return songs()->isSongDownloaded(kSeededSong) && !box->getProgressGroove()->isVisible(); }));
    ASSERT_TRUE(box->getSelectButton()->isVisible());
    tapNode(box->getSelectButton());
    // Selecting writes the song id into the level at once, while the popup is still open.
    EXPECT_EQ(level_->getSongID(), kSeededSong);
    EXPECT_FALSE(box->getSelectButton()->isEnabled());  // already this level's song

    tapNode(popup->getCloseButton());
    // Exactly one report is expected, and the popup must be off the scene by then.
    EXPECT_EQ(delegate->closed, 1);
    EXPECT_EQ(find<CustomSongLayer>(), nullptr);
}

// At 16:9 and at 4:3 every button of the popup and of the browser is whole
// in the window and clear of the others, and the page label clears the
// chains the browser hangs from.
TEST_F(SongScreensTest, ThePopupAndTheBrowserFitWideAndNarrowWindows) {
    for (engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 720}}) {
        SCOPED_TRACE(window.width);
        // Only the screen is set up again. Calling setUpOnline a second time would assign to a
        // thread that is still running, which ends the program.
        setUpScreen(window);
        registerSongRows();
        // Bounds are taken from the director, because the size nodes are laid out in need not
        // equal the window's pixels.
        const engine::Size win = director()->getWinSize();
        downloadedSongs(2);
        // A level with a downloaded song makes the box show its preview and select buttons, so
        // they take part in the layout check.
        level_->setSongID(kLocalSongs);
        CustomSongLayer* popup = showCustomSongLayer(settings_.get(), nullptr);
        frames(kSettle);
        std::vector<ui::MenuItemSpriteExtra*> buttons;
        collectShown(popup, buttons);
        // The lower bound matters: with too few buttons collected, the checks below would pass
        // without testing anything.
        EXPECT_GE(buttons.size(), 10u);  // close, info, three side, two links, search, preview, select, More
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // What shows, not the wider touch area.
            const engine::Rect box = worldBox(buttons[i]->getNormalImage());
            EXPECT_TRUE(insideWindow(box, win)) << describe(box);
            // Starting at i + 1 compares each pair once and no button with itself; 10 buttons make
            // 45 pairs.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const engine::Rect other = worldBox(buttons[j]->getNormalImage());
                EXPECT_FALSE(overlap(box, other)) << describe(box) << " and " << describe(other);
            }
        }
        // The popup leaves before the browser opens, so the two are measured apart.
        popup->removeFromParentAndCleanup(true);

        ZVSongBrowser* browser = openBrowser(settings_.get());
        frames(kSettle);
        const engine::Rect label = worldBox(browser->getPageLabel());
        EXPECT_TRUE(insideWindow(label, win));
        // A wide window keeps the label in its top right corner.
        if (window.width == 1136) {
            EXPECT_GT(label.getMinX(), win.width / 2) << describe(label);
            EXPECT_GT(label.getMinY(), win.height / 2) << describe(label);
        }
        // The two chains carry the tags 0 and 1 in the browser's inner layer.
        for (int side : {0, 1})
            EXPECT_FALSE(overlap(label, worldBox(browser->getInternalLayer()->getChildByTag(side))));
        for (auto* arrow :
             {browser->getPrevButton(), browser->getNextButton(), browser->getDeleteAllButton()})
            EXPECT_TRUE(insideWindow(worldBox(arrow), win));
        browser->removeFromParentAndCleanup(true);
        // The second window size starts with no songs on the device and writes its own two.
        for (int i = 0; i < 2; ++i) songs()->deleteSong(kLocalSongs + i);
        frames(1);
    }
}

TEST_F(SongScreensTest, SearchingAnEmptyFieldLooksUpSongZero) {
    // With the notice marked as seen, the first search goes straight to the lookup.
    game()->setGameVariable(GV::SongSearchNoticeSeen, true);
    CustomSongLayer* popup = showCustomSongLayer(settings_.get(), nullptr);
    frames(kSettle);
    // The handler is called without any typing, so the field is still empty. It reads as 0 and a
    // song object with that id appears, rather than no object.
    popup->onSearch();
    ASSERT_TRUE(popup->getSongWidget()->getSongObject());
    EXPECT_EQ(popup->getSongWidget()->getSongObject()->getSongID(), 0);
}

TEST_F(SongScreensTest, TheBrowserPagesTenSongsAndHidesItsArrowsAtTheEnds) {
    struct Case {
        int songs;
        int pages;  // next arrows pressed
        const char* label;
        bool prev, next;
    };
    // A page starts at pages * 10 + 1 and ends at the total or ten songs on, whichever is less:
    // two presses with 25 songs give 21 to 25. With no songs the same sum gives "1 to 0 of 0".
    // Exactly 10 songs fill one page and must not offer a second.
    const Case cases[] = {{0, 0, "1 to 0 of 0", false, false},
                          {25, 0, "1 to 10 of 25", false, true},
                          {25, 2, "21 to 25 of 25", true, false},
                          {10, 0, "1 to 10 of 10", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        downloadedSongs(c.songs);
        // Paging does not depend on a level, so no settings are passed.
        ZVSongBrowser* browser = openBrowser(nullptr);
        for (int i = 0; i < c.pages; ++i) tapNode(browser->getNextButton());
        EXPECT_EQ(browser->getPageLabel()->getString(), c.label);
        EXPECT_EQ(browser->getPrevButton()->isVisible(), c.prev);
        EXPECT_EQ(browser->getNextButton()->isVisible(), c.next);
        // The row count is what is left after the skipped pages, at most 10: for 25 songs and two
        // presses 25 - 20 = 5, without a press 10.
        EXPECT_EQ(static_cast<int>(rows(browser).size()),
                  c.songs - c.pages * 10 > 10 ? 10 : c.songs - c.pages * 10);
        browser->removeFromParentAndCleanup(true);
        // The songs of this case must go, or the last case would still find 25 of them instead of
        // 10.
        for (int i = 0; i < c.songs; ++i) songs()->deleteSong(kLocalSongs + i);
        frames(1);
    }
}

TEST_F(SongScreensTest, ARowSelectedInTheBrowserShowsInThePopupAfterTheBrowserCloses) {
    downloadedSongs(3);
    // Keeps the search notice out of the way, so the popup is the only alert on the scene.
    game()->setGameVariable(GV::SongSearchNoticeSeen, true);
    CustomSongLayer* popup = showCustomSongLayer(settings_.get(), nullptr);
    frames(kSettle);
    tapNode(popup->getBrowserButton());
    // The browser slides in, and its rows can be tapped reliably only once it rests.
    frames(kSettle);
    auto* browser = find<ZVSongBrowser>();
    ASSERT_TRUE(browser);
    std::vector<CustomSongCell*> cells = rows(browser);
    ASSERT_EQ(cells.size(), 3u);
    CustomSongWidget* last = cells.back()->getSongWidget();
    ASSERT_TRUE(last->getSelectButton()->isVisible());
    tapNode(last->getSelectButton());
    // The id is read from the tapped row, so the test holds whatever order the browser lists the
    // songs in.
    const int chosen = last->getSongObject()->getSongID();
    EXPECT_EQ(level_->getSongID(), chosen);
    // Every row follows: the others still offer their song.
    EXPECT_TRUE(cells.front()->getSongWidget()->getSelectButton()->isEnabled());
    // A disabled button marks the song the level uses now.
    EXPECT_FALSE(last->getSelectButton()->isEnabled());

    tapNode(browser->getBackButton());
    // The popup takes over the chosen song when the browser has closed, so the slide has to end
    // before the box is read.
    frames(kSettle);
    ASSERT_TRUE(popup->getSongWidget()->getSongObject());
    EXPECT_EQ(popup->getSongWidget()->getSongObject()->getSongID(), chosen);
}

TEST_F(SongScreensTest, WithoutSettingsRowsOfferNoSelect) {
    downloadedSongs(1);
    ZVSongBrowser* browser = openBrowser(nullptr);
    ASSERT_EQ(rows(browser).size(), 1u);
    CustomSongWidget* box = rows(browser)[0]->getSongWidget();
    // Without settings there is no level to write to, so the select button is hidden, not merely
    // disabled. Playing needs no level and stays available.
    EXPECT_FALSE(box->getSelectButton()->isVisible());
    EXPECT_TRUE(box->getPlaybackButton()->isVisible());
}

TEST_F(SongScreensTest, DeletingARowRemovesItsFileAndTheNextPageForgetsIt) {
    downloadedSongs(2);
    ZVSongBrowser* browser = openBrowser(settings_.get());
    frames(kSettle);
    std::vector<CustomSongCell*> cells = rows(browser);
    ASSERT_EQ(cells.size(), 2u);
    // The id is noted before the delete, since the cell may be gone after it.
    const int gone = cells[0]->getSongObject()->getSongID();
    tapNode(cells[0]->getDeleteSongButton());
    frames(1);
    EXPECT_FALSE(songs()->isSongDownloaded(gone));
    // The row leaves the open page at once, without a reload.
    EXPECT_EQ(rows(browser).size(), 1u);
    // Loading the page again rebuilds the count and the label from what is still on the device, so
    // both drop from 2 to 1.
    browser->loadPage(0);
    EXPECT_EQ(browser->songCount(), 1u);
    EXPECT_EQ(browser->getPageLabel()->getString(), "1 to 1 of 1");
}

TEST_F(SongScreensTest, DeletingTheRowThatPlaysStopsTheMusicFirst) {
    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    // The engine has to be running before a row can play its file.
    audio->setupAudioEngine();
    downloadedSongs(2);
    const std::string path = songs()->pathForSong(kLocalSongs + 1);
    {  // a second of silence the mixer can open
        // The header must state rate, channels and format before the file is opened for writing.
        // One channel at 44100 samples a second makes the 44100 zeros below last one second.
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        std::vector<short> silence(44100);
        sf_write_short(file, silence.data(), static_cast<sf_count_t>(silence.size()));
        // Closing completes the file, so it must happen before the row tries to play it. The sound
        // replaces the letters downloadedSongs wrote.
        sf_close(file);
    }
    ZVSongBrowser* browser = openBrowser(nullptr);
    frames(kSettle);
    std::vector<CustomSongCell*> cells = rows(browser);
    ASSERT_EQ(cells.size(), 2u);
    // Only song 701 has real audio, and its place in the list is not assumed, so the row is picked
    // by id.
    CustomSongCell* playing = cells[0]->getSongObject()->getSongID() == kLocalSongs + 1 ? cells[0] : cells[1];
    CustomSongCell* other = playing == cells[0] ? cells[1] : cells[0];
    tapNode(playing->getSongWidget()->getPlaybackButton());
    // Asking with the path proves that this very file plays; the later check without a path asks
    // whether any music does.
    ASSERT_TRUE(audio->isBackgroundMusicPlaying(path));

    tapNode(other->getDeleteSongButton());  // another row's file: the music goes on
    frames(1);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying(path));
    // Now the file in use is deleted, so the music has to end along with it.
    tapNode(playing->getDeleteSongButton());
    frames(1);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(songs()->isSongDownloaded(kLocalSongs + 1));
    // The engine is shared by the whole program, so it is dropped here and does not reach the next
    // test.
    platform::FMODAudioEngine::purgeSharedEngine();
}

TEST_F(SongScreensTest, DeleteAllAsksThenRemovesEveryFileAndSlidesAway) {
    downloadedSongs(3);
    ZVSongBrowser* browser = openBrowser(nullptr);
    frames(kSettle);
    tapNode(browser->getDeleteAllButton());
    frames(kSettle);
    ui::FLAlertLayer* ask = topAlert();
    ASSERT_TRUE(ask);
    // The tag shows that the alert on top is the delete question and not some other popup.
    EXPECT_EQ(ask->getTag(), ZVSongBrowser::kDeleteAllTag);
    // The second button confirms; nothing has been deleted up to this point.
    ask->onBtn2(nullptr);
    frames(kSettle);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(songs()->isSongDownloaded(kLocalSongs + i));
        EXPECT_EQ(songs()->getSongInfoObject(kLocalSongs + i), nullptr);  // unused: forgotten
    }
    // After the delete the browser closes by itself, and the wait above covers its slide.
    EXPECT_EQ(find<ZVSongBrowser>(), nullptr);
}

TEST_F(SongScreensTest, TheSoundtracksListTheOfficialSongsThenThePracticeSong) {
    SongsLayer* list = SongsLayer::create();
    scene()->addChild(list, 200);
    list->showLayer(true);
    frames(2);
    auto* view = findIn<ui::CustomListView>(list);
    ASSERT_TRUE(view);
    // Twenty official songs with tracks 0 to 19, then the practice song with track -1, make 21
    // entries.
    ASSERT_EQ(view->entryCount(), 21u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(static_cast<SongObject*>(view->getEntries()->objectAtIndex(i))->getAudioTrack(), i);
    EXPECT_EQ(static_cast<SongObject*>(view->getEntries()->objectAtIndex(20))->getAudioTrack(), -1);
    // The search returns the first cell in tree order, which the next check confirms to be track
    // 0.
    SongCell* first = findIn<SongCell>(view);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getSongObject()->getAudioTrack(), 0);
    // The list is still sliding in after two frames, so the button is tapped only once it has
    // stopped.
    frames(kSettle);
    tapNode(first->getViewButton());
    frames(kSettle);
    EXPECT_TRUE(find<SongInfoLayer>());
}

// Only pages that have an address get a button; with no artist page the
// "More By" line goes too, and a song without a page offers no download.
TEST_F(SongScreensTest, TheCreditsOfferOnlyThePagesThatHaveAnAddress) {
    struct Case {
        const char* name;
        SongCredits links;
        bool download;
        int artistButtons;
    };
    // The four links are song, music, video and social page. The song page decides the download
    // button alone and the other three count as artist buttons, so a missing song page with music
    // and video gives no download and two buttons.
    const Case cases[] = {
        {"every page", {"song", "music", "video", "social"}, true, 3},
        {"no video channel or social page", {"song", "music", "", ""}, true, 1},
        {"no song page", {"", "music", "video", ""}, false, 2},
        {"nothing", {"", "", "", ""}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SongInfoLayer* credits = SongInfoLayer::create("Title", "Someone", c.links);
        ASSERT_TRUE(credits);
        EXPECT_EQ(credits->getDownloadButton() != nullptr, c.download);
        EXPECT_EQ(credits->artistButtonCount(), c.artistButtons);
        EXPECT_EQ(credits->getMoreByLabel() != nullptr, c.artistButtons > 0);
        // The label is null when there are no artist buttons, so its text is read only in the
        // other cases.
        if (c.artistButtons > 0) {
            EXPECT_EQ(credits->getMoreByLabel()->getString(), "More By Someone");
        }
    }
    // A custom song's music page is made from the artist's name, so it always shows.
    state::SongInfoObject* song = state::SongInfoObject::create(42, "Tune", "Some One", 0, 1, "", "", "", 0);
    // The three empty strings leave the song without links of its own, yet the credits made from
    // it offer a download and one artist button.
    SongInfoLayer* custom =
        SongInfoLayer::create(song->getSongName(), song->getArtistName(), creditsForSong(*song));
    EXPECT_TRUE(custom->getDownloadButton());
    EXPECT_EQ(custom->artistButtonCount(), 1);
}

TEST_F(SongScreensTest, SongOptionsWriteTheOffsetOnlyWhenItsTextWasEdited) {
    struct Case {
        const char* name;
        float before;
        const char* typed;  // null: the field is left alone
        float after;
        bool changed;
    };
    // The edit is judged by the text, not by the closing: retyping the shown 1.5 changes nothing,
    // while clearing the field writes 0. In the first case 1.234 must survive exactly, as writing
    // back a shown text could lose digits.
    const Case cases[] = {{"opened and closed", 1.234f, nullptr, 1.234f, false},
                          {"nothing set, nothing typed", 0, nullptr, 0, false},
                          {"cleared", 1.5f, "", 0, true},
                          {"typed", 0, "2.5", 2.5f, true},
                          {"typed back what it showed", 1.5f, "1.5", 1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_->setSongOffset(c.before);
        // Reset after the offset is set, so a true flag at the end can only come from the dialog.
        settings_->setSongChanged(false);
        SongOptionsLayer* options = SongOptionsLayer::create(settings_.get());
        options->show();
        frames(kSettle);
        // Null leaves the field alone, which differs from an empty text: that one clears it.
        if (c.typed) type(options->getOffsetInput(), c.typed);
        // The offset is handled on closing, so the checks come after this tap.
        tapNode(options->getCloseButton());
        EXPECT_EQ(find<SongOptionsLayer>(), nullptr);
        EXPECT_FLOAT_EQ(settings_->getSongOffset(), c.after);
        EXPECT_EQ(settings_->getSongChanged(), c.changed);
    }
}

TEST_F(SongScreensTest, SongOptionsFadesAreWrittenAtOnceWithoutMarkingTheSong) {
    SongOptionsLayer* options = SongOptionsLayer::create(settings_.get());
    options->show();
    frames(kSettle);
    tapNode(options->getFadeInToggle());
    tapNode(options->getFadeOutToggle());
    // Read while the dialog is still open, which shows that a fade is stored by the tap itself,
    // unlike the offset.
    EXPECT_TRUE(settings_->getFadeIn());
    EXPECT_TRUE(settings_->getFadeOut());
    // A second tap turns the fade off again, so the toggle writes both ways.
    tapNode(options->getFadeOutToggle());
    EXPECT_FALSE(settings_->getFadeOut());
    // The changed flag belongs to the offset edit; three fade taps must leave it unset.
    EXPECT_FALSE(settings_->getSongChanged());
}

}  // namespace
}  // namespace onlinescreentest
