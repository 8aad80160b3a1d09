// The screens of this folder drawn on a hidden surface at 16:9 (1280 x 720),
// 4:3 (1024 x 768) or 480 x 320, one size per test program run (pick it with
// --gtest_filter), with long level names. Each picture must use only
// resources that exist and show something; with ZV_SCREEN_SHOTS set to a
// folder they are written there as PNG files for a look.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "ScreensOnlineFixture.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureCache.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/comments/ShareCommentLayer.h"
#include "online_screens/hub/CreatorLayer.h"
#include "online_screens/search/LevelSearchLayer.h"
#include "online_screens/search/MoreSearchLayer.h"
#include "online_screens/share/ShareLevelLayer.h"
#include "online_screens/shared/ListRows.h"
#include "online_screens/songs/CustomSongLayer.h"
#include "online_screens/songs/SongInfoLayer.h"
#include "online_screens/songs/SongOptionsLayer.h"
#include "online_screens/songs/SongsLayer.h"
#include "online_screens/songs/ZVSongBrowser.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/LevelTools.h"
#include "state/levels/ZVGameLevel.h"
#include "support/Screenshots.h"

namespace onlinescreentest {
namespace {

using testsupport::Small;
using testsupport::Square;
using testsupport::Wide;

// Each test below is built once per window type, so a new test adds three pictures. The sizes come
// from the type parameter.
template <class W>
class OnlineShots : public testsupport::ShotTest<OnlineScreenTest, W> {
  protected:
    // The size goes to setUpOnline instead of the plain screen setup, so the service, the
    // navigator and the list rows are ready for each picture. The base class depends on W, which
    // is why inherited members need this-> throughout.
    void openWindow(engine::Size window) override { this->setUpOnline(window); }
};

using Windows = ::testing::Types<Wide, Square, Small>;
// The types are numbered in list order, so OnlineShots/0.CreatorHub is the wide picture, /1 the
// 4:3 one and /2 the small one. Reordering the list changes what an existing filter selects.
TYPED_TEST_SUITE(OnlineShots, Windows);

TYPED_TEST(OnlineShots, CreatorHub) {
    this->director()->replaceScene(online_screens::CreatorLayer::scene());
    this->shoot("creator_hub");
}

TYPED_TEST(OnlineShots, OwnLevelsWithLongNames) {
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    for (int i = 0; i < 4; ++i) {
        // The four rows differ: revisions run from 0 to 3, and levels 0 and 2 are verified while 1
        // and 3 are not, so both states appear in one picture.
        state::ZVGameLevel* level = glm->saved().createNewLevel();
        level->setLevelName(fmt::format("A Really Quite Long Level Name {}", i));
        level->setLevelRev(i);
        level->setIsVerified(i % 2 == 0);
    }
    // This list comes from the levels just created on the device, so there is no answer to wait
    // for.
    this->director()->replaceScene(
        online_screens::LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::MyLevels)));
    this->shoot("own_levels");
}

TYPED_TEST(OnlineShots, OnlineLevelsWithLongNames) {
    // The service must hold a level before a search can find it, and the search below uses the
    // same 20-character name.
    ASSERT_GT(this->uploadLevel("Twenty Letters Names"), 0);
    this->director()->replaceScene(online_screens::LevelBrowserLayer::scene(
        state::ZVSearchObject::create(state::SearchType::Search, "Twenty Letters Names")));
    // find looks in the running scene, so the fade has to end before the browser can be looked up.
    this->finishTransition();
    auto* browser = this->template find<online_screens::LevelBrowserLayer>();
    ASSERT_TRUE(browser);
    // The list may still be null before the answer arrives, so it is tested before its count.
    this->runUntil([&] { return browser->getLevels() && browser->getLevels()->count() > 0; });
    this->shoot("online_levels");
}

