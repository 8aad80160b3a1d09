// The hub, the search screen and the level browser against the local
// service, through real taps: a search with filters, paging the own levels,
// leaving a browser while its request runs, and a service that is down.

#include <fmt/format.h>

#include "ScreensOnlineFixture.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/levels/LevelSearch.h"
#include "online/levels/SavedLevels.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/cells/LevelCell.h"
#include "online_screens/cells/MapPackCell.h"
#include "online_screens/hub/CreatorLayer.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/search/LevelSearchLayer.h"
#include "online_screens/search/MoreSearchLayer.h"
#include "online_screens/search/SearchFilters.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/records/ZVMapPack.h"
#include "state/stats/GameStatsManager.h"
#include "support/NodeBoxes.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/lists/VorlListView.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"

namespace onlinescreentest {
namespace {

using online_screens::LevelBrowserLayer;
using online_screens::LevelSearchLayer;

// The helpers put a screen up with replaceScene, let frames run, and look widgets up by type.
// Pointers they return belong to the running scene, so a test has to look a screen up again after
// the scene changes.
class BrowserTest : public OnlineScreenTest {
  protected:
    online::GameLevelManager* glm() { return online::GameLevelManager::sharedState(); }
    // Own levels "Level 0" to "Level n-1", the newest first in the list.
    void makeOwnLevels(int n) {
        // createNewLevel puts the new level at the head of the list, so list order is the reverse
        // of creation order: after makeOwnLevels(12), index 0 is "Level 11" and index 11 is "Level
        // 0".
        for (int i = 0; i < n; ++i) glm()->saved().createNewLevel()->setLevelName(fmt::format("Level {}", i));
    }
    // The index counts from the newest level: with twelve levels, ownLevel(8) is "Level 3". The
    // array keeps ownership, and the cast relies on it holding nothing but levels.
    static state::ZVGameLevel* ownLevel(std::size_t index) {
        return static_cast<state::ZVGameLevel*>(
            state::LocalLevelManager::sharedState()->getLocalLevels()->objectAtIndex(index));
    }
    // Whether the level's row stands inside the list's box on screen.
    static bool rowInView(ui::ZVListLayer* panel, const state::ZVGameLevel* level) {
        // A panel without a list gives false like a row out of view, so a test expecting false
        // should first get a true answer from the same panel.
        if (!panel || !panel->getListView()) return false;
        const engine::Rect list = testsupport::worldBox(panel->getListView());
        auto* cell = findRow(panel, level);
        // The row's centre decides: a row cut by the list's edge still counts while its middle
        // shows. Both positions are in world coordinates, so scrolling is taken into account.
        return cell && list.containsPoint(centreOf(cell));
    }
    // Walks the tree depth first and matches the level by pointer, not by ID, because levels that
    // were never uploaded share the ID 0. The node must not be null.
    static online_screens::LevelCell* findRow(engine::Node* node, const state::ZVGameLevel* level) {
        if (auto* cell = dynamic_cast<online_screens::LevelCell*>(node); cell && cell->getLevel() == level)
            return cell;
        for (const auto& child : node->getChildren())
            if (auto* hit = findRow(child.get(), level)) return hit;
        return nullptr;
    }
    // The paged own levels, opened and filled.
    LevelBrowserLayer* openOwnLevels() {
        director()->replaceScene(
            LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::MyLevels)));
        // Own levels need no answer from the service, but the same wait serves: it ends once the
        // circle is hidden.
        return waitForBrowser();
    }
    // The own level's page, opened and settled.
    online_screens::EditLevelLayer* openPage(state::ZVGameLevel* level) {
        director()->replaceScene(online_screens::EditLevelLayer::scene(level));
        finishTransition();
        return find<online_screens::EditLevelLayer>();
    }
    // Waits until the browser on screen has its answer (or failure).
    LevelBrowserLayer* waitForBrowser() {
        // Taps that open a browser can start a scene transition, which has to end before the new
        // screen is looked up.
        finishTransition();
        LevelBrowserLayer* browser = find<LevelBrowserLayer>();
        // Null tells the caller that the tap led somewhere else; the tests assert on it before
        // they touch the browser.
        if (!browser) return nullptr;
        // A hidden loading circle stands for a finished request, whether it succeeded or failed. A
        // browser filled from the cache shows no circle, so the condition then holds from the
        // start.
        runUntil([&] { return !browser->getLoadingCircle()->isVisible(); });
        return browser;
    }
};

