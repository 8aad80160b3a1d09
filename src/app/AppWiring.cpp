/*
 * Joins the game's separate parts at start-up: the screens, online screens, community pages,
 * editor and gameplay reach each other through callbacks and factories registered here.
 * createApplication sets the file paths, makes sure an activity exists, installs the seams and
 * link addresses, then connects the screens and builds the controller that it returns. Most links
 * are lambdas, so the scene or layer behind them is created when the link is used, not during
 * wiring. addDriveCommands separately equips a drive session with its commands.
 */
#include "app/AppWiring.h"

#include "app/DriveDevice.h"
#include "app/EditCommands.h"
#include "app/PlayCommands.h"
#include "app/ViewCommands.h"
#include "app/wiring/ControllerLinks.h"
#include "app/wiring/EditorDialogs.h"
#include "app/wiring/GameAppServices.h"
#include "app/wiring/GameSeams.h"
#include "app/wiring/LinkAddresses.h"
#include "community/account/AccountLayer.h"
#include "community/flow/ListRows.h"
#include "community/leaderboards/LeaderboardsLayer.h"
#include "community/profile/ProfilePage.h"
#include "editor/layer/LevelEditorLayer.h"
#include "engine/nodes/Scene.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/menu/MenuGameLayer.h"
#include "gameplay/overlays/EditorScene.h"
#include "gameplay/overlays/PlayLayerOverlays.h"
#include "online_screens/info/LevelInfoLayer.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/own/OwnLevelLinks.h"
#include "online_screens/shared/ListRows.h"
#include "online_screens/shared/OnlineScreens.h"
#include "online_screens/shared/ScreenFlow.h"
#include "online_screens/songs/SongsLayer.h"
#include "online_screens/songs/ZVSongBrowser.h"
#include "platform/activity/Activity.h"
#include "platform/activity/DesktopActivity.h"
#include "platform/app/AppController.h"
#include "platform/files/FileOperation.h"
#include "screens/lists/ListRegistration.h"
#include "screens/loading/LoadingLayer.h"
#include "screens/navigation/ScreenLinks.h"
#include "screens/navigation/ScreenNavigator.h"
#include "screens/options/OptionsLinks.h"
#include "screens/support/SupportLayer.h"
#include "state/manager/GameLinks.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "ui/buttons/MenuItemToggler.h"

