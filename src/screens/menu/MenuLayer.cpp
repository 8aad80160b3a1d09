/*
 * Builds the main menu and routes its buttons, keys and alert answers to other screens, overlays
 * and services. setupMenu creates the groups in a fixed order, because later ones use positions
 * and nodes stored by earlier ones. Screens reached through ScreenLinks may be unset, and their
 * handlers then do nothing. Handlers that replace the scene call willClose first, while overlays
 * are added on top and leave the menu running. The layer registers itself with GameManager and,
 * where game services exist, as the sign-in delegate, and it withdraws both entries only if they
 * still point to it.
 */
#include "screens/menu/MenuLayer.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/accounts/ZVAccountManager.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/menu/MenuBackdrop.h"
#include "screens/moregames/ZVMoreGamesLayer.h"
#include "screens/navigation/LinkSettings.h"
#include "screens/navigation/SceneChange.h"
#include "screens/navigation/ScreenLinks.h"
#include "screens/options/OptionsLayer.h"
#include "screens/options/VideoOptionsLayer.h"
#include "state/manager/GameLinks.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace screens {

namespace {
constexpr int kMenuPrio = -500;
constexpr int kOverlayZ = 100;
constexpr float kQuitDelay = 0.5f;
constexpr const char* kMenuMusic = "menuLoop.mp3";
constexpr float kLogoBelowTop = 50;
constexpr float kMainRise = 10;
constexpr float kSideButtonOffset = 110;
constexpr engine::Vec2 kHintOffset{50, -50};
constexpr float kBottomRowRise = 45;
// The videos button makes the row one longer, so the buttons shrink to 0.82 and move closer
// together.
constexpr float kRowPaddingWithVideos = 3, kRowPadding = 5;
constexpr float kRowScaleWithVideos = 0.82f, kRowScale = 1.0f;
constexpr engine::Vec2 kMakerMenuOffset{50, 24};
constexpr engine::Vec2 kSocialOffset{22, 55};
constexpr float kSocialStep = 30;
constexpr float kSmallLinkScale = 0.8f, kSmallLinkTouch = 1.5f;
constexpr float kMoreGamesInset = 43, kMoreGamesScale = 0.9f;
constexpr engine::Vec2 kProfileButtonAt{45, 105};
constexpr engine::Vec2 kProfileNameAt{47, 141};
constexpr engine::Vec2 kProfileHintAt{121, 104};
constexpr float kProfileNameWidth = 70, kProfileNameMaxScale = 0.7f;
constexpr float kAlertWidth = 300;

// A label shrunk to at most `width` units with a largest scale of `maxScale`.
void fitLabel(engine::LabelBMFont* label, float width, float maxScale) {
    // Starting again from 1 matters when the text changes: a label shrunk for a long text would
    // otherwise stay small for a short one. With a width of 70 and a cap of 0.7, a 140 wide text
    // ends at 0.5, while an 80 wide one gets 0.875 and is capped to 0.7.
    label->setScale(1);
    float w = label->getContentSize().width;
    if (w > width) label->setScale(width / w);
    label->setScale(std::min(label->getScale(), maxScale));
}

// Callers treat an ID below 1 as nobody signed in.
int accountID() {
    return online::ZVAccountManager::sharedState()->getAccountID();
}
}  // namespace

engine::Scene* MenuLayer::scene(bool afterReload) {
    engine::Scene* scene = engine::Scene::create();
    scene->setObjType(kMenuSceneType);
    if (platform::AppController* app = platform::AppController::get()) app->setScenePointer(scene);
    MenuLayer* layer = node();
    // Without a layer the scene is still returned, empty but already given its type and passed to
    // the app.
    if (!layer) return scene;
    scene->addChild(layer);
    // Scheduled with no delay instead of called directly, so the options do not open while the
    // scene is still being put together.
    if (afterReload) layer->scheduleOnce([layer](float) { layer->onOptionsInstant(); }, "optionsInstant", 0);
    return scene;
}

MenuLayer* MenuLayer::node() {
    return engine::create<MenuLayer>();
}

