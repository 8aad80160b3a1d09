// The icon garage through real touches: choices of every kind survive a
// save and a fresh load, locked items say what unlocks them, the icon and
// colour bars open on the page of the current choice, and the name field.

#include <fmt/format.h>

#include "ScreensFixture.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/icons/SimplePlayer.h"
#include "gameplay/icons/ZVRobotSprite.h"
#include "platform/activity/RecordingActivity.h"
#include "screens/garage/GarageKinds.h"
#include "screens/garage/ZVGarageLayer.h"
#include "screens/menu/MenuLayer.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameLinks.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"

namespace screenstest {
namespace {

using screens::GaragePage;
using screens::ZVGarageLayer;
using state::IconType;

class GarageTest : public ScreensTest {
  protected:
    ZVGarageLayer* open() {
        run(ZVGarageLayer::scene());
        frames(2);
        return find<ZVGarageLayer>(running());
    }
    void tapItem(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
    }
    // Key by key: a longer insert is a paste, which closes the keyboard.
    void type(const std::string& text) {
        for (char c : text) director()->getIMEDispatcher().insertText(&c, 1);
    }
    ui::FLAlertLayer* alert() { return find<ui::FLAlertLayer>(running()); }
    static std::string alertText(ui::FLAlertLayer* a) {
        auto* area = find<ui::TextArea>(a);
        return area ? area->getString() : "";
    }
    static std::string buttonText(ui::ButtonSprite* b) { return b ? b->getBtnLabel()->getString() : ""; }
    static std::string unachieved(const std::string& name) {
        auto* d = state::AchievementManager::sharedState()->getAchievementsWithID("zarvix.ach." + name);
        return d ? d->valueForKey("unachievedDescription") : "";
    }
    void dismissAlert() {
        if (ui::FLAlertLayer* a = alert()) {
            tap(centreOf(a->getBtn1()));
            frames(30);
        }
    }
};

TEST_F(GarageTest, ChoicesOfEveryKindTheColoursAndTheNameSurviveASaveAndAFreshLoad) {
    struct Choice {
        IconType type;
        int id;
    };
    const Choice choices[] = {{IconType::Ship, 3}, {IconType::Ball, 4},    {IconType::Bird, 5},
                              {IconType::Dart, 6}, {IconType::Special, 2}, {IconType::Cube, 4},
                              {IconType::Robot, 2}};
    for (const Choice& c : choices)
        if (c.type != IconType::Cube) game()->unlockIcon(c.id, c.type);
    game()->unlockColor(16, true);
    ZVGarageLayer* garage = open();
    ASSERT_NE(garage, nullptr);
    // The garage always opens on the cube tab.
    EXPECT_TRUE(garage->getPage(IconType::Cube)->isVisible());
    EXPECT_FALSE(garage->getPage(IconType::Ship)->isVisible());

    for (const Choice& c : choices) {
        tapItem(garage->getTab(c.type));
        GaragePage* page = garage->getPage(c.type);
        ASSERT_TRUE(page->isVisible()) << static_cast<int>(c.type);
        EXPECT_FALSE(garage->getTab(c.type)->isEnabled());
        tapItem(page->itemForId(c.id));
        EXPECT_EQ(page->getSelectedItem(), page->itemForId(c.id));
        EXPECT_TRUE(page->getSelectFrame()->isVisible());
    }
    EXPECT_EQ(garage->getPlayerPreview()->getRobotSprite()->isVisible(), true);

    // Main colour 16 stands at position 4 of the grid; secondary colour 1 at position 1.
    ui::MenuItemSpriteExtra* main16 = garage->getColorItems(true)[4];
    ASSERT_EQ(main16->getTag(), 16);
    tapItem(main16);
    tapItem(garage->getColorItems(false)[1]);
    EXPECT_EQ(garage->getSelectedColorItem(true), main16);

    tapItem(garage->getNameInput());
    ASSERT_TRUE(garage->getNameInput()->isAttached());
    EXPECT_EQ(garage->getNameInput()->getString(), "");  // "Player" is cleared for typing
    type("Zed 4!2");                                     // only letters and digits
    type("\n");
    EXPECT_FALSE(garage->getNameInput()->isAttached());

    ASSERT_TRUE(game()->save());
    director()->reset();
    state::GameManager::resetSharedState();
    engine::ReleasePool::get().drain();
    state::GameManager* loaded = state::GameManager::sharedState();
    EXPECT_EQ(loaded->getPlayerShip(), 3);
    EXPECT_EQ(loaded->getPlayerBall(), 4);
    EXPECT_EQ(loaded->getPlayerBird(), 5);
    EXPECT_EQ(loaded->getPlayerDart(), 6);
    EXPECT_EQ(loaded->getPlayerStreak(), 2);
    EXPECT_EQ(loaded->getPlayerFrame(), 4);
    EXPECT_EQ(loaded->getPlayerRobot(), 2);
    // A trail does not change the kind in use; the robot was the last icon chosen.
    EXPECT_EQ(loaded->getPlayerIconType(), IconType::Robot);
    EXPECT_EQ(loaded->getPlayerColor(), 16);
    EXPECT_EQ(loaded->getPlayerColor2(), 1);
    EXPECT_EQ(loaded->getPlayerName(), "Zed42");
    EXPECT_TRUE(loaded->getClickedName());
}

TEST_F(GarageTest, LockedItemsSayWhichAchievementUnlocksThemAndStayUnchosen) {
    struct Case {
        IconType tab;  // Cube with colour set: a colour square
        int id;
        int colourRow;  // 0 icon, 1 main colour, 2 secondary colour
        const char* achievement;
        const char* word;
        const char* button2;
    };
    const Case cases[] = {
        {IconType::Cube, 13, 0, "rate", "icon", "Rate Now!"},
        {IconType::Ship, 14, 0, "coins11", "ship", ""},
        {IconType::Bird, 3, 0, "coins04", "ufo", ""},
        {IconType::Cube, 5, 1, "level02a", "color", ""},            // main colour 5 is reward "color_06"
        {IconType::Cube, 13, 2, "facebook", "color", "Like Now!"},  // secondary 13 is "color2_14"
    };
    ZVGarageLayer* garage = open();
    ASSERT_NE(garage, nullptr);
    // The shortcuts are offered only while the store page and the social
    // page they open are set; without them the alert has "OK" alone.
    for (bool pagesSet : {false, true}) {
        if (pagesSet) {
            platform::Activity::setCurrent(std::make_unique<platform::RecordingActivity>());
            state::GameLinks::get().socialPage = "https://social.zarvix.test/";
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} {} {}", c.achievement, c.id, pagesSet));
            const std::string button2 = pagesSet ? c.button2 : "";
            ui::MenuItemSpriteExtra* item = nullptr;
            if (c.colourRow == 0) {
                tapItem(garage->getTab(c.tab));
                item = garage->getPage(c.tab)->itemForId(c.id);
            } else {
                for (ui::MenuItemSpriteExtra* square : garage->getColorItems(c.colourRow == 1))
                    if (square->getTag() == c.id) item = square;
                garage->getColorBar()->goToPage(0);
            }
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isVisible());
            tapItem(item);
            frames(30);
            ui::FLAlertLayer* locked = alert();
            ASSERT_NE(locked, nullptr);
            // The description's full stop gives way: the sentence goes on.
            std::string description = unachieved(c.achievement);
            ASSERT_FALSE(description.empty());
            ASSERT_EQ(description.back(), '.');
            description.pop_back();
            EXPECT_EQ(alertText(locked),
                      fmt::format("{} to <cl>unlock</c> this <cg>{}</c>!", description, c.word));
            EXPECT_EQ(buttonText(locked->getBtn1()), button2.empty() ? "OK" : "Close");
            EXPECT_EQ(buttonText(locked->getBtn2()), button2);
            dismissAlert();
            EXPECT_EQ(alert(), nullptr);
        }
    }
    platform::Activity::setCurrent(nullptr);
    state::GameLinks::get() = {};
    EXPECT_EQ(game()->getPlayerFrame(), 1);
    EXPECT_EQ(game()->getPlayerShip(), 1);
    EXPECT_EQ(game()->getPlayerColor(), 0);
    EXPECT_EQ(game()->getPlayerColor2(), 3);
    EXPECT_EQ(garage->getPage(IconType::Ship)->getSelectedItem(),
              garage->getPage(IconType::Ship)->itemForId(1));
}

