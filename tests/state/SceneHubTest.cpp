/*
 * Checks which screen the game manager leads to when the player leaves a level, pops a scene or
 * reloads, and covers its links, smooth-fix trial, custom objects and key bindings. The fixture
 * puts fakes into the shared services, so a test acts on the manager and then reads the tag of the
 * director's next scene. Director, services and links outlive a single test, so whatever a test
 * changes in them has to be put back before the next one runs.
 */
#include <string>
#include <vector>

#include "FakeServices.h"
#include "StateFixture.h"
#include "engine/core/Director.h"
#include "platform/document/DS_Dictionary.h"
#include "state/bindings/KeybindingsManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameLinks.h"
#include "state/manager/GameVariable.h"

namespace statetest {
namespace {

namespace GV = state::GameVariable;
using state::LastGameScene;
using Screen = FakeNavigator::Screen;

// The game manager with a fake navigator and audio, and a director whose
// fades are the target scenes themselves, so the next scene names the screen.
class SceneHubTest : public StateFixture {
  protected:
    // The base SetUp comes first because it empties GameServices; fakes installed before it would
    // be wiped.
    void SetUp() override {
        StateFixture::SetUp();
        director()->reset();
        director()->setFadeTransitionFactory([](float, engine::Scene* scene) { return scene; });
        state::GameServices::get().navigator = &navigator_;
        state::GameServices::get().audio = &audio_;
    }
    // The services point at members of this fixture, so they are emptied before those members are
    // destroyed. The base TearDown comes last and drops the managers.
    void TearDown() override {
        director()->setFixedDeltaTime(0);
        director()->setFadeTransitionFactory({});
        director()->reset();
        state::GameServices::get() = {};
        StateFixture::TearDown();
    }
    static engine::Director* director() { return engine::Director::get(); }
    // Gives 0 when no next scene is set.
    static int nextScreen() {
        engine::Scene* next = director()->getNextScene();
        return next ? next->getTag() : 0;
    }
    // No frame is drawn between the request and the reading, so the result is the scene this very
    // call asked for, even when a loop makes several returns in a row.
    int returnTo(LastGameScene scene, state::ZVGameLevel* level) {
        game()->setLastScene(scene);
        game()->returnToLastScene(level);
        return nextScreen();
    }
    static state::ZVGameLevel* level(state::ZVLevelType type, int id) {
        auto* level = state::ZVGameLevel::create();
        level->setLevelType(type);
        level->setLevelID(id);
        return level;
    }

    FakeNavigator navigator_;
    FakeAudio audio_;
};

// The social buttons open the addresses set for them and earn their flag only
// when something opened: an empty address or no connection does neither.
TEST_F(SceneHubTest, SocialLinksOpenTheirSettingsAndAnEmptyOneEarnsNothing) {
    // Pointers to members let one loop run all three buttons: the link field to fill, the button
    // to press and the flag it should earn.
    struct Case {
        const char* name;
        std::string state::GameLinks::*address;
        bool (state::GameManager::*press)();
        bool (state::GameManager::*flag)() const;
    };
    const Case cases[] = {
        {"like", &state::GameLinks::socialPage, &state::GameManager::likeFacebook,
         &state::GameManager::getDidLikeFacebook},
        {"follow", &state::GameLinks::followPage, &state::GameManager::followTwitter,
         &state::GameManager::getDidFollowTwitter},
        {"subscribe", &state::GameLinks::videoChannel, &state::GameManager::subYouTube,
         &state::GameManager::getDidSubYouTube},
    };
    FakePlatform platform;
    state::GameServices::get().platform = &platform;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool online : {false, true}) {
            for (const char* address : {"", "https://links.test/page?a=1"}) {
                // A flag earned in an earlier pass would otherwise still be set and hide a button
                // that earns it wrongly.
                state::GameManager::resetSharedState();
                // All links are emptied before one is filled, so a button that reads another
                // button's link opens nothing and fails.
                state::GameLinks::get() = {};
                state::GameLinks::get().*c.address = address;
                platform.online = online;
                platform.opened.clear();
                // An empty address starts with its terminator, so *address is false for it. Of the
                // four passes per button only the online one with a real address opens.
                const bool opens = online && *address;
                EXPECT_EQ((game()->*c.press)(), opens) << online << " " << address;
                EXPECT_EQ((game()->*c.flag)(), opens);
                // Comparing the whole list also catches an address opened twice.
                EXPECT_EQ(platform.opened,
                          opens ? std::vector<std::string>{address} : std::vector<std::string>{});
            }
        }
    }
    // The editor guide needs no connection, only an address.
    platform.online = false;
    // The last pass of the loop was online with a real address, which is still recorded here and
    // would show up as a second entry.
    platform.opened.clear();
    state::GameLinks::get().editorGuide = "https://links.test/guide";
    game()->openEditorGuide();
    EXPECT_EQ(platform.opened, std::vector<std::string>{"https://links.test/guide"});
    EXPECT_TRUE(game()->getShowedEditorGuide());
    // Neither TearDown clears the links by name, so the guide's address is removed here.
    state::GameLinks::get() = {};
}

