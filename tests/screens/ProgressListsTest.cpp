// The achievements and statistics lists and the achievement banner: rows in
// order with their earned and locked states, the pages and their keys, the
// statistics rows, and the banner's text and run.

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "ScreensFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/LabelBMFont.h"
#include "screens/lists/AchievementBar.h"
#include "screens/lists/AchievementCell.h"
#include "screens/lists/AchievementsLayer.h"
#include "screens/lists/ListRegistration.h"
#include "screens/lists/StatsCell.h"
#include "screens/lists/StatsLayer.h"
#include "state/achievements/AchievementManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatsObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/ListRowFactory.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/text/TextArea.h"

namespace screenstest {
namespace {

using screens::AchievementsLayer;

// Walks the tree depth first, the root included, and puts a parent before its children. Matches
// are appended and out is not cleared, so callers pass an empty vector.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (auto* hit = dynamic_cast<T*>(root)) out.push_back(hit);
    for (const auto& child : root->getChildren()) collect<T>(child.get(), out);
}

// The rows of a list in their order.
template <class Cell>
std::vector<Cell*> rowsOf(engine::Node* list) {
    std::vector<Cell*> rows;
    collect<Cell>(list, rows);
    // The order of nodes in the tree need not be the order of the rows, so the cells are sorted by
    // their row number.
    std::sort(rows.begin(), rows.end(),
              [](Cell* a, Cell* b) { return a->getIndexPath().row < b->getIndexPath().row; });
    return rows;
}

// The texts come in tree order, and the tests rely on it: in these cells the first label is the
// title, and in a statistics cell the second is the value.
std::vector<std::string> labelsOf(engine::Node* row) {
    std::vector<engine::LabelBMFont*> labels;
    collect(row, labels);
    std::vector<std::string> texts;
    for (auto* l : labels) texts.push_back(l->getString());
    return texts;
}

// Gives the first text area's string, or an empty one when the row has no text area.
std::string descriptionOf(engine::Node* row) {
    std::vector<ui::TextArea*> areas;
    collect(row, areas);
    return areas.empty() ? "" : areas.front()->getString();
}

class ProgressListsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The row factories must be registered before a list is opened, and open() needs the
        // running scene started in the next line.
        screens::registerListRows();
        run(engine::Scene::create());
    }
    void TearDown() override {
        // The factories are shared between tests, so they are cleared here and registered again by
        // the next SetUp().
        ui::ListRowFactories::clear();
        ScreensTest::TearDown();
    }
    // Creates a layer on the running scene, shows it without the animation flag, and runs 40
    // frames, two thirds of a second, before the caller reads rows or taps buttons.
    template <class Layer>
    Layer* open() {
        Layer* layer = Layer::create();
        running()->addChild(layer, 100);
        layer->showLayer(false);
        frames(40);
        return layer;
    }
    static state::AchievementManager* achievements() { return state::AchievementManager::sharedState(); }
    // The cast is unchecked, so the list must hold dictionaries, and i must lie below its count.
    static engine::Dictionary* achievement(engine::Array* list, std::size_t i) {
        return static_cast<engine::Dictionary*>(list->objectAtIndex(i));
    }
};

TEST_F(ProgressListsTest, AchievementsListInOrderWithTheirEarnedAndLockedStates) {
    // The array is read again after open() has run its frames, so a counted reference holds it
    // until the test ends.
    engine::Ref<engine::Array> shown(AchievementsLayer::shownAchievements());
    ASSERT_GT(shown->count(), 20u);
    // The identifiers come from the first two entries, not from fixed names, so the test still
    // fits when the achievements are reordered.
    const std::string earned = achievement(shown.get(), 0)->valueForKey("identifier");
    const std::string underway = achievement(shown.get(), 1)->valueForKey("identifier");
    game()->reportAchievementWithID(earned, 100, true);
    achievements()->reportAchievementWithID(underway, 40, true);

    AchievementsLayer* list = open<AchievementsLayer>();
    auto rows = rowsOf<screens::AchievementCell>(list->getListLayer());
    // Only the first page is shown, so there are ten rows, and row i matches entry i of the array.
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Dictionary* d = achievement(shown.get(), i);
        std::vector<std::string> labels = labelsOf(rows[i]);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), d->valueForKey("title")) << i;
        // Only entry 0 was reported at 100, so it alone uses the achieved text. Entry 1 stands at
        // 40 and is the one row that may show "40%".
        bool isEarned = i == 0;
        EXPECT_EQ(descriptionOf(rows[i]),
                  d->valueForKey(isEarned ? "achievedDescription" : "unachievedDescription"))
            << i;
        bool showsPercent = std::find(labels.begin(), labels.end(), "40%") != labels.end();
        EXPECT_EQ(showsPercent, i == 1) << i;
    }
}