TEST_F(BrowserTest, TheHubOpensTheSearchWhoseFiltersReachTheService) {
    const int plain = uploadLevel("Canyon Run Long Name");
    // An ID above 0 shows that the upload succeeded; the comparison with the found row further
    // down depends on it.
    ASSERT_GT(plain, 0);
    // The search is made as a second player, so the level it finds is somebody else's.
    becomeAnotherPlayer("device-two");

    director()->replaceScene(online_screens::CreatorLayer::scene());
    finishTransition();
    auto* hub = find<online_screens::CreatorLayer>();
    ASSERT_TRUE(hub);
    // The search button is the last of the six.
    tapNode(hub->getButtonMenu()->getChildren().back().get());
    finishTransition();
    auto* search = find<LevelSearchLayer>();
    ASSERT_TRUE(search);

    // The service holds levels of its own, so search for this one by name.
    search->getField()->setString("Canyon Run Long Name");
    tapNode(search->getSearchButton());
    LevelBrowserLayer* browser = waitForBrowser();
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->getLevels());
    // The upload's name is meant to match one level on the service. The label then reads first,
    // last and total, here all 1.
    ASSERT_EQ(browser->getLevels()->count(), 1u);
    EXPECT_EQ(browser->getCountLabel()->getString(), "1 to 1 of 1");
    auto* cell = findIn<online_screens::LevelCell>(browser->getListLayer());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getLevel()->getLevelID(), plain);
    EXPECT_EQ(cell->getButtonCaption(), "Get It");
    EXPECT_TRUE(browser->getRefreshButton()->isVisible());

    // Back to the search; a demon filter leaves nothing to find.
    browser->onBack(nullptr);
    finishTransition();
    // The earlier pointer belongs to a search screen that has since been replaced, so the screen
    // is looked up again.
    search = find<LevelSearchLayer>();
    ASSERT_TRUE(search);
    tapNode(search->getDifficultyButton(online_screens::kDemonToggle));
    // The toggle writes into filters shared beyond this screen. Checking them before the search
    // tells a tap that missed from a filter that had no effect on the answer.
    EXPECT_TRUE(online_screens::SearchFilters::shared().difficulty(online_screens::kDemonToggle));
    tapNode(search->getSearchButton());
    browser = waitForBrowser();
    ASSERT_TRUE(browser);
    // No array and an empty array both count as an empty result.
    EXPECT_TRUE(!browser->getLevels() || browser->getLevels()->count() == 0u);
    EXPECT_EQ(browser->getCountLabel()->getString(), " ") << "no first or last entry to count";
}

// Twenty-five levels make two full pages and a last one of 25 - 20 = 5, which covers both ends: no
// back arrow on the first page and no next arrow on the last.
TEST_F(BrowserTest, OwnLevelsArePagedTenAtATime) {
    makeOwnLevels(25);
    LevelBrowserLayer* browser = openOwnLevels();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->getCountLabel()->getString(), "1 to 10 of 25");
    EXPECT_FALSE(browser->getPrevButton()->isVisible());
    EXPECT_TRUE(browser->getNextButton()->isVisible());
    // The label is checked straight after the tap, without waitForBrowser, since turning a page of
    // own levels involves no request.
    tapNode(browser->getNextButton());
    EXPECT_EQ(browser->getCountLabel()->getString(), "11 to 20 of 25");
    EXPECT_TRUE(browser->getPrevButton()->isVisible());
    tapNode(browser->getNextButton());
    EXPECT_EQ(browser->getCountLabel()->getString(), "21 to 25 of 25");
    EXPECT_EQ(browser->getLevels()->count(), 5u);
    EXPECT_FALSE(browser->getNextButton()->isVisible());
}

TEST_F(BrowserTest, AnEmptySavedListSaysSo) {
    director()->replaceScene(
        LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::SavedLevels)));
    LevelBrowserLayer* browser = waitForBrowser();
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->getEmptyText());
    // One word is enough to recognise the message, so the rest of its wording can change without
    // touching the test.
    EXPECT_NE(browser->getEmptyText()->getString().find("downloaded"), std::string::npos);
    // The label is hidden here, unlike after an online search without hits, where it stays and
    // holds a single space.
    EXPECT_FALSE(browser->getCountLabel()->isVisible());
}