MenuLayer::~MenuLayer() {
    // A menu that replaces this one has registered itself already; only our
    // own entry is cleared.
    state::GameManager* manager = state::GameManager::sharedState();
    if (manager->getMenulayer() == this) manager->setMenulayer(nullptr);
    willClose();
}

bool MenuLayer::init() {
    if (!engine::Layer::init()) return false;
    setupMenu();
    return true;
}

void MenuLayer::setupMenu() {
    engine::Director::get()->getTouchDispatcher().setTargetPrio(kMenuPrio);
    state::GameManager* manager = state::GameManager::sharedState();
    manager->fadeInMusic(kMenuMusic);
    manager->setMainMenuActive(true);
    manager->setLastScene(state::LastGameScene::MainMenu);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);

    const ScreenLinks& links = ScreenLinks::get();
    engine::Node* background = links.menuBackground ? links.menuBackground() : nullptr;
    // An unset link and a link that returns null both end with the still backdrop.
    addChild(background ? background : MenuBackdrop::create());

    engine::Director* director = engine::Director::get();
    engine::Sprite* logo = ui::spriteNamed("ZV_logo_001.png");
    logo->setPosition(director->getWinSize().width / 2, director->getScreenTop() - kLogoBelowTop);
    addChild(logo, 2);

    // The order counts: addMainButtons stores playPosition_ and addBottomRow stores
    // optionsButton_, both read by addControllerHints, and addProfileButton creates the nodes that
    // updateUserProfileButton changes without testing them.
    addMainButtons();
    addBottomRow();
    addMakerLinks();
    addMoreGames();
    manager->setFirstSetup(false);
    if (platform::PlatformToolbox::isControllerConnected()) addControllerHints();
    addProfileButton();
    updateUserProfileButton();
    // Registered after the children exist, so code that reaches the menu through the manager finds
    // it complete.
    manager->setMenulayer(this);
}

void MenuLayer::addMainButtons() {
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(win.width / 2, win.height / 2 + kMainRise);
    addChild(menu);
    // The play button stays at the menu's origin, so the menu's position is also the button's and
    // serves as the base for the controller hints.
    playPosition_ = menu->getPosition();

    auto* play = ui::makeSpriteButton("ZV_playBtn_001.png", [this](engine::Object*) { onPlay(); });
    auto* garage = ui::makeSpriteButton("ZV_garageBtn_001.png", [this](engine::Object*) { onGarage(); });
    auto* creator = ui::makeSpriteButton("ZV_creatorBtn_001.png", [this](engine::Object*) { onCreator(); });
    garage->setPosition(-kSideButtonOffset, 0);
    creator->setPosition(kSideButtonOffset, 0);
    for (auto* item : {play, garage, creator}) menu->addChild(item);

    state::GameManager* manager = state::GameManager::sharedState();
    // Shown until onGarage sets the flag. The picture lands 160 left of and 50 below the play
    // button, outside and under the garage button; the editor hint mirrors it on the right.
    if (!manager->getClickedGarage()) {
        engine::Sprite* hint = ui::spriteNamed("ZV_chrSel_001.png");
        hint->setPosition(menu->getPosition() +
                          engine::Vec2(-kSideButtonOffset - kHintOffset.x, kHintOffset.y));
        addChild(hint);
    }
    if (!manager->getClickedEditor()) {
        engine::Sprite* hint = ui::spriteNamed("ZV_lvlEdit_001.png");
        hint->setPosition(menu->getPosition() +
                          engine::Vec2(kSideButtonOffset + kHintOffset.x, kHintOffset.y));
        addChild(hint);
    }
}