TEST_F(ProgressListsTest, PagesOfTenTurnByArrowsAndKeysAndHiddenAchievementsCountOnceEarned) {
    const int total = static_cast<int>(AchievementsLayer::shownAchievements()->count());
    // Page numbers start at 0. Taking 1 off first keeps a full last page from adding an empty one:
    // with ten to a page, 30 entries give page 2 and 31 give page 3.
    const int lastPage = (total - 1) / AchievementsLayer::kPageSize;
    AchievementsLayer* list = open<AchievementsLayer>();
    EXPECT_EQ(list->getPageLabel()->getString(), fmt::format("1 to 10 of {}", total));
    EXPECT_FALSE(list->getPrevButton()->isVisible());
    tap(centreOf(list->getNextButton()));
    EXPECT_EQ(list->getCurrentPage(), 1);
    EXPECT_EQ(list->getPageLabel()->getString(), fmt::format("11 to 20 of {}", total));
    EXPECT_TRUE(list->getPrevButton()->isVisible());
    key(engine::KEY_Left);
    EXPECT_EQ(list->getCurrentPage(), 0);
    key(engine::KEY_Left);  // the previous button is hidden on the first page
    EXPECT_EQ(list->getCurrentPage(), 0);
    // Three presses more than there are pages to turn, which must leave the list on its last page.
    for (int i = 0; i < lastPage + 3; ++i) key(engine::KEY_Right);
    EXPECT_EQ(list->getCurrentPage(), lastPage);
    EXPECT_FALSE(list->getNextButton()->isVisible());
    // With 25 entries the last page is 2 and holds 25 - 20 = 5 rows, and its label reads "21 to 25
    // of 25".
    const int onLast = total - lastPage * AchievementsLayer::kPageSize;
    EXPECT_EQ(rowsOf<screens::AchievementCell>(list->getListLayer()).size(),
              static_cast<std::size_t>(onLast));
    EXPECT_EQ(list->getPageLabel()->getString(),
              fmt::format("{} to {} of {}", lastPage * AchievementsLayer::kPageSize + 1, total, total));

    // The hidden achievements join the list once earned; the manager's list stays whole.
    const std::size_t all = achievements()->getAllAchievements()->count();
    // Two achievements are hidden while unearned. Earning one of them adds exactly one entry to
    // the shown list.
    EXPECT_EQ(static_cast<std::size_t>(total) + 2, all);
    game()->reportAchievementWithID("zarvix.ach.steam01", 100, true);
    EXPECT_EQ(AchievementsLayer::shownAchievements()->count(), static_cast<std::size_t>(total) + 1);
}

TEST_F(ProgressListsTest, StatisticsListTheirTitlesAndValuesAndDestroyedPlayersOnceThereAreAny) {
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    // Key "1" feeds the first row and key "6" the third, as the checks on rows 0 and 2 below show.
    stats->incrementStat("1", 321);
    stats->incrementStat("6", 7);
    const std::vector<std::string> titles = {"Total Jumps:",
                                             "Total Attempts:",
                                             "Collected Stars:",
                                             "Completed Levels:",
                                             "Completed Online Levels:",
                                             "Completed Demon Levels:",
                                             "Collected Secret Coins:",
                                             "Collected User Coins:",
                                             "Completed Map Packs:",
                                             "Liked/Disliked Levels:",
                                             "Rated Levels:"};
    auto* list = open<screens::StatsLayer>();
    auto rows = rowsOf<screens::StatsCell>(list->getListLayer());
    // Eleven rows, because the row for destroyed players is left out while its count is zero.
    ASSERT_EQ(rows.size(), titles.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(labelsOf(rows[i]).front(), titles[i]);
    EXPECT_EQ(labelsOf(rows[0])[1], "321");
    EXPECT_EQ(labelsOf(rows[2])[1], "7");

    // One destroyed player is enough to add a twelfth row at index 11. The rows are asked for
    // directly, so the list already open plays no part.
    stats->incrementStat("9");
    engine::Array* withDestroyed = screens::StatsLayer::statRows();
    ASSERT_EQ(withDestroyed->count(), 12u);
    auto* last = static_cast<state::StatsObject*>(withDestroyed->objectAtIndex(11));
    EXPECT_EQ(screens::StatsCell::getTitleFromKey(last->getKey()), "Players destroyed:");
    // A key without a title comes back unchanged.
    EXPECT_EQ(screens::StatsCell::getTitleFromKey("77"), "77");
}

TEST_F(ProgressListsTest, TheBannerNamesTheRewardSlidesInAndTellsTheQueueWhenItHasGone) {
    struct Case {
        const char* icon;
        const char* text;
    };
    // The part before the underscore picks the reward's name. An empty icon, one with no number
    // and one with a part too many all fall back to the description.
    const Case cases[] = {{"ship_14", "Unlocked new Ship!"},
                          {"bird_03", "Unlocked new UFO!"},
                          {"color2_07", "Unlocked new Color!"},
                          {"special_02", "Unlocked new Trail!"},
                          {"icon_13", "Unlocked new Icon!"},
                          {"", "Did it."},
                          {"icon_", "Did it."},
                          {"icon_1_2", "Did it."}};
    for (const Case& c : cases)
        EXPECT_EQ(screens::AchievementBar::create("Title", "Did it.", c.icon)->getText(), c.text) << c.icon;

    screens::AchievementBar* bar = screens::AchievementBar::create("Title", "Did it.", "ship_14");
    int finished = 0;
    bar->setOnFinished([&] { ++finished; });
    bar->show();
    EXPECT_EQ(bar->getParent(), running());
    // Read straight after show(), before any frame has moved the bar, so this is its resting place
    // outside the screen.
    const float start = bar->getBarLayer()->getPositionY();
    // After 90 frames, 1.5 s, the bar has come down by its full height and waits. Another 130
    // frames bring it to about 3.7 s, by when it has slid back and called the callback exactly
    // once.
    frames(90);
    EXPECT_NEAR(bar->getBarLayer()->getPositionY(), start - screens::AchievementBar::kBarHeight, 0.5f);
    EXPECT_EQ(finished, 0);
    frames(130);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(bar->getBarLayer()->getPositionY(), start, 0.5f);
}

}  // namespace
}  // namespace screenstest
