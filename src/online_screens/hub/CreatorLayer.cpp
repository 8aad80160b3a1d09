/*
 * Builds the hub of six buttons and two plain list screens, one for the player's own levels and
 * one for saved levels. The hub's buttons push new scenes, most of them a level browser opened
 * with a search type, while the list screens replace themselves with a fresh hub on the way back.
 * The screens share state through GameManager, where they record the last scene, the last level ID
 * and the return-to-search flag.
 */
#include "online_screens/hub/CreatorLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online_screens/browser/LevelBrowserLayer.h"
#include "online_screens/search/LevelSearchLayer.h"
#include "online_screens/shared/ListScreenFrame.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "state/records/ZVSearchObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/ListBackdrop.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

using engine::Vec2;
using state::SearchType;

namespace {
constexpr const char* kEmptyOwn = "Tap <cg>New</c> to create a <cl>level</c>!";
constexpr const char* kEmptySaved = "You have not <cg>downloaded</c> any <cl>levels</c> yet!";

// One row of the button table: the sprite frame, the offset from the middle of the screen and the
// member function that a tap calls.
struct HubButton {
    const char* frame;
    Vec2 offset;
    void (CreatorLayer::*handler)(engine::Object*);
};
// Two rows of three, 120 apart and 65 above or below the centre. In a 480 by 320 window the first
// button lands at (240 - 120, 160 + 65) = (120, 225).
constexpr HubButton kHubButtons[] = {
    {"ZV_createBtn_001.png", {-120, 65}, &CreatorLayer::onMyLevels},
    {"ZV_savedBtn_001.png", {0, 65}, &CreatorLayer::onSavedLevels},
    {"ZV_highscoreBtn_001.png", {120, 65}, &CreatorLayer::onLeaderboards},
    {"ZV_featuredBtn_001.png", {-120, -65}, &CreatorLayer::onFeaturedLevels},
    {"ZV_mapPacksBtn_001.png", {0, -65}, &CreatorLayer::onMapPacks},
    {"ZV_searchBtn_001.png", {120, -65}, &CreatorLayer::onOnlineLevels},
};

void pushBrowser(SearchType type) {
    pushWithFade(LevelBrowserLayer::scene(state::ZVSearchObject::create(type)));
}

// Side art in the two upper corners, flipped, behind the buttons and the back arrow.
void addTopArt(engine::Node* screen) {
    engine::Size win = engine::Director::get()->getWinSize();
    for (bool right : {false, true}) {
        engine::Sprite* art = ui::spriteNamed("ZV_sideArt_001.png");
        // The anchor is the piece's own upper outer corner, so placing it at the window's corner
        // keeps the art on screen at any window size.
        art->setAnchorPoint({right ? 1.0f : 0.0f, 1});
        art->setFlipX(right);
        art->setFlipY(true);
        art->setPosition(right ? win.width : 0, win.height);
        screen->addChild(art, -1);
    }
}
}  // namespace

engine::Scene* CreatorLayer::scene() {
    return sceneWithLayer(create());
}

CreatorLayer* CreatorLayer::create() {
    return engine::create<CreatorLayer>();
}

bool CreatorLayer::init() {
    if (!engine::Layer::init()) return false;
    state::GameManager* game = state::GameManager::sharedState();
    // The value -1 stands only while the screen is being built; it is set to 0 before init
    // returns.
    game->setLastLevelID(-1);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    // The corner art goes into the backdrop, under its back arrow.
    ui::ListBackdrop* backdrop = addListBackdrop(
        this, [this](engine::Object* s) { onBack(s); }, "ZV_arrow_03_001.png");
    addTopArt(backdrop);
    engine::Size win = engine::Director::get()->getWinSize();
    menu_ = engine::Menu::create();
    // With the menu at the origin, item positions are plain screen coordinates.
    menu_->setPosition(0, 0);
    addChild(menu_, 2);
    for (const HubButton& b : kHubButtons) {
        // Copied out of the row and captured by value, because the tap comes after the loop
        // variable is gone.
        auto handler = b.handler;
        ui::MenuItemSpriteExtra* item =
            ui::makeSpriteButton(b.frame, [this, handler](engine::Object* s) { (this->*handler)(s); });
        item->setPosition(Vec2(win.width / 2, win.height / 2) + b.offset);
        menu_->addChild(item);
    }
    game->setLastLevelID(0);
    ui::addBackButton(this, backdrop->getBackButton());
    return true;
}