namespace app {

namespace {

// The screens' navigator, with the targets that the online screens own.
class GameNavigator : public screens::ScreenNavigator {
  public:
    engine::Scene* ownLevelsScene() override { return online_screens::ownLevelsScene(); }
    engine::Scene* savedLevelsScene() override { return online_screens::savedLevelsScene(); }
    engine::Scene* levelPageScene(state::ZVGameLevel* level) override {
        return online_screens::LevelInfoLayer::scene(level);
    }
    engine::Scene* editLevelPageScene(state::ZVGameLevel* level) override {
        return online_screens::EditLevelLayer::scene(level);
    }
    engine::Scene* searchScene(const std::string& key) override {
        return online_screens::searchSceneForKey(key);
    }
};

// The play layer running now, or null when there is none or the game manager's layer is of another
// type. Callers must check for null.
gameplay::PlayLayer* livePlayLayer() {
    return dynamic_cast<gameplay::PlayLayer*>(state::GameManager::sharedState()->getPlayLayer());
}

// The screens that open screens of other folders.
void connectScreenLinks() {
    // The link tables filled here are shared objects reached through get(), so each assignment
    // replaces the link that was there before.
    screens::ScreenLinks& links = screens::ScreenLinks::get();
    links.playScene = [](state::ZVGameLevel* level) { return gameplay::PlayLayer::scene(level); };
    links.creatorScene = [] { return online_screens::creatorScene(); };
    links.menuBackground = []() -> engine::Node* { return gameplay::MenuGameLayer::create(); };
    screens::linkGarageAndLists(links);
    screens::connectGameVariables();
    screens::registerListRows();
    screens::registerAchievementBar();
    online_screens::registerListRows();
    online_screens::registerSongRows();
    community::registerListRows();
    online_screens::ScreenLinks::get().leaderboardsScene = [](int board) {
        // The board arrives as a plain int and must hold a LeaderboardState value, since the cast
        // does no checking.
        return community::LeaderboardsLayer::scene(static_cast<community::LeaderboardState>(board));
    };
    online_screens::ScreenLinks::get().openProfile = [](int accountID, bool own) {
        // create may return null, and then no page opens.
        if (community::ProfilePage* page = community::ProfilePage::create(accountID, own)) page->show();
    };
    // The main menu's profile button opens the player's own hub.
    links.openProfile = [](int accountID) {
        if (community::ProfilePage* page = community::ProfilePage::create(accountID, true)) page->show();
    };
    screens::OptionsLinks::get().account = []() -> ui::OverlayLayer* {
        return community::AccountLayer::create();
    };
    screens::OptionsLinks::get().support = []() -> ui::OverlayLayer* {
        return screens::SupportLayer::create();
    };
    screens::OptionsLinks::get().songs = []() -> ui::OverlayLayer* {
        return online_screens::SongsLayer::create();
    };
    screens::OptionsLinks::get().songBrowser = []() -> ui::OverlayLayer* {
        // Opened from the options, the browser is given null as its argument.
        return online_screens::ZVSongBrowser::create(nullptr);
    };
    links.openSongs = [](engine::Node* parent, int z) {
        online_screens::SongsLayer* songs = online_screens::SongsLayer::create();
        if (!songs || !parent) return;
        // The layer is put into the parent's tree first and shown after that; z sets its place
        // among the parent's children.
        parent->addChild(songs, z);
        songs->showLayer(false);
    };

    gameplay::installPlayOverlays();
    // The same editor scene is also handed to gameplay through setEditorSceneFactory below; a
    // change of editor has to be made in both places.
    online_screens::OwnLevelLinks::get().editorScene = [](state::ZVGameLevel* level) {
        return editor::LevelEditorLayer::scene(level);
    };
    installEditorDialogs();
    gameplay::setEditorSceneFactory(
        [](state::ZVGameLevel* level) { return editor::LevelEditorLayer::scene(level); });
}

}  // namespace

platform::DesktopActivity::Options desktopActivityOptions() {
    platform::DesktopActivity::Options desktop;
    // Copies the link as it is at the time of the call. createApplication calls this before the
    // link addresses are installed and therefore sets the page again afterwards.
    desktop.appPageURL = state::GameLinks::get().storePage;
    return desktop;
}

// The order matters: the paths come first, and the link addresses must be installed before the
// desktop activity is given its store page. The caller owns the returned controller.
std::unique_ptr<engine::Application> createApplication(const host::LaunchSettings& settings) {
    platform::FileOperation::setFilePath(settings.dataDir.string());
    platform::FileOperation::setResourcePath(settings.resourcesDir.string());
    // The Java library and the driver install their own activity before the game starts.
    if (!platform::Activity::current())
        platform::Activity::setCurrent(std::make_unique<platform::DesktopActivity>(desktopActivityOptions()));

    installGameSeams({settings.serviceUrl});
    // The links follow the service's address, known only now; the desktop's
    // store page is one of them, whoever installed the activity.
    installLinkAddresses();
    // The cast gives null for an activity of another type, which is then left as it is.
    if (auto* desktop = dynamic_cast<platform::DesktopActivity*>(platform::Activity::current()))
        desktop->setAppPageURL(state::GameLinks::get().storePage);
    // GameServices is given a bare pointer, so the navigator must outlive this function. Being
    // static, it lives until the program ends, and a further call would reuse it.
    static GameNavigator navigator;
    state::GameServices::get().navigator = &navigator;
    connectScreenLinks();

    // The hooks look up the play layer each time they are called instead of keeping a pointer: no
    // level is running yet, and the layer can change from one call to the next.
    PlayLayerHooks play;
    play.showsEndOverlay = [] {
        gameplay::PlayLayer* layer = livePlayLayer();
        // Without a live play layer the answer is false.
        return layer && layer->getShowingEndLayer();
    };
    play.pauseWithOverlay = [] {
        if (gameplay::PlayLayer* layer = livePlayLayer()) layer->pauseGame(true);
    };
    // The loading scene is passed as a factory, so it is built when the services ask for it and
    // not here.
    auto services = std::make_unique<GameAppServices>([] { return screens::LoadingLayer::scene(false); },
                                                      std::move(play));
    // Ownership moves along a chain: the hooks into the services, the services into the
    // controller. Both services and play must not be used after they were moved.
    auto controller = std::make_unique<platform::AppController>(std::move(services));
    // Returning the unique_ptr moves the pointer and not the controller, so links that refer to
    // the object stay valid.
    connectController(*controller);
    return controller;
}

void addDriveCommands(host::DriveSession& session) {
    addPlayCommands(session);
    addEditCommands(session);
    addViewCommands(session);
    addDeviceCommands(session);
    fixDriveClock();
    // Gives a drive session three answers about a menu item: true or false for a toggler that is
    // on or off, and nullopt for an item that is no toggler, so a plain button is not mistaken for
    // a toggle that is off.
    session.setCheckedReader([](const engine::MenuItem* item) -> std::optional<bool> {
        if (const auto* toggle = dynamic_cast<const ui::MenuItemToggler*>(item)) return toggle->getIsActive();
        return std::nullopt;
    });
}

}  // namespace app