// The order carries this test: request sent, browser destroyed, answer received, browser opened
// again. Each stage is asserted before the next, so a fast answer or a surviving browser can't
// make it pass by accident.
TEST_F(BrowserTest, LeavingABrowserWhileItsRequestRunsIsClean) {
    ASSERT_GT(uploadLevel("Left Behind"), 0);
    // The reference keeps the query alive after the first browser is gone, because its key is
    // needed to follow the request and to read the cache.
    engine::Ref<state::ZVSearchObject> query(
        state::ZVSearchObject::create(state::SearchType::Search, "Left Behind"));
    director()->replaceScene(LevelBrowserLayer::scene(query.get()));
    // One frame is enough to enter the scene and send the request. More frames would give the
    // answer time to arrive before the browser is left.
    frames(1);
    ASSERT_TRUE(glm()->isDLActive(query->getKey())) << "the request runs";
    // The browser goes before the answer comes.
    director()->replaceScene(engine::Scene::create());
    frames(2);
    // Draining the pool drops the pending references, so the browser is really destroyed while its
    // request is still open.
    engine::ReleasePool::get().drain();
    EXPECT_FALSE(find<LevelBrowserLayer>());
    // The request outlives the screen that made it. Its key stops being active once the answer has
    // been handled with no browser left to receive it.
    ASSERT_TRUE(runUntil([&] { return !glm()->isDLActive(query->getKey()); }));
    // The answer was cached for the next visit, which shows it at once.
    EXPECT_TRUE(glm()->search().getStoredOnlineLevels(query->getKey()));
    director()->replaceScene(LevelBrowserLayer::scene(query.get()));
    // A single frame and no wait: if the browser had to ask the service again, its circle would
    // still be visible at the check below.
    frames(1);
    auto* browser = find<LevelBrowserLayer>();
    ASSERT_TRUE(browser);
    EXPECT_FALSE(browser->getLoadingCircle()->isVisible());
    EXPECT_EQ(browser->getLevels()->count(), 1u);
}

TEST_F(BrowserTest, WithTheServiceDownTheBrowserOffersARetryAndStaysUsable) {
    // This has to come before the scene is built, because opening the browser already sends the
    // request.
    serviceDown();
    director()->replaceScene(
        LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::Trending)));
    LevelBrowserLayer* browser = waitForBrowser();
    ASSERT_TRUE(browser);
    EXPECT_FALSE(browser->getLoadingCircle()->isVisible());
    EXPECT_TRUE(browser->getRefreshButton()->isVisible());
    tapNode(browser->getRefreshButton());
    // The circle coming back proves that the tap started a new request. Without this check the
    // wait below would end at once on the old failure.
    EXPECT_TRUE(browser->getLoadingCircle()->isVisible());
    ASSERT_TRUE(runUntil([&] { return !browser->getLoadingCircle()->isVisible(); }));
    // After a second failure the button has to be there again, so that the player can go on
    // retrying.
    EXPECT_TRUE(browser->getRefreshButton()->isVisible());
}

// The row passes through three states: unfinished (view button, no claim button), finished but
// unclaimed (claim button alone), and claimed (view button again).
TEST_F(BrowserTest, AFinishedMapPackIsClaimedOnceFromItsRow) {
    director()->replaceScene(
        LevelBrowserLayer::scene(state::ZVSearchObject::create(state::SearchType::MapPacks)));
    LevelBrowserLayer* browser = waitForBrowser();
    ASSERT_TRUE(browser);
    auto* cell = findIn<online_screens::MapPackCell>(browser);
    ASSERT_TRUE(cell);  // the service's seeded pack
    EXPECT_TRUE(cell->getViewButton()->isVisible());
    EXPECT_FALSE(cell->getClaimButton());

    state::ZVMapPack* pack = cell->getPack();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    // The pack lists its level IDs as strings. A bare level with that ID and the online type is
    // enough for the statistics to record a completion, so nothing has to be downloaded or played.
    for (engine::Object* id : *pack->getLevels()) {
        state::ZVGameLevel* level = state::ZVGameLevel::create();
        level->setLevelID(static_cast<engine::String*>(id)->intValue());
        level->setLevelType(state::ZVLevelType::Online);
        stats->completedLevel(level);
    }
    // The row works out its buttons when it is loaded, so it has to be reloaded to take in the
    // completions just recorded.
    cell->reloadCell();
    ASSERT_TRUE(cell->getClaimButton());
    EXPECT_FALSE(cell->getViewButton()->isVisible()) << "only the claim button while unclaimed";
    tapNode(cell->getClaimButton());
    frames(2);
    // Completing the levels makes the pack claimable; this checks that the tap recorded the claim
    // itself.
    EXPECT_TRUE(stats->hasCompletedMapPack(pack->getPackID()));
    EXPECT_TRUE(cell->getViewButton()->isVisible());
    // Right after the claim the button still exists and is merely hidden. After the next reload it
    // is not created at all, so that check expects null instead.
    EXPECT_FALSE(cell->getClaimButton()->isVisible());
    for (engine::Object* label : *cell->getRewardLabels())
        EXPECT_EQ(static_cast<engine::LabelBMFont*>(label)->getColor(), engine::Color3B(255, 255, 50));
    cell->reloadCell();
    EXPECT_FALSE(cell->getClaimButton()) << "a claimed pack offers no second claim";
}