void MenuLayer::addBottomRow() {
    engine::Director* director = engine::Director::get();
    bool videos = platform::EveryplayToolbox::isEveryplaySupported();
    float scale = videos ? kRowScaleWithVideos : kRowScale;
    engine::Menu* row = engine::Menu::create();
    row->setPosition(director->getWinSize().width / 2, director->getScreenBottom() + kBottomRowRise);
    addChild(row);

    // Makes a button, adds it to the row and returns it for callers that need to keep it. The
    // action is moved into the button's callback because it has to outlive this function; the
    // lambda itself is used only here, so capturing by reference is enough.
    auto add = [&](const char* frame, std::function<void()> action) {
        auto* item = ui::makeSpriteButton(
            frame, [action = std::move(action)](engine::Object*) { action(); }, scale);
        row->addChild(item);
        return item;
    };
    // As the videos button, the game-services button stands only where the
    // platform has the service, and the music-service button only while its
    // address is set.
    const bool services = platform::PlatformToolbox::hasGameServices();
    if (services) {
        auto* item = add("ZV_gpBtn_001.png", [this] { onGooglePlayGames(); });
        // The picture is kept so that googlePlaySignedIn can swap its frame later. The cast is
        // unchecked and relies on the button's normal image being a Sprite.
        gameServicesButton_ = static_cast<engine::Sprite*>(item->getNormalImage());
    }
    add("ZV_achBtn_001.png", [this] { onAchievements(); });
    optionsButton_ = add("ZV_optionsBtn_001.png", [this] { onOptions(); });
    add("ZV_statsBtn_001.png", [this] { onStats(); });
    if (videos) add("ZV_everyplayBtn_001.png", [this] { onEveryplay(); });
    if (!LinkSettings::get().musicServicePage.empty()) add("ZV_ngBtn_001.png", [this] { onNewgrounds(); });
    // Runs after the last button is added, so buttons left out above leave no gap in the row.
    row->alignItemsHorizontallyWithPadding(videos ? kRowPaddingWithVideos : kRowPadding);

    if (!services) return;
    platform::GooglePlayManager::sharedState()->setDelegate(this);
    // Called once by hand, because the player may already be signed in when the menu opens and the
    // icon must show it.
    googlePlaySignedIn();
}

void MenuLayer::addMakerLinks() {
    engine::Director* director = engine::Director::get();
    engine::Vec2 corner{director->getScreenLeft(), director->getScreenBottom()};
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(corner + kMakerMenuOffset);
    addChild(menu, 2);

    // A link whose address is not set is not offered: the maker's logo stays
    // as a plain picture and the social icons that have no page are left out.
    if (LinkSettings::get().makerSite.empty()) {
        engine::Sprite* logo = ui::spriteNamed("quillfenlogo_small.png");
        logo->setScale(kSmallLinkScale);
        // Takes the spot the button would have had. The logo goes on the layer because it is not a
        // menu item.
        logo->setPosition(menu->getPosition());
        addChild(logo, 2);
    } else {
        menu->addChild(ui::makeSpriteButton(
            "quillfenlogo_small.png", [this](engine::Object*) { onQuillfen(); }, kSmallLinkScale,
            kSmallLinkTouch));
    }
    struct Social {
        const char* frame;
        void (MenuLayer::*action)();
        const std::string& address;
    };
    const state::GameLinks& pages = state::GameLinks::get();
    const Social social[] = {{"zv_fbIcon_001.png", &MenuLayer::onFacebook, pages.socialPage},
                             {"zv_twIcon_001.png", &MenuLayer::onTwitter, pages.followPage},
                             {"zv_ytIcon_001.png", &MenuLayer::onYouTube, pages.videoChannel}};
    // The point moves on only after an icon has been placed, so the ones present stay side by
    // side. If the second address is empty, the first icon stands 22 from the screen edge and the
    // third at 52 instead of 82.
    engine::Vec2 at = corner + kSocialOffset;
    for (const Social& s : social) {
        if (s.address.empty()) continue;
        // The action is copied into the callback, because s and its table are gone once this
        // function returns.
        auto* item = ui::makeSpriteButton(
            s.frame, [this, action = s.action](engine::Object*) { (this->*action)(); }, kSmallLinkScale,
            kSmallLinkTouch);
        // The running point is in screen coordinates, while the item's position counts from the
        // menu.
        item->setPosition(menu->convertToNodeSpace(at));
        menu->addChild(item);
        at.x += kSocialStep;
    }
}

