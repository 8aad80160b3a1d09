// The official level pages: the colour blend, the recycled pages and what
// each shows, locks that explain themselves, the secret coin, and playing.

#include "ScreensFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "objects/core/GameObject.h"
#include "screens/levels/LevelPage.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/levels/PageColors.h"
#include "screens/menu/MenuLayer.h"
#include "state/levels/ZVGameLevel.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/scroll/TouchClock.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/ProgressBar.h"

namespace screenstest {
namespace {

using engine::Color3B;
using screens::LevelPage;
using screens::LevelSelectLayer;

// Compares channel by channel. The checks wrap it in EXPECT_TRUE, so a failure prints false and
// the streamed note, not the two colours.
bool same(Color3B a, Color3B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(PageColors, PalettesAndBlends) {
    // The palette has nine entries and repeats from page 9 on, so page 20 has the colour of entry
    // 2, {255, 0, 125}.
    const Color3B palette[] = {{0, 0, 255},   {255, 0, 255}, {255, 0, 125}, {255, 0, 0},  {255, 125, 0},
                               {255, 255, 0}, {0, 255, 0},   {0, 255, 255}, {0, 125, 255}};
    for (int p = 0; p < 9; ++p) {
        EXPECT_TRUE(same(screens::colorForPage(p), palette[p])) << p;
        EXPECT_TRUE(same(screens::colorForPage(p + 9), palette[p])) << p + 9;
    }
    // The blend is flat near both ends: at 0.1 it is still page 0's colour and at 0.8 already page
    // 1's. Between these two pages red alone changes, so one channel shows how far the blend has
    // gone.
    struct Blend {
        float fraction;
        Color3B expected;
    } blends[] = {
        {0.0f, {0, 0, 255}},    {0.1f, {0, 0, 255}},   {0.8f, {255, 0, 255}},
        {0.95f, {255, 0, 255}}, {0.5f, {140, 0, 255}},  // t = 0.55: 255 x 0.55 = 140.25
    };
    for (const Blend& b : blends)
        EXPECT_TRUE(same(screens::getColorValue(0, 1, b.fraction), b.expected)) << b.fraction;
    // Past the last page the blend runs to page 0's colour.
    EXPECT_TRUE(same(screens::colorForScroll(20.9f, 21), palette[0]));
    // With 21 pages, 20.9 and -0.1 are the same place on the wrapped row. Both must give the same
    // colour, or the background would jump as the scroll passes the end.
    EXPECT_TRUE(same(screens::colorForScroll(-0.1f, 21), palette[0]));
    // The ground is a dimmed form of the page colour, at 80 % here and 90 % on the next line.
    // Fractions are dropped: 255 x 0.9 = 229.5 becomes 229.
    EXPECT_TRUE(same(screens::groundColor1({100, 200, 255}), {80, 160, 204}));
    EXPECT_TRUE(same(screens::groundColor2({100, 200, 255}), {90, 180, 229}));
}

class LevelPagesTest : public ScreensTest {
  protected:
    // The first call in a test starts the director's first scene; later calls replace the running
    // one and need the frames for the change to take effect. The pointer belongs to the new scene,
    // so use the latest one after opening again.
    LevelSelectLayer* open(int page) {
        if (running()) {
            director()->replaceScene(LevelSelectLayer::scene(page));
            frames(2);
        } else {
            run(LevelSelectLayer::scene(page));
        }
        return find<LevelSelectLayer>(running());
    }
    LevelPage* shown(LevelSelectLayer* screen) { return screen->currentPage(); }
    ui::FLAlertLayer* alert() { return find<ui::FLAlertLayer>(running()); }
    // Gives an empty string when the popup has no text area, so a comparison fails instead of
    // reading through null.
    std::string alertText(ui::FLAlertLayer* a) {
        auto* area = find<ui::TextArea>(a);
        return area ? area->getString() : "";
    }
    engine::Vec2 boxCentre(LevelPage* page) { return centreOf(page->getLevelBox()); }
};

TEST_F(LevelPagesTest, FirstPageShowsTheFirstLevelAndArrowsTurnAndWrap) {
    LevelSelectLayer* screen = open(0);
    ASSERT_NE(screen, nullptr);
    LevelPage* page = shown(screen);
    ASSERT_NE(page, nullptr);
    // Pages count from 0 and level IDs from 1, so page 0 holds level 1 and page 13 holds level 14.
    EXPECT_EQ(page->getLevel()->getLevelID(), 1);
    EXPECT_FALSE(page->isLocked());
    EXPECT_EQ(page->getNormalLabel()->getString(), "0%");
    EXPECT_TRUE(same(screen->getBackground()->getColor(), {0, 0, 255}));
    // The ground takes the background's colour at 80 %: blue 255 becomes 204.
    EXPECT_TRUE(same(screen->getGround()->getGroundSprite3()->getColor(), {0, 0, 204}));

    key(engine::KEY_Right);
    // Sixty frames let the slide come to rest before the current page is read.
    frames(60);
    EXPECT_EQ(shown(screen)->getLevel()->getLevelID(), 2);
    EXPECT_TRUE(same(screen->getBackground()->getColor(), {255, 0, 255}));
    key(engine::KEY_Left);
    frames(60);
    // The first Left went back to level 1; this one leaves page 0 on the left and has to wrap to
    // the last page.
    key(engine::KEY_Left);
    frames(60);
    EXPECT_EQ(shown(screen)->getLevel()->getLevelID(), screens::kComingSoonID);
}

TEST_F(LevelPagesTest, OpeningAtTheLastPageShowsComingSoonWithoutTheCoin) {
    LevelSelectLayer* screen = open(20);
    LevelPage* page = shown(screen);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLevel()->getLevelID(), screens::kComingSoonID);
    // Reaching this page directly is not enough for the coin, which appears after scrolling far to
    // the right.
    EXPECT_EQ(page->getSecretCoin(), nullptr);
    // The size is asserted first because the next check indexes the list and casts its node
    // without a runtime test.
    ASSERT_EQ(page->getTransientNodes().size(), 1u);
    EXPECT_EQ(static_cast<engine::LabelBMFont*>(page->getTransientNodes()[0].get())->getString(),
              "Coming Soon!");
    EXPECT_FALSE(page->getNormalBar()->isVisible());
    page->onInfo();
    ASSERT_NE(alert(), nullptr);
}

TEST_F(LevelPagesTest, ALockedLevelShowsItsCountAndSaysHowManyCoinsAreMissing) {
    // Stat "8" counts the secret coins. It is raised before the screen opens so that the page is
    // built with 3 of the 10 coins: the label reads "3/10" and the popup asks for 10 - 3 = 7 more.
    state::GameStatsManager::sharedState()->incrementStat("8", 3);
    LevelSelectLayer* screen = open(13);  // level 14 needs ten secret coins
    LevelPage* page = shown(screen);
    ASSERT_EQ(page->getLevel()->getLevelID(), 14);
    EXPECT_TRUE(page->isLocked());
    EXPECT_FALSE(page->getNameLabel()->isVisible());
    bool countShown = false;
    // The transient nodes may be of several kinds, so the cast skips those that are not labels,
    // and the check does not depend on their order.
    for (const auto& node : page->getTransientNodes())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(node.get()))
            countShown |= label->getString() == "3/10";
    EXPECT_TRUE(countShown);