TEST_F(BrowserTest, TheFiltersPopupKeepsTheSongFilterRules) {
    director()->replaceScene(LevelSearchLayer::scene());
    finishTransition();
    online_screens::MoreSearchLayer* popup = online_screens::MoreSearchLayer::create();
    popup->show();
    // Taps go to positions on screen, so the popup gets thirty frames to settle before the first
    // one.
    frames(30);
    EXPECT_FALSE(popup->songSectionVisible());
    tapNode(popup->getToggle(online_screens::filter_keys::kSongFilter));
    EXPECT_TRUE(popup->songSectionVisible());
    EXPECT_TRUE(popup->getSongLabel()->isVisible());
    tapNode(popup->getModeButton(online_screens::MoreSearchLayer::kCustomTag));
    EXPECT_FALSE(popup->getSongLabel()->isVisible());
    // Custom mode leaves the song at 0 here, and going back to normal mode starts at 1, the first
    // song in the list.
    EXPECT_EQ(online_screens::SearchFilters::shared().song(), 0);
    tapNode(popup->getModeButton(online_screens::MoreSearchLayer::kNormalTag));
    EXPECT_EQ(online_screens::SearchFilters::shared().song(), 1);
    // Just the two-digit number and its separator are compared, so the title can be anything.
    EXPECT_EQ(popup->getSongLabel()->getString().substr(0, 4), "01: ");
    tapNode(popup->getPrevSong());
    EXPECT_EQ(online_screens::SearchFilters::shared().song(), 1) << "no song before the first";
}

TEST_F(BrowserTest, EveryQuickSearchAndFilterBoxReachesItsOwnSetting) {
    namespace fk = online_screens::filter_keys;
    using state::SearchType;
    // Each round opens a fresh search screen, because the tap before it left for a browser. The
    // type in the browser's search object is all that counts, so there is no wait for the service
    // to answer.
    for (SearchType type :
         {SearchType::MostDownloaded, SearchType::MostLiked, SearchType::Trending, SearchType::Recent,
          SearchType::Magic, SearchType::LatestStars, SearchType::Followed, SearchType::Friends}) {
        director()->replaceScene(LevelSearchLayer::scene());
        finishTransition();
        auto* search = find<LevelSearchLayer>();
        ASSERT_TRUE(search);
        tapNode(search->getQuickButton(type));
        finishTransition();
        auto* browser = find<LevelBrowserLayer>();
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->getSearchObject()->getType(), type);
    }
    director()->replaceScene(LevelSearchLayer::scene());
    finishTransition();
    online_screens::MoreSearchLayer* popup = online_screens::MoreSearchLayer::create();
    popup->show();
    frames(30);
    for (const char* key :
         {fk::kUncompleted, fk::kFeatured, fk::kOriginal, fk::kTwoPlayer, fk::kNoStar, fk::kCoins}) {
        // The filters are shared state and may start either way, so the test looks for a change of
        // value rather than for a fixed one. Naming the key in the message shows which box failed.
        const bool before = online_screens::SearchFilters::shared().flag(key);
        tapNode(popup->getToggle(key));
        EXPECT_NE(online_screens::SearchFilters::shared().flag(key), before) << key;
    }
}