void MenuLayer::addMoreGames() {
    engine::Director* director = engine::Director::get();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(director->getScreenRight() - kMoreGamesInset,
                      director->getScreenBottom() + kBottomRowRise);
    addChild(menu, 2);
    menu->addChild(ui::makeSpriteButton(
        "ZV_moreGamesBtn_001.png", [this](engine::Object*) { onMoreGames(); }, kMoreGamesScale));
}

void MenuLayer::addControllerHints() {
    struct Hint {
        const char* frame;
        engine::Vec2 offset;  // from the play button
        float scale;
    };
    const Hint hints[] = {{"controllerBtn_Start_001.png", {0, -66}, 1},
                          {"controllerBtn_Y_001.png", {kSideButtonOffset, -45}, 0.8f},
                          {"controllerBtn_X_001.png", {-kSideButtonOffset, -45}, 0.8f}};
    for (const Hint& h : hints) {
        engine::Sprite* sprite = ui::spriteNamed(h.frame);
        sprite->setScale(h.scale);
        sprite->setPosition(playPosition_ + h.offset);
        addChild(sprite, 2);
    }
    if (optionsButton_ && optionsButton_->getParent()) {
        engine::Sprite* down = ui::spriteNamed("controllerBtn_DPad_Down_001.png");
        down->setScale(0.5f);
        // The button's position is relative to its row, so it is converted before it is used on
        // the layer. The row has been aligned by now; measured earlier, the hint would miss the
        // button.
        down->setPosition(optionsButton_->getParent()->convertToWorldSpace(optionsButton_->getPosition()) +
                          engine::Vec2(0, -34));
        addChild(down, 2);
    }
    // Leaves the whole function, so a hint that does not concern the pointer has to be added above
    // this line.
    if (state::GameManager::sharedState()->getGameVariable(state::GameVariable::MouseControlOff)) return;
    // The stick moves a pointer and A clicks: say so beside the two.
    engine::Director* director = engine::Director::get();
    // With an account signed in the profile button is visible, and the pointer hints stand 15
    // units higher.
    float y = director->getWinSize().height / 2 + (accountID() >= 1 ? 40 : 25);
    engine::Vec2 stick{director->getScreenLeft() + 25, y};
    const struct {
        const char* frame;
        const char* caption;
        engine::Vec2 at;
    } pointer[] = {{"controllerBtn_LThumb_001.png", "Mouse", stick},
                   {"controllerBtn_A_001.png", "Click", stick + engine::Vec2(0, -30)}};
    for (const auto& p : pointer) {
        engine::Sprite* sprite = ui::spriteNamed(p.frame);
        sprite->setPosition(p.at);
        addChild(sprite, 2);
        engine::LabelBMFont* label = engine::LabelBMFont::create(p.caption, "goldFont.fnt");
        label->setScale(0.5f);
        label->setAnchorPoint({0, 0.6f});
        // The caption begins 5 units past the picture's right edge: for a picture 30 wide that is
        // 20 right of its centre.
        label->setPosition(p.at + engine::Vec2(sprite->getContentSize().width / 2 + 5, 0));
        addChild(label, 2);
    }
}

void MenuLayer::addProfileButton() {
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(win.width / 2, win.height / 2 + kMainRise);
    addChild(menu, 2);
    profileButton_ =
        ui::makeSpriteButton("ZV_profileButton_001.png", [this](engine::Object*) { onMyProfile(); });
    // The constant is a screen position and the menu stands near the centre. In a 480 by 320
    // window the menu is at 240, 170, so 45, 105 becomes -195, -65 inside it.
    profileButton_->setPosition(menu->convertToNodeSpace(kProfileButtonAt));
    menu->addChild(profileButton_);

    // A blank stands in until updateUserProfileButton fills in the user's name.
    profileName_ = engine::LabelBMFont::create(" ", "goldFont.fnt");
    profileName_->setPosition(kProfileNameAt);
    fitLabel(profileName_, kProfileNameWidth, kProfileNameMaxScale);
    addChild(profileName_, 2);

    state::GameManager* manager = state::GameManager::sharedState();
    // The hint waits until the garage has been visited and goes once the profile has been opened.
    // As the garage hint needs the opposite garage flag, one menu does not start with both.
    if (!manager->getGameVariable(state::GameVariable::OpenedOwnProfile) && manager->getClickedGarage()) {
        profileHint_ = ui::spriteNamed("ZV_viewProfileTxt_001.png");
        profileHint_->setPosition(kProfileHintAt);
        addChild(profileHint_, 2);
    }
}