// Rating opens the store page through the activity and counts only when it
// is online and has a page to open.
TEST_F(SceneHubTest, RatingOpensTheStorePageOnlyOnlineAndWhereThereIsOne) {
    FakePlatform device;
    state::GameServices::get().platform = &device;
    // The four passes end with the only one that opens, online with a page; the three before it
    // must leave both flags unset.
    for (const bool online : {false, true}) {
        for (const bool page : {false, true}) {
            state::GameManager::resetSharedState();
            device.online = online;
            device.appPage = page;
            device.opened.clear();
            const bool opens = online && page;
            EXPECT_EQ(game()->rateGame(), opens) << online << page;
            EXPECT_EQ(game()->getDidRateGame(), opens);
            EXPECT_EQ(game()->getHasRatedGame(), opens);
            EXPECT_EQ(device.opened,
                      opens ? std::vector<std::string>{"app page"} : std::vector<std::string>{});
        }
    }
}

// Search, Leaderboards, PlayButton and the cast 42 all end at the main menu. Only SearchResults
// reaches the search screen, and only while the navigator has a search to show.
TEST_F(SceneHubTest, ReturnToLastSceneOpensTheRecordedScreen) {
    const struct {
        LastGameScene last;
        Screen screen;
    } cases[] = {
        {LastGameScene::MainMenu, Screen::MainMenu},        {LastGameScene::Creator, Screen::Creator},
        {LastGameScene::OwnLevels, Screen::OwnLevels},      {LastGameScene::Search, Screen::MainMenu},
        {LastGameScene::SavedLevels, Screen::SavedLevels},  {LastGameScene::Leaderboards, Screen::MainMenu},
        {LastGameScene::SearchResults, Screen::Search},     {LastGameScene::PlayButton, Screen::MainMenu},
        {static_cast<LastGameScene>(42), Screen::MainMenu},
    };
    for (const auto& c : cases) EXPECT_EQ(returnTo(c.last, nullptr), c.screen) << static_cast<int>(c.last);
    EXPECT_EQ(navigator_.searchedKey, "2_a_-_-_0");

    navigator_.hasSearch = false;
    EXPECT_EQ(returnTo(LastGameScene::SearchResults, nullptr), Screen::MainMenu);
    // The menu music starts once and is not restarted while it plays.
    EXPECT_EQ(audio_.music, "menuLoop.mp3");
    // Ten returns have run by now, nine from the table and one without a search, so a start on
    // each return would give 10.
    EXPECT_EQ(audio_.menuMusicStarts, 1);
}

// An own level returns to its edit page and an online one to its level page. With no level the
// creator screen opens, unless a return to the search is asked for.
TEST_F(SceneHubTest, LevelPageReturnDependsOnTheLevel) {
    EXPECT_EQ(returnTo(LastGameScene::LevelPage, level(state::ZVLevelType::Own, 3)), Screen::EditLevelPage);
    EXPECT_EQ(returnTo(LastGameScene::LevelPage, level(state::ZVLevelType::Online, 3)), Screen::LevelPage);
    EXPECT_EQ(returnTo(LastGameScene::LevelPage, nullptr), Screen::Creator);

    // The request holds for one return: going back clears it, so a later return without a level
    // goes to the creator screen again.
    game()->setReturnToSearch(true);
    EXPECT_EQ(returnTo(LastGameScene::LevelPage, nullptr), Screen::Search);
    EXPECT_FALSE(game()->getReturnToSearch());

    // Set again because the return above used it up. It is cleared even when there is no search to
    // go to, and would otherwise linger until one exists.
    game()->setReturnToSearch(true);
    navigator_.hasSearch = false;
    EXPECT_EQ(returnTo(LastGameScene::LevelPage, nullptr), Screen::Creator);
    EXPECT_FALSE(game()->getReturnToSearch());
}