TEST_F(BrowserTest, TheOwnListsStartAtTheLevelLastOpenedThoughItWasNeverShared) {
    makeOwnLevels(12);
    // Index 8 of twelve is "Level 3", the ninth row: still on the first page of ten, but too far
    // down to be seen without scrolling.
    state::ZVGameLevel* level = ownLevel(8);
    // With ID 0, which its eleven neighbours share, the level can't be told apart by ID, so the
    // lists have to remember it in some other way.
    ASSERT_EQ(level->getLevelID(), 0) << "never uploaded";
    ASSERT_TRUE(openPage(level));

    // The paged list: the level is on its first page, scrolled into view.
    LevelBrowserLayer* browser = openOwnLevels();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(rowInView(browser->getListLayer(), level));
    EXPECT_FALSE(rowInView(browser->getListLayer(), ownLevel(0))) << "the list moved down to it";

    // The whole list the game reopens after the editor.
    director()->replaceScene(online_screens::MyLevelsLayer::scene());
    finishTransition();
    // The unpaged list has its own screen and must scroll to the same level without another visit
    // to its page.
    EXPECT_TRUE(rowInView(find<ui::ZVListLayer>(), level));
}

TEST_F(BrowserTest, BackFromAnOwnLevelsPageGoesToThePagedOwnLevels) {
    makeOwnLevels(12);
    // Each case reaches a level's page by another route and names the range that the browser must
    // show after going back.
    struct Case {
        const char* how;
        std::function<void()> openPage;
        const char* count;  // on the browser back gets to
    };
    // The cases run in order on the same levels. The first creates a thirteenth, which is why each
    // total is 13 and the second page ends at 13 instead of 12.
    const Case cases[] = {
        {"a new level from the browser's New button",
         [&] {
             LevelBrowserLayer* browser = openOwnLevels();
             ASSERT_TRUE(browser);
             tapNode(browser->getNewButton());
             finishTransition();
         },
         "1 to 10 of 13"},
        {"a level opened with no search before it",
         [&] {
             glm()->setLastSearchKey("");
             openPage(ownLevel(3));
         },
         "1 to 10 of 13"},
        {"a level from the second page of the browser",
         [&] {
             LevelBrowserLayer* browser = openOwnLevels();
             ASSERT_TRUE(browser);
             tapNode(browser->getNextButton());
             // Among thirteen levels index 11 is the twelfth entry, so it stands second on the
             // second page and findRow would not meet it on the first.
             auto* row = findRow(browser->getListLayer(), ownLevel(11));
             ASSERT_TRUE(row);
             tapNode(row->getViewButton());
             finishTransition();
         },
         "11 to 13 of 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.openPage();
        // A failed ASSERT inside a lambda leaves that lambda alone, so the loop checks for itself
        // that the page is open before it goes back.
        ASSERT_TRUE(find<online_screens::EditLevelLayer>());
        director()->dispatchBackKey();
        LevelBrowserLayer* browser = waitForBrowser();
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->getSearchObject()->getType(), state::SearchType::MyLevels);
        EXPECT_EQ(browser->getCountLabel()->getString(), c.count);
        // Thirteen levels need two pages, so one arrow must show on either page. A list without
        // paging would show neither.
        EXPECT_TRUE(browser->getNextButton()->isVisible() || browser->getPrevButton()->isVisible());
    }
}

TEST_F(BrowserTest, TheSearchFieldOpensFromAnywhereOnItsBox) {
    director()->replaceScene(LevelSearchLayer::scene());
    finishTransition();
    auto* search = find<LevelSearchLayer>();
    ASSERT_TRUE(search);
    ui::TextInputNode* field = search->getField();
    const engine::Rect box = testsupport::worldBox(search->getFieldBox());
    const float y = box.getMidY();
    // The taps land 4 units inside the left edge, in the middle and 4 units inside the right edge,
    // so the whole width is covered and not just the text.
    for (float x : {box.getMinX() + 4, box.getMidX(), box.getMaxX() - 4}) {
        tap({x, y});
        // The same pointer means that the screen was not left. A fatal check is needed, because
        // the field would not outlive its screen.
        ASSERT_EQ(find<LevelSearchLayer>(), search) << "the back arrow took a tap on the box";
        EXPECT_TRUE(field->isAttached()) << "a tap at " << x - box.getMinX() << " along the box";
        // The field is detached after each tap; otherwise it would still be attached from the
        // previous one and the next check would prove nothing.
        field->onClickTrackNode(false);
        frames(1);
    }
    // Just left of the box, on the bar's rim, is no longer the field.
    tap({box.getMinX() - 3, y});
    EXPECT_FALSE(field->isAttached());
}

}  // namespace
}  // namespace onlinescreentest