TYPED_TEST(OnlineShots, SearchAndFilters) {
    this->director()->replaceScene(online_screens::LevelSearchLayer::scene());
    this->shoot("level_search");
    // The filters open over the search page, so the second picture shows both.
    online_screens::MoreSearchLayer::create()->show();
    this->shoot("search_filters");
}

TYPED_TEST(OnlineShots, ShareDialogAndCommentEntryWithLongTexts) {
    state::ZVGameLevel* level = online::GameLevelManager::sharedState()->saved().createNewLevel();
    level->setLevelName("WWWWWWWWWWWWWWWWWWWW");
    // The level keeps its description base64 encoded, so the plain text is encoded first. Its 140
    // characters equal the limit given to the comment entry below.
    level->setLevelDesc(state::LevelTools::base64EncodeString(std::string(140, 'w')));
    this->director()->replaceScene(engine::Scene::create());
    // The frame lets the new empty scene become the running one before a popup is shown on it.
    this->frames(1);
    online_screens::ShareLevelLayer::create(level)->show();
    this->shoot("share_dialog");

    this->director()->replaceScene(engine::Scene::create());
    this->frames(1);
    auto* entry =
        online_screens::ShareCommentLayer::create("Post Update", 140, online::CommentType::Profile, 0);
    entry->show();
    // The text fills the entry's limit of 140 exactly, the longest case the layout has to hold.
    entry->updateDescText(std::string(140, 'w'));
    this->shoot("comment_entry");
}

TYPED_TEST(OnlineShots, SongScreensWithLongNames) {
    // setUpOnline registers the level list rows only; the song lists need their own.
    online_screens::registerSongRows();
    online::MusicDownloadManager* songs = online::MusicDownloadManager::sharedState();
    // Fields are split by ~|~ and alternate key and value, and ~:~ separates the two songs. Song
    // 801 has a long title and artist, 802 short ones, so one list shows both extremes.
    songs->createSongsInfo(
        "1~|~801~|~2~|~An Extremely Long Custom Song Title For Testing~|~3~|~4~|~4~|~Somebody With A Long "
        "Artist Name~|~5~|~9.87~:~1~|~802~|~2~|~Short~|~3~|~5~|~4~|~Kit~|~5~|~0.5");
    // The files stand for finished downloads. Their content is no audio, which is enough as
    // nothing is played here. Each temporary stream closes its file at the end of the statement.
    for (int id : {801, 802}) std::ofstream(songs->pathForSong(id)) << "tone";
    state::ZVGameLevel* level = state::ZVGameLevel::create();
    level->setSongID(801);
    state::LevelSettingsObject* settings = state::LevelSettingsObject::create();
    settings->setLevel(level);
    // Both objects are used by several screens across many frames, so Refs hold them before the
    // first frame is drawn.
    engine::Ref<state::ZVGameLevel> keepLevel(level);
    engine::Ref<state::LevelSettingsObject> keepSettings(settings);

    online_screens::CustomSongLayer::create(settings)->show();
    this->shoot("custom_song_popup");
    // The scene is not replaced, so the options open above the song popup.
    online_screens::SongOptionsLayer::create(settings)->show();
    this->shoot("song_options");

    this->director()->replaceScene(engine::Scene::create());
    this->frames(1);
    online_screens::ZVSongBrowser* browser = online_screens::ZVSongBrowser::create(settings);
    // The browser is added to the scene by hand and then slid in, unlike the popups, which show()
    // places by itself.
    this->director()->getRunningScene()->addChild(browser, 200);
    browser->showLayer(true);
    this->shoot("song_browser");

    this->director()->replaceScene(engine::Scene::create());
    this->frames(1);
    online_screens::SongsLayer* official = online_screens::SongsLayer::create();
    this->director()->getRunningScene()->addChild(official, 200);
    official->showLayer(true);
    this->shoot("soundtracks");
    // The credits of the first official song open over the soundtracks list.
    online_screens::SongInfoLayer::create(0)->show();
    this->shoot("song_credits");
}

}  // namespace
}  // namespace onlinescreentest