// Can be called again when the account changes, as it sets visibility both ways. It needs the
// nodes from addProfileButton; the hint alone may be missing.
void MenuLayer::updateUserProfileButton() {
    bool loggedIn = accountID() >= 1;
    profileButton_->setVisible(loggedIn);
    profileName_->setVisible(loggedIn);
    if (profileHint_) profileHint_->setVisible(loggedIn);
    if (!loggedIn) return;
    profileName_->setString(online::ZVAccountManager::sharedState()->getAccountUserName());
    // Fitted after the text is set, because the scale depends on the new name's width.
    fitLabel(profileName_, kProfileNameWidth, kProfileNameMaxScale);
}

void MenuLayer::addOverlay(engine::Node* layer) {
    if (layer) addChild(layer, kOverlayZ);
}

void MenuLayer::onPlay() {
    // Gives up the sign-in delegate before the fade, so a result arriving during it does not reach
    // a menu that is leaving.
    willClose();
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::PlayButton);
    replaceWithFade(LevelSelectLayer::scene(0));
}

void MenuLayer::onGarage() {
    const auto& make = ScreenLinks::get().garageScene;
    // Tested before willClose: with no garage linked in, the menu stays on screen and has to
    // remain active.
    if (!make) return;
    willClose();
    state::GameManager::sharedState()->setClickedGarage(true);
    replaceWithFade(make());
}

void MenuLayer::onCreator() {
    const auto& make = ScreenLinks::get().creatorScene;
    if (!make) return;
    willClose();
    // Remembers the visit, so the next menu is built without the editor hint.
    state::GameManager::sharedState()->setClickedEditor(true);
    replaceWithFade(make());
}

void MenuLayer::onGooglePlayGames() {
    // Signed in, the button syncs achievements before showing them; otherwise the same button
    // starts the sign-in.
    if (platform::PlatformToolbox::isSignedInGooglePlay()) {
        state::GameManager::sharedState()->syncPlatformAchievements();
        platform::PlatformToolbox::showAchievements();
    } else {
        platform::PlatformToolbox::signInGooglePlay();
    }
}

void MenuLayer::googlePlaySignedIn() {
    // The button is missing where the platform has no game services.
    if (!gameServicesButton_) return;
    bool signedIn = platform::PlatformToolbox::isSignedInGooglePlay();
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::get()->frameForKey(signedIn ? "ZV_gpgBtn_001.png" : "ZV_gpBtn_001.png");
    // If the frame is not in the cache, the icon keeps its present picture.
    if (frame) gameServicesButton_->setDisplayFrame(frame);
    if (signedIn) {
        // The lambda captures nothing, and the sync is scheduled because this function also runs
        // while the menu is still being set up.
        scheduleOnce([](float) { state::GameManager::sharedState()->syncPlatformAchievements(); },
                     "syncPlatformAchievements", 0);
    }
}

void MenuLayer::onAchievements() {
    // The opener receives this layer and the overlay order, so the list can be placed where
    // addOverlay would put it.
    if (const auto& open = ScreenLinks::get().openAchievements) open(this, kOverlayZ);
}

void MenuLayer::onStats() {
    if (const auto& open = ScreenLinks::get().openStats) open(this, kOverlayZ);
}

void MenuLayer::openOptions(bool instant) {
    OptionsLayer* options = OptionsLayer::create();
    if (!options) return;
    // The panel joins the menu before it is told to show itself.
    addOverlay(options);
    options->showLayer(instant);
    if (!instant) return;
    // Back from a graphics reload: the video options stand over the panel again.
    if (VideoOptionsLayer* video = VideoOptionsLayer::create()) {
        // The target, the order and the instant flag are set before show, so they are in place
        // when the popup appears.
        video->setTargetScene(options);
        video->setZValue(kOverlayZ);
        video->setShowInstant(true);
        video->show();
    }
}