// The page is the level's id less one, so level 14 opens page 13. Without a level the first page
// opens, not page -1.
TEST_F(SceneHubTest, OfficialLevelsReopenAtTheLevelsPage) {
    const struct {
        int id;  // 0: no level
        int page;
    } cases[] = {{1, 0}, {14, 13}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(returnTo(LastGameScene::OfficialLevels,
                           c.id ? level(state::ZVLevelType::Official, c.id) : nullptr),
                  Screen::OfficialLevels);
        EXPECT_EQ(navigator_.officialPage, c.page) << c.id;
    }
}

// With two scenes the pop succeeds and uncovers the lower one. With one left it reports false and
// moves to the main menu, as a plain pop would leave nothing to show.
TEST_F(SceneHubTest, SafePopSceneGoesToTheMainMenuFromTheLastScene) {
    engine::Scene* below = engine::Scene::create();
    director()->runWithScene(below);
    director()->pushScene(engine::Scene::create());
    EXPECT_TRUE(game()->safePopScene());
    EXPECT_EQ(director()->getNextScene(), below);
    EXPECT_EQ(director()->sceneCount(), 1);

    director()->reset();
    // Set after the reset, in the same order as in SetUp, so that the fade to the main menu is
    // again the bare scene whose tag can be read.
    director()->setFadeTransitionFactory([](float, engine::Scene* scene) { return scene; });
    director()->runWithScene(engine::Scene::create());
    EXPECT_FALSE(game()->safePopScene());
    EXPECT_EQ(nextScreen(), Screen::MainMenu);
    // The menu takes the place of the last scene; stacked on top of it, the count would be 2.
    EXPECT_EQ(director()->sceneCount(), 1);
}

// The limit is ten corrections: 9 keep the fix and 10 turn it off. Outside a trial even 12 change
// nothing, because the player chose the setting.
TEST_F(SceneHubTest, SmoothFixTrialTurnsTheFixOffAfterTooManyCorrections) {
    const struct {
        bool trial;
        int corrections;
        bool stillOn;
    } cases[] = {{false, 12, true}, {true, 10, false}, {true, 9, true}};
    for (const auto& c : cases) {
        // The counter has to start from zero in each case, or the 12 corrections of the first
        // would add to the 10 of the second.
        director()->reset();
        director()->setSmoothFix(true);
        director()->setSmoothFixCheck(true);
        director()->setFixedDeltaTime(0.5f);  // far from the frame interval: every frame is corrected
        for (int i = 0; i < c.corrections; ++i) director()->drawScene();
        // Stops here if frames went uncorrected, since the outcome below would then prove nothing.
        ASSERT_EQ(director()->getSmoothFixCounter(), c.corrections);

        // The variable is set before the trial flag because setting it leaves no trial running; in
        // the other order no case would be a trial.
        game()->setGameVariable(GV::SmoothFix, true);
        EXPECT_FALSE(game()->getTestSmoothFix());  // set by the player: no trial
        game()->setTestSmoothFix(c.trial);
        game()->didExitPlayscene();
        EXPECT_EQ(game()->getGameVariable(GV::SmoothFix), c.stillOn) << c.trial << c.corrections;
        // Leaving the level ends the trial whether or not the fix survived it.
        EXPECT_FALSE(game()->getTestSmoothFix());
    }
}

// The staged reload ends in the loading screen, with every property list
// read again rather than served from before the reload.
TEST_F(SceneHubTest, ReloadEndsInTheLoadingScreenWithFreshLists) {
    director()->runWithScene(engine::Scene::create());
    // Builds the manager now, so that what it loads on starting is loaded before the reload.
    game();
    // The reference keeps the old dictionary alive. Were it freed, the new one could land at the
    // same address and the pointers would compare equal although the list was read again.
    engine::Ref<engine::Dictionary> before(
        platform::ContentManager::sharedManager()->addDict("AchievementsDesc.plist"));
    game()->reloadAll(false, false, false);
    auto running = [] { return director()->getRunningScene() ? director()->getRunningScene()->getTag() : 0; };
    // Stops as soon as the loading screen runs and gives up after eight frames, so a stuck reload
    // fails the check below instead of looping forever.
    for (int frame = 0; frame < 8 && running() != Screen::Loading; ++frame) director()->drawScene();
    EXPECT_EQ(running(), Screen::Loading);
    EXPECT_NE(platform::ContentManager::sharedManager()->addDict("AchievementsDesc.plist"), before.get());
}