void CreatorLayer::onMyLevels(engine::Object*) {
    pushBrowser(SearchType::MyLevels);
}
void CreatorLayer::onSavedLevels(engine::Object*) {
    pushBrowser(SearchType::SavedLevels);
}
void CreatorLayer::onLeaderboards(engine::Object*) {
    // The scene maker is an optional hook; while it is unset the button does nothing. When set, it
    // receives the leaderboard last stored.
    if (ScreenLinks::get().leaderboardsScene)
        pushWithFade(ScreenLinks::get().leaderboardsScene(
            online::GameLevelManager::sharedState()->store().getLastLeaderboard()));
}
void CreatorLayer::onFeaturedLevels(engine::Object*) {
    pushBrowser(SearchType::Featured);
    // Written after the browser scene has been built, so Creator replaces whatever that building
    // may have recorded. onMapPacks keeps the same order.
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::Creator);
}
void CreatorLayer::onMapPacks(engine::Object*) {
    pushBrowser(SearchType::MapPacks);
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::Creator);
}
void CreatorLayer::onOnlineLevels(engine::Object*) {
    pushWithFade(LevelSearchLayer::scene());
}

void CreatorLayer::onBack(engine::Object*) {
    // Keys are switched off only when the change of scene was accepted; after a refusal the hub
    // stays in use and still answers the back key.
    if (replaceWithFade(mainMenuScene())) setKeypadEnabled(false);
}

// --- the plain list screens

engine::Scene* MyLevelsLayer::scene() {
    return sceneWithLayer(create());
}
MyLevelsLayer* MyLevelsLayer::create() {
    return engine::create<MyLevelsLayer>();
}

// Records this screen as the last scene and clears the return to search before building anything.
// The list is read once here, so later changes to the levels show when the screen is created
// again.
bool MyLevelsLayer::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    state::GameManager* game = state::GameManager::sharedState();
    game->setReturnToSearch(false);
    game->setLastScene(state::LastGameScene::OwnLevels);
    addListBackdrop(this, [this](engine::Object* s) { onBack(s); });
    engine::Array* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
    addListPanel(this, levels, ui::VorlListType::OwnLevels, "My Levels");
    // A null list and an empty one are treated alike: the panel is still drawn, with the hint on
    // top.
    if (!levels || levels->empty()) addEmptyListMessage(this, kEmptyOwn, 20);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 10);
    ui::MenuItemSpriteExtra* add =
        ui::makeSpriteButton("ZV_newBtn_001.png", [this](engine::Object* s) { onNew(s); });
    add->setPosition(cornerPoint(add, true, true));
    menu->addChild(add);
    return true;
}

void MyLevelsLayer::onNew(engine::Object*) {
    // Set again although init did so, as another screen may have written it since. The new level
    // is then created and handed straight to its edit page.
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::OwnLevels);
    replaceWithFade(editLevelPageScene(online::GameLevelManager::sharedState()->saved().createNewLevel()));
}

void MyLevelsLayer::onBack(engine::Object*) {
    // Keys go off before the switch, so a second back press during the fade starts nothing. The
    // hub is built anew, which runs its init again.
    setKeypadEnabled(false);
    replaceWithFade(CreatorLayer::scene());
}

engine::Scene* SavedLevelsLayer::scene() {
    return sceneWithLayer(create());
}
SavedLevelsLayer* SavedLevelsLayer::create() {
    return engine::create<SavedLevelsLayer>();
}

// Follows the same steps as the own-levels screen, but takes its list from the online manager's
// saved levels and has no button for adding one.
bool SavedLevelsLayer::init() {
    if (!engine::Layer::init()) return false;
    state::GameManager* game = state::GameManager::sharedState();
    game->setReturnToSearch(false);
    game->setLastScene(state::LastGameScene::SavedLevels);
    setKeypadEnabled(true);
    addListBackdrop(this, [this](engine::Object* s) { onBack(s); });
    engine::Array* levels = online::GameLevelManager::sharedState()->saved().getSavedLevels();
    addListPanel(this, levels, ui::VorlListType::Levels, "Saved Levels");
    if (!levels || levels->empty()) addEmptyListMessage(this, kEmptySaved, 40);
    return true;
}

void SavedLevelsLayer::onBack(engine::Object*) {
    setKeypadEnabled(false);
    replaceWithFade(CreatorLayer::scene());
}

}  // namespace online_screens