    tap(boxCentre(page));
    ui::FLAlertLayer* locked = alert();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(alertText(locked), "Collect 7 more <cy>Secret Coins</c> to unlock this <cl>level</c>!");
    // The click flag is static, not tied to one screen. A tap that just explains the lock must
    // leave it unset, since it marks a level as being started.
    EXPECT_FALSE(LevelSelectLayer::didClick());
}

TEST_F(LevelPagesTest, StarsTurnYellowOnlyOnceAwarded) {
    state::ZVGameLevel* first = state::OnlineLevelStore::sharedState()->getMainLevel(1, true);
    LevelSelectLayer* screen = open(0);
    EXPECT_TRUE(same(shown(screen)->getStarsLabel()->getColor(), {255, 255, 255}));
    state::GameStatsManager::sharedState()->completedLevel(first);
    // The first screen was built before the level was completed, so a new one is opened to show
    // the award.
    LevelSelectLayer* again = open(0);
    EXPECT_TRUE(same(shown(again)->getStarsLabel()->getColor(), {255, 255, 50}));
}

TEST_F(LevelPagesTest, TheSecretCoinAppearsFarRightAndIsTakenOnce) {
    LevelSelectLayer* screen = open(0);
    LevelPage* coinPage = nullptr;
    // The page index keeps counting past the last page instead of returning to 0. The last page
    // comes up at indexes 20, 41 and 62, and 62 = 2 x 21 + 20 is the first of these above 52,
    // hence 62 presses. Two frames are less than a slide is given elsewhere, so presses must add
    // up while the row still moves.
    for (int i = 0; i < 62 && !coinPage; ++i) {
        key(engine::KEY_Right);
        frames(2);
        LevelPage* page = shown(screen);
        if (page && page->getSecretCoin() && page->getLevel()->getLevelID() == screens::kComingSoonID)
            coinPage = page;
    }
    ASSERT_NE(coinPage, nullptr);
    EXPECT_GT(screen->getPageIndex(), 52);
    objects::GameObject* coin = coinPage->getSecretCoin();
    // The position is taken before the first tap because that tap hides the coin. The second tap
    // at the same point must not raise the count again.
    engine::Vec2 at = coin->convertToWorldSpaceAR({0, 0});
    tap(at);
    tap(at);
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat("8"), 1);
    EXPECT_TRUE(state::GameStatsManager::sharedState()->hasUniqueItem("secret04"));
    EXPECT_FALSE(coin->isVisible());
}

