// The main menu: its buttons through real taps, the quit question, the
// profile button without an account, and the live-menu pointer.

#include "ScreensFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/LabelBMFont.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/menu/MenuLayer.h"
#include "screens/moregames/ZVMoreGamesLayer.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"

namespace screenstest {
namespace {

using screens::MenuLayer;

class MenuTest : public ScreensTest {
  protected:
    MenuLayer* openMenu() {
        run(MenuLayer::scene(false));
        return find<MenuLayer>(running());
    }
    ui::FLAlertLayer* alert() { return find<ui::FLAlertLayer>(running()); }
};

TEST_F(MenuTest, PlayOpensTheOfficialLevelsAfterTheFade) {
    MenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(running()->getObjType(), screens::kMenuSceneType);
    EXPECT_TRUE(game()->getMainMenuActive());
    engine::Size win = director()->getWinSize();
    tap({win.width / 2, win.height / 2 + 10});
    frames(40);
    EXPECT_NE(find<screens::LevelSelectLayer>(running()), nullptr);
    EXPECT_EQ(game()->getLastScene(), state::LastGameScene::PlayButton);
    EXPECT_FALSE(game()->getMainMenuActive());
}

TEST_F(MenuTest, QuitQuestionDeclinedDoesNothingAndAcceptedEndsTheGame) {
    openMenu();
    key(engine::KEY_Escape);
    ui::FLAlertLayer* question = alert();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getTag(), MenuLayer::kQuitAlert);
    tap(centreOf(question->getBtn1()));
    frames(40);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(director()->isEnded());

    key(engine::KEY_Escape);
    ASSERT_NE(alert(), nullptr);
    tap(centreOf(alert()->getBtn2()));
    frames(10);
    EXPECT_FALSE(director()->isEnded()) << "the game ends half a second later";
    frames(30);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(MenuTest, WithoutAnAccountTheProfileButtonIsHiddenAndDead) {
    game()->setClickedGarage(true);
    MenuLayer* menu = openMenu();
    EXPECT_FALSE(menu->getProfileButton()->isVisible());
    EXPECT_FALSE(menu->getProfileName()->isVisible());
    ASSERT_NE(menu->getProfileHint(), nullptr);
    EXPECT_FALSE(menu->getProfileHint()->isVisible());
    int opened = 0;
    screens::ScreenLinks::get().openProfile = [&](int) { ++opened; };
    tap({45, 105});
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(game()->getGameVariable("0048"));
}

TEST_F(MenuTest, TheProfileHintNeedsTheGarageVisitedAndTheProfileNeverOpened) {
    struct Case {
        bool garage, profileOpened, hint;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        game()->setClickedGarage(c.garage);
        game()->setGameVariable("0048", c.profileOpened);
        MenuLayer* menu = MenuLayer::node();
        EXPECT_EQ(menu->getProfileHint() != nullptr, c.hint) << c.garage << c.profileOpened;
    }
}

TEST_F(MenuTest, AMenuReplacingAMenuStaysTheLiveOne) {
    MenuLayer* first = openMenu();
    EXPECT_EQ(game()->getMenulayer(), first);
    director()->replaceScene(MenuLayer::scene(false));
    frames(3);
    MenuLayer* second = find<MenuLayer>(running());
    ASSERT_NE(second, first);
    EXPECT_EQ(game()->getMenulayer(), second);
}

TEST_F(MenuTest, MoreGamesShowsTheEmptyListAndTheMusicServiceAsks) {
    MenuLayer* menu = openMenu();
    menu->onMoreGames();
    frames(40);
    auto* list = find<screens::ZVMoreGamesLayer>(running());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getGameCodes().empty());
    list->exitLayer(nullptr);
    frames(40);

    menu->onNewgrounds();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->getTag(), MenuLayer::kMusicServiceAlert);
}

TEST_F(MenuTest, AfterAReloadTheOptionsOpenInstantlyOnTheNextFrame) {
    std::vector<bool> opened;
    screens::ScreenLinks::get().openOptions = [&](engine::Node*, int z, bool instant) {
        EXPECT_EQ(z, 100);
        opened.push_back(instant);
    };
    run(MenuLayer::scene(true));
    frames(2);
    EXPECT_EQ(opened, std::vector<bool>{true});
}

}  // namespace
}  // namespace screenstest
