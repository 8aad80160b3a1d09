// The main menu: its buttons through real taps, the quit question, the
// profile button without an account, and the live-menu pointer.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/activity/RecordingActivity.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/menu/MenuLayer.h"
#include "screens/moregames/ZVMoreGamesLayer.h"
#include "screens/navigation/LinkSettings.h"
#include "screens/options/OptionsLayer.h"
#include "screens/options/VideoOptionsLayer.h"
#include "state/manager/GameLinks.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"

namespace screenstest {
namespace {

using screens::MenuLayer;

class MenuTest : public ScreensTest {
  protected:
    // Meant for the first scene of a test. Tests that need another menu afterwards replace the
    // scene and look the new menu up again.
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
    // A real tap just above the centre of the window, where the play button has to be; moving the
    // button away from there breaks this test.
    tap({win.width / 2, win.height / 2 + 10});
    frames(40);
    EXPECT_NE(find<screens::LevelSelectLayer>(running()), nullptr);
    EXPECT_EQ(game()->getLastScene(), state::LastGameScene::PlayButton);
    // The flag was true while the menu was shown, and leaving has to clear it.
    EXPECT_FALSE(game()->getMainMenuActive());
}

TEST_F(MenuTest, QuitQuestionDeclinedDoesNothingAndAcceptedEndsTheGame) {
    openMenu();
    key(engine::KEY_Escape);
    ui::FLAlertLayer* question = alert();
    ASSERT_NE(question, nullptr);
    // The tag tells the quit question from the menu's other popups, which use the same class.
    EXPECT_EQ(question->getTag(), MenuLayer::kQuitAlert);
    tap(centreOf(question->getBtn1()));
    // Gives the popup time to close, so that the next search cannot find the old one.
    frames(40);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(director()->isEnded());

    // Asking again shows that declining left the menu able to put the question a second time.
    key(engine::KEY_Escape);
    ASSERT_NE(alert(), nullptr);
    tap(centreOf(alert()->getBtn2()));
    frames(10);
    // The delay has to end between 10 and 40 frames after the tap: the game still runs at this
    // check and has ended at the next one.
    EXPECT_FALSE(director()->isEnded()) << "the game ends half a second later";
    frames(30);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(MenuTest, WithoutAnAccountTheProfileButtonIsHiddenAndDead) {
    // Set before the menu is built, because the hint is made only when the garage has been
    // visited. Without it there would be no hint whose visibility could be checked.
    game()->setClickedGarage(true);
    MenuLayer* menu = openMenu();
    EXPECT_FALSE(menu->getProfileButton()->isVisible());
    EXPECT_FALSE(menu->getProfileName()->isVisible());
    ASSERT_NE(menu->getProfileHint(), nullptr);
    EXPECT_FALSE(menu->getProfileHint()->isVisible());
    int opened = 0;
    // Counts the requests to open a profile; the tap below must cause none.
    screens::ScreenLinks::get().openProfile = [&](int) { ++opened; };
    tap({45, 105});
    EXPECT_EQ(opened, 0);
    // Variable "0048" records that the profile has been opened. A tap on the hidden button must
    // not set it, or the hint would not be made for later menus.
    EXPECT_FALSE(game()->getGameVariable("0048"));
}

TEST_F(MenuTest, TheProfileHintNeedsTheGarageVisitedAndTheProfileNeverOpened) {
    // The hint needs both conditions: garage visited and profile not yet opened gives one, while
    // changing either value gives none.
    struct Case {
        bool garage, profileOpened, hint;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        game()->setClickedGarage(c.garage);
        game()->setGameVariable("0048", c.profileOpened);
        // The hint is decided while the menu is built, so a new menu is made for each case and
        // does not have to be shown.
        MenuLayer* menu = MenuLayer::node();
        EXPECT_EQ(menu->getProfileHint() != nullptr, c.hint) << c.garage << c.profileOpened;
    }
}

TEST_F(MenuTest, AMenuReplacingAMenuStaysTheLiveOne) {
    MenuLayer* first = openMenu();
    EXPECT_EQ(game()->getMenulayer(), first);
    // The new menu is built before the old one leaves. The old one must therefore not clear the
    // game's pointer on its way out, since that would drop the new menu.
    director()->replaceScene(MenuLayer::scene(false));
    frames(3);
    MenuLayer* second = find<MenuLayer>(running());
    // The first menu may be gone by now, so its pointer is compared but not followed.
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
    // The list is closed and given time to leave before the next button's popup is looked for.
    list->exitLayer(nullptr);
    frames(40);

    menu->onNewgrounds();
    ASSERT_NE(alert(), nullptr);
    // The music service button asks first; the tag shows that the popup is this question.
    EXPECT_EQ(alert()->getTag(), MenuLayer::kMusicServiceAlert);
}

// The buttons of the menu by the frame they show, among those that take taps.
std::vector<std::string> menuButtons(engine::Node* root) {
    // Only these frames are reported; the other buttons of the menu do not affect the result.
    static const char* const kFrames[] = {"ZV_gpBtn_001.png",  "ZV_ngBtn_001.png",  "quillfenlogo_small.png",
                                          "zv_fbIcon_001.png", "zv_twIcon_001.png", "zv_ytIcon_001.png",
                                          "ZV_achBtn_001.png"};
    std::vector<std::string> found;
    // The walk calls itself for the children, which is why it is kept in a std::function and
    // captured by reference.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        // A picture counts only as the normal image of a button, so a logo placed as a plain
        // sprite is passed over.
        if (auto* item = dynamic_cast<ui::MenuItemSpriteExtra*>(node))
            if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage()))
                for (const char* frame : kFrames)
                    if (sprite->isFrameDisplayed(engine::SpriteFrameCache::get()->frameForKey(frame)))
                        found.push_back(frame);
        for (const auto& child : node->getChildren()) walk(child.get());
    };
    walk(root);
    // Sorting makes the result independent of the order in the node tree. Capitals sort before
    // small letters, so "ZV_" names come before "quillfenlogo" and "zv_".
    std::sort(found.begin(), found.end());
    return found;
}