void MenuLayer::onEveryplay() {
    platform::EveryplayToolbox::showEveryplay();
}

void MenuLayer::onNewgrounds() {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Newgrounds", "Visit Newgrounds to find awesome music?", "Cancel", "Open", kAlertWidth);
    // Both alerts of this menu answer to FLAlert_Clicked, and the tag tells it which question was
    // asked.
    alert->setTag(kMusicServiceAlert);
    alert->show();
}

void MenuLayer::onQuillfen() {
    openAddress(LinkSettings::get().makerSite);
}

void MenuLayer::onFacebook() {
    state::GameManager::sharedState()->likeFacebook();
}

void MenuLayer::onTwitter() {
    state::GameManager::sharedState()->followTwitter();
}

void MenuLayer::onYouTube() {
    state::GameManager::sharedState()->subYouTube();
}

void MenuLayer::onMoreGames() {
    platform::PlatformToolbox::logEvent("MoreGames");
    state::GameManager::sharedState()->reportAchievementWithID("zarvix.ach.moreGames", 100, false);
    if (ZVMoreGamesLayer* list = ZVMoreGamesLayer::create()) {
        addOverlay(list);
        list->showLayer(false);
    }
}

void MenuLayer::onMyProfile() {
    int id = accountID();
    // The button is hidden without an account; this test covers calls that come another way.
    if (id < 1) return;
    // Set even when no profile screen is linked in, so the hint is not built again for the next
    // menu.
    state::GameManager::sharedState()->setGameVariable(state::GameVariable::OpenedOwnProfile, true);
    if (const auto& open = ScreenLinks::get().openProfile) open(id);
}

void MenuLayer::onQuit() {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Quit Game", "Are you sure you want to <cr>Quit</c>?", "Cancel", "Yes", kAlertWidth);
    alert->setTag(kQuitAlert);
    alert->show();
}

void MenuLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    // The first button is Cancel in both alerts, so that answer needs no work.
    if (!button2) return;
    switch (alert->getTag()) {
        case kQuitAlert:
            if (platform::AppController* app = platform::AppController::get()) {
                // The save comes before the loading circle and the delayed end. The half second
                // gives the circle time to be drawn, and without an app object the game still ends
                // after it.
                app->trySaveGame();
                app->showLoadingCircle(false, true, true);
            }
            runAction(
                engine::create<engine::Sequence>(engine::create<engine::DelayTime>(kQuitDelay),
                                                 engine::create<engine::CallFunc>([this] { endGame(); })));
            break;
        case kMusicServiceAlert:
            openAddress(LinkSettings::get().musicServicePage);
            break;
        default:
            break;
    }
}

void MenuLayer::willClose() {
    platform::GooglePlayManager* services = platform::GooglePlayManager::sharedState();
    // Another menu may have taken the delegate in the meantime, so it is cleared only if it is
    // still this one. The cast selects the delegate base of this object, the type the manager
    // stores.
    if (services->getDelegate() == static_cast<platform::GooglePlayDelegate*>(this))
        services->setDelegate(nullptr);
    state::GameManager::sharedState()->setMainMenuActive(false);
}

void MenuLayer::endGame() {
    engine::Director::get()->end();
}

void MenuLayer::keyDown(int key) {
    // Keys call the same handlers as the buttons, so their guards apply here too: Y does nothing
    // when no creator screen is linked in.
    switch (key) {
        case engine::KEY_Enter:
        case engine::KEY_Space:
        case engine::CONTROLLER_Start:
            onPlay();
            break;
        case engine::CONTROLLER_Y:
            onCreator();
            break;
        case engine::CONTROLLER_X:
            onGarage();
            break;
        case engine::CONTROLLER_Down:
            onOptions();
            break;
        default:
            // Keys the menu does not use go on to the base layer; without this call its own
            // handling would be lost.
            engine::Layer::keyDown(key);
            break;
    }
}

}  // namespace screens