TEST_F(GarageTest, IconPagesOpenOnTheCurrentIdAndLockedHiddenCubesHaveNoItem) {
    game()->unlockIcon(40, IconType::Cube);
    game()->setPlayerFrame(40);
    game()->setPlayerIconType(IconType::Ship);
    ZVGarageLayer* garage = open();
    ASSERT_NE(garage, nullptr);
    GaragePage* cubes = garage->getPage(IconType::Cube);
    // 64 cubes but 47 and 48 left out while locked: two pages.
    EXPECT_EQ(cubes->getItems().size(), 62u);
    EXPECT_EQ(cubes->itemForId(47), nullptr);
    EXPECT_NE(cubes->itemForId(46), nullptr);
    EXPECT_EQ(cubes->getBar()->getPages().size(), 2u);
    EXPECT_EQ(cubes->getBar()->getPage(), 1);  // (40 - 1) / 36
    EXPECT_TRUE(cubes->getSelectFrame()->isVisible());
    engine::Vec2 frame = cubes->getSelectFrame()->getPosition();
    engine::Vec2 item = cubes->convertToNodeSpace(centreOf(cubes->itemForId(40)));
    EXPECT_NEAR(frame.x, item.x, 0.5f);
    EXPECT_NEAR(frame.y, item.y, 0.5f);

    // The left arrow turns to the first page; the frame follows cube 40 off the screen.
    tapItem(cubes->getBar()->getLeftArrow());
    EXPECT_EQ(cubes->getBar()->getPage(), 0);
    EXPECT_GT(cubes->convertToWorldSpace(cubes->getSelectFrame()->getPosition()).x,
              director()->getScreenRight());
    tapItem(cubes->getBar()->getRightArrow());
    EXPECT_EQ(cubes->getBar()->getPage(), 1);
    EXPECT_NEAR(cubes->getSelectFrame()->getPosition().x, item.x, 0.5f);

    // Ships fit one page: no arrows.
    EXPECT_EQ(garage->getPage(IconType::Ship)->getBar()->getLeftArrow(), nullptr);
    // Colours: three pages, the last with two short rows of four.
    ASSERT_EQ(garage->getColorBar()->getPages().size(), 3u);
    EXPECT_EQ(garage->getColorBar()->getPage(), 0);
    tapItem(garage->getColorBar()->getRightArrow());
    tapItem(garage->getColorBar()->getRightArrow());
    EXPECT_EQ(garage->getColorBar()->getPage(), 2);
    ui::MenuItemSpriteExtra* lastMain = garage->getColorItems(true)[27];
    ui::MenuItemSpriteExtra* lastSecond = garage->getColorItems(false)[27];
    EXPECT_LT(centreOf(lastSecond).y, centreOf(lastMain).y - 10);
    EXPECT_NEAR(centreOf(lastSecond).x, centreOf(lastMain).x, 0.5f);
}