// A link whose address is not set, and the game service where the platform
// has none, are not offered; the maker's logo then stays a plain picture.
TEST_F(MenuTest, OnlyLinksWithAnAddressAndServicesThePlatformHasAreButtons) {
    // With no links set and no game service on the platform, one of the seven frames is left as a
    // button.
    EXPECT_EQ(menuButtons(openMenu()), std::vector<std::string>{"ZV_achBtn_001.png"});

    // The activity and the addresses must be set before the next menu is created, because the menu
    // chooses its buttons while it is built. The three addresses and the game service add four
    // buttons to the one seen above.
    platform::Activity::setCurrent(std::make_unique<platform::RecordingActivity>());
    screens::LinkSettings::get().makerSite = "https://zarvix.test/";
    screens::LinkSettings::get().musicServicePage = "https://music.zarvix.test/";
    state::GameLinks::get().videoChannel = "https://video.zarvix.test/";
    director()->replaceScene(MenuLayer::scene(false));
    frames(3);
    MenuLayer* menu = find<MenuLayer>(running());
    EXPECT_EQ(menuButtons(menu),
              (std::vector<std::string>{"ZV_achBtn_001.png", "ZV_gpBtn_001.png", "ZV_ngBtn_001.png",
                                        "quillfenlogo_small.png", "zv_ytIcon_001.png"}));
    EXPECT_NE(menu->getGameServicesButton(), nullptr);
    // The activity and both link tables are shared, so they are reset here; otherwise later menus
    // would show these buttons too.
    platform::Activity::setCurrent(nullptr);
    screens::LinkSettings::get() = {};
    state::GameLinks::get() = {};
}

TEST_F(MenuTest, AfterAReloadTheOptionsOpenInstantlyWithTheVideoOptionsOnTop) {
    run(MenuLayer::scene(true));
    // Two frames are too few for a panel to slide in, so finding it here shows that it opened at
    // once.
    frames(2);
    auto* options = find<screens::OptionsLayer>(running());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getZOrder(), 100);
    // The search starts at the options panel, not at the scene, because the video options must
    // belong to it. Their order of 100 counts among that panel's children, apart from the panel's
    // own 100 in its parent.
    auto* video = find<screens::VideoOptionsLayer>(options);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getParent(), options);
    EXPECT_EQ(video->getZOrder(), 100);

    // Opened from its button the panel comes alone.
    director()->replaceScene(MenuLayer::scene(false));
    frames(3);
    find<MenuLayer>(running())->onOptions();
    frames(2);
    ASSERT_NE(find<screens::OptionsLayer>(running()), nullptr);
    // The video options come up by themselves only after a reload; in this menu they must be
    // absent even though the options are open.
    EXPECT_EQ(find<screens::VideoOptionsLayer>(running()), nullptr);
}
}  // namespace
}  // namespace screenstest