TEST_F(LevelPagesTest, PlayingStartsTheSongPausedThenOpensThePlaySceneOnce) {
    int opened = 0;
    state::ZVGameLevel* played = nullptr;
    // Stands in for the play scene: it counts the calls, keeps the level handed over and marks its
    // scene with type 5 so the last check can recognise it. It holds this test's locals by
    // reference and is valid only while the test runs.
    screens::ScreenLinks::get().playScene = [&](state::ZVGameLevel* level) {
        ++opened;
        played = level;
        engine::Scene* scene = engine::Scene::create();
        scene->setObjType(5);
        return scene;
    };
    LevelSelectLayer* screen = open(0);
    // The next page's box, beside this one, tapped before the first start
    // began its fade, and a key after it: neither starts a second level.
    const engine::Vec2 box = boxCentre(shown(screen));
    // Neighbouring pages lie one window width apart, so the same box on the next page is at this
    // offset.
    const engine::Vec2 next = box + engine::Vec2(director()->getWinSize().width, 0);
    // Both touches are sent with no frame between them, so the fade has had no time to advance
    // when the second one lands.
    for (const auto& [id, at] : {std::pair{1, box}, std::pair{2, next}}) {
        dispatcher().touchesBegan({{id, at}});
        dispatcher().touchesEnded({{id, at}});
    }
    EXPECT_TRUE(LevelSelectLayer::didClick());
    key(engine::KEY_Space);
    frames(60);
    EXPECT_EQ(opened, 1);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getLevelID(), 1);
    // The level must arrive with its level data loaded, not just its ID.
    EXPECT_FALSE(played->getLevelString().empty());
    EXPECT_EQ(game()->getLastScene(), state::LastGameScene::OfficialLevels);
    EXPECT_EQ(running()->getObjType(), 5);
}

// A flick too short to start a slide (25 to 39 points) still turns the page,
// and neither it nor a longer drag starts the level of the page it leaves; a
// tap that wobbles a few points stays a tap.
TEST_F(LevelPagesTest, ATouchThatTurnsThePageStartsNoLevel) {
    int opened = 0;
    screens::ScreenLinks::get().playScene = [&](state::ZVGameLevel*) {
        ++opened;
        return engine::Scene::create();
    };
    double now = 0;
    // The test drives the touch time itself, so the speed of a drag does not depend on the
    // machine. The clock reads a local by reference and therefore has to be removed before the
    // test returns.
    ui::TouchClock::set([&] { return now; });
    // A negative dx drags to the left and brings the next page; 30 to the right wraps from page 0
    // to the last page. The case that starts a level must stay last, because the loop ends there.
    struct Case {
        float dx;
        int shownLevel;
        bool starts;
    } cases[] = {{-25, 2, false},
                 {-39, 2, false},
                 {30, screens::kComingSoonID, false},
                 {-120, 2, false},
                 {-8, 1, true}};
    for (const Case& c : cases) {
        LevelSelectLayer* screen = open(0);
        const engine::Vec2 at = boxCentre(shown(screen));
        dispatcher().touchesBegan({{1, at}});
        now += 0.05;
        // The drag is split into two halves 0.05 s apart, so -25 points take 0.1 s, a speed of 250
        // points a second.
        dispatcher().touchesMoved({{1, at + engine::Vec2(c.dx / 2, 0)}});
        frames(1);
        now += 0.05;
        dispatcher().touchesMoved({{1, at + engine::Vec2(c.dx, 0)}});
        dispatcher().touchesEnded({{1, at + engine::Vec2(c.dx, 0)}});
        EXPECT_EQ(LevelSelectLayer::didClick(), c.starts) << c.dx;
        if (LevelSelectLayer::didClick()) break;  // the screen is left
        frames(60);
        EXPECT_EQ(shown(screen)->getLevel()->getLevelID(), c.shownLevel) << c.dx;
    }
    // The wobbling tap has just started the fade; these frames let it reach the play scene before
    // the calls are counted.
    frames(60);
    ui::TouchClock::set(nullptr);
    EXPECT_EQ(opened, 1);
    // The official songs are not installed here: the start asked for level 1's.
    EXPECT_EQ(engine::MissingResources::names(), std::vector<std::string>{"sound:track01.mp3"});
    // The list of missing names is shared, so it is emptied for the tests that follow.
    engine::MissingResources::clear();
}

TEST_F(LevelPagesTest, BackReturnsToTheMainMenu) {
    open(3);
    key(engine::KEY_Escape);
    frames(60);
    EXPECT_EQ(running()->getObjType(), screens::kMenuSceneType);
}

}  // namespace
}  // namespace screenstest