TEST_F(GarageTest, ReChoosingTheMainColourKeepsTheScoreValidOtherChoicesClearIt) {
    ZVGarageLayer* garage = open();
    ASSERT_NE(garage, nullptr);
    game()->setPlayerScoreValid(true);
    tapItem(garage->getColorItems(true)[0]);  // colour 0 is already the main colour
    EXPECT_TRUE(game()->getPlayerScoreValid());
    tapItem(garage->getColorItems(false)[3]);  // colour 3 is already the secondary colour
    EXPECT_FALSE(game()->getPlayerScoreValid());
    game()->setPlayerScoreValid(true);
    tapItem(garage->getPage(IconType::Cube)->itemForId(1));
    EXPECT_FALSE(game()->getPlayerScoreValid());
}

TEST_F(GarageTest, AnEmptyNameBecomesPlayerAndTheBackArrowLeadsToTheMenu) {
    game()->setPlayerName("Ann");
    ZVGarageLayer* garage = open();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->getNameInput()->getString(), "Ann");
    tapItem(garage->getNameInput());
    for (int i = 0; i < 3; ++i) director()->getIMEDispatcher().deleteBackward();
    for (int i = 0; i < 20; ++i) type("a");
    EXPECT_EQ(garage->getNameInput()->getString().size(), 15u);
    for (int i = 0; i < 15; ++i) director()->getIMEDispatcher().deleteBackward();
    type("\n");
    EXPECT_EQ(game()->getPlayerName(), "Player");
    EXPECT_EQ(garage->getNameInput()->getString(), "Player");

    tapItem(garage->getBackButton());
    frames(40);
    EXPECT_EQ(find<ZVGarageLayer>(running()), nullptr);
    EXPECT_NE(find<screens::MenuLayer>(running()), nullptr);
}

// Every item that starts locked names the achievement that grants it, so
// its alert has something to say and the item can be earned.
TEST_F(GarageTest, EveryLockedItemHasAnAchievementThatUnlocksIt) {
    std::vector<std::string> silent;
    for (const screens::GarageKind& kind : screens::kGarageKinds)
        for (int id = 1; id <= kind.count; ++id)
            if (!game()->isIconUnlocked(id, kind.type) &&
                screens::descriptionForUnlock(id, kind.unlock).empty())
                silent.push_back(screens::rewardKeyFor(id, kind.unlock));
    for (int c = 0; c < ZVGarageLayer::kColorCount; ++c)
        for (bool main : {true, false}) {
            auto type = main ? screens::UnlockType::MainColor : screens::UnlockType::SecondColor;
            if (!game()->isColorUnlocked(c, main) && screens::descriptionForUnlock(c, type).empty())
                silent.push_back(screens::rewardKeyFor(c, type));
        }
    EXPECT_EQ(silent, std::vector<std::string>{});
    EXPECT_EQ(screens::rewardKeyFor(5, screens::UnlockType::MainColor), "color_06");
    EXPECT_EQ(screens::rewardKeyFor(13, screens::UnlockType::Cube), "icon_13");
    EXPECT_STREQ(screens::shownWordFor(screens::UnlockType::Dart), "wave");
    EXPECT_STREQ(screens::shownWordFor(static_cast<screens::UnlockType>(12)), " ");
    // The achievement behind an item, for the kinds up to the UFO only.
    EXPECT_EQ(screens::achievementForUnlock(13, screens::UnlockType::Cube), "zarvix.ach.rate");
    EXPECT_EQ(screens::achievementForUnlock(13, screens::UnlockType::SecondColor), "zarvix.ach.facebook");
    EXPECT_EQ(screens::achievementForUnlock(8, screens::UnlockType::Dart), "");
}

}  // namespace
}  // namespace screenstest