TEST_F(SceneHubTest, CustomObjectKeysCountDownAndSwapWithNeighbours) {
    state::GameManager* gm = game();
    // Stored out of order, so the sorted result cannot come from the order of insertion.
    gm->getCustomObjectDict()->setObject(engine::String::create("a"), "-1");
    gm->getCustomObjectDict()->setObject(engine::String::create("c"), "-3");
    gm->getCustomObjectDict()->setObject(engine::String::create("b"), "-2");
    std::vector<std::string> ordered;
    for (engine::Object* key : *gm->getOrderedCustomObjectKeys())
        ordered.push_back(static_cast<engine::String*>(key)->getString());
    EXPECT_EQ(ordered, (std::vector<std::string>{"-3", "-2", "-1"}));

    EXPECT_EQ(gm->reorderKey(-3, true), -3);  // the first has no key before it
    EXPECT_EQ(gm->stringForCustomObject("-3"), "c");
    // The two keys stay and their strings trade places: "c" moves from -3 to -2 and "b" from -2 to
    // -3. The result is the key the moved object now has, which a caller needs to keep hold of it.
    EXPECT_EQ(gm->reorderKey(-3, false), -2);
    EXPECT_EQ(gm->stringForCustomObject("-3"), "b");
    EXPECT_EQ(gm->stringForCustomObject("-2"), "c");
    EXPECT_EQ(gm->reorderKey(-7, false), -7);  // not stored

    // A new key is one below the smallest stored, here -3, which gives -4. Removing -2 later
    // leaves -4 the smallest, so the next key is -5 and the gap stays.
    EXPECT_EQ(gm->addNewCustomObject("d"), "-4");
    gm->removeCustomObject("-4");
    EXPECT_EQ(gm->addNewCustomObject("d"), "-4");  // the smallest key is reused
    gm->removeCustomObject("-2");
    EXPECT_EQ(gm->addNewCustomObject("e"), "-5");  // a key in the middle is not
    EXPECT_EQ(gm->stringForCustomObject("-2"), "");
}

TEST_F(SceneHubTest, KeyBindingsAnswerTheSpaceKeyAndKeepTheirGroups) {
    using state::KeybindingsManager;
    // Key 32 gives command 1 in each group and with all modifiers held, while its neighbour 31
    // gives 0, meaning no command.
    for (int group : {0, 1, 2}) {
        EXPECT_EQ(KeybindingsManager::commandForKeyNoMods(32, group), 1);
        EXPECT_EQ(KeybindingsManager::commandForKeyNoMods(31, group), 0);
        EXPECT_EQ(KeybindingsManager::commandForKey(32, group, true, true, true), 1);
    }
    EXPECT_EQ(KeybindingsManager::sharedState()->commandForKeyMods(32, 2), 1);
    EXPECT_EQ(KeybindingsManager::keyForCommand(1), 0);
    // The -1 guards the lower bound: a test for less than 4 alone would put it in group 1 with
    // command 3, but it belongs in group 2 with command 4.
    const std::pair<int, int> groups[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {-1, 2}};
    for (auto [command, group] : groups)
        EXPECT_EQ(KeybindingsManager::groupForCommand(command), group) << command;

    game();
    KeybindingsManager* bindings = KeybindingsManager::sharedState();
    // The first request makes the group's dictionary and files it under the number as text, "5"; a
    // second request must return that same object, not a new one.
    engine::Dictionary* group5 = bindings->keyToCommandForGroup(5);
    EXPECT_EQ(bindings->keyToCommandForGroup(5), group5);
    EXPECT_EQ(bindings->getKeyToCommandDict()->objectForKey("5"), group5);
    ASSERT_TRUE(game()->save());
    // The pointers in bindings and group5 date from before the managers were dropped, so the check
    // below asks for the shared state anew.
    restart();
    game();
    // Saved and read back even while empty.
    EXPECT_NE(KeybindingsManager::sharedState()->getKeyToCommandDict()->get<engine::Dictionary>("5"),
              nullptr);
}

}  // namespace
}  // namespace statetest
