/*
 * Shows one board at a time, with state_ naming the current tab. selectLeaderboard() restyles the
 * tabs, then shows a stored list or registers in the leaderboard slot and starts a request. While
 * the player's score is not valid, that request is the score upload, and its success selects the
 * same tab again to fetch the board. Board answers carry their key, and one that does not belong
 * to the current tab is dropped.
 */
#include "community/leaderboards/LeaderboardsLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/LevelSearch.h"
#include "online/scores/ScoreRequests.h"
#include "online_screens/shared/ListScreenFrame.h"
#include "online_screens/shared/ScreenFlow.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
constexpr const char* kNoInternet = "No <cg>Internet</c> connection!";
constexpr const char* kNoAccount = "Create an <cg>account</c> to\ncompare scores\nwith <cl>friends</c>!";
constexpr const char* kInfoText =
    "The <cg>Creators leaderboard</c> is calculated by counting the number of a creators levels that have "
    "been "
    "given a <cy>star</c> value plus one for every level that has been <cl>featured</c>.";
constexpr float kTabRise = 133;
constexpr float kTabSizeMult = 1.2f;
constexpr float kInfoInset = 20;
constexpr float kMessageScale = 0.6f;
constexpr float kMessageRise = 10;
constexpr int kCurrentTabZ = 2;
// Negative, so the tabs not selected are drawn behind the layer's children at 0 and above, while
// the current one comes in front.
constexpr int kOtherTabZ = -1;
constexpr int kMessageZ = 2;
constexpr int kMenuZ = 10;

struct TabSpec {
    LeaderboardState state;
    float x;  // from the centre
    const char* off;
    const char* on;
    void (LeaderboardsLayer::*handler)(engine::Object*);
};
// The position in this table is also the index into tabMenus_ and tabs_, so all three must keep
// the same length. The tabs stand 95 apart around the centre.
constexpr std::array<TabSpec, 4> kTabs{{
    {LeaderboardState::Top, -142.5f, "top_tab_off_001.png", "top_tab_on_001.png", &LeaderboardsLayer::onTop},
    {LeaderboardState::Friends, -47.5f, "friends_tab_off_001.png", "friends_tab_on_001.png",
     &LeaderboardsLayer::onWeek},
    {LeaderboardState::Global, 47.5f, "global_tab_off_001.png", "global_tab_on_001.png",
     &LeaderboardsLayer::onGlobal},
    {LeaderboardState::Creators, 142.5f, "creators_tab_off_001.png", "creators_tab_on_001.png",
     &LeaderboardsLayer::onCreators},
}};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

std::string leaderboardKey(LeaderboardState state) {
    namespace k = online::keys;
    switch (state) {
        case LeaderboardState::Top:
            return std::string(k::kLeaderboardTop);
        case LeaderboardState::Global:
            return std::string(k::kLeaderboardGlobal);
        case LeaderboardState::Creators:
            return std::string(k::kLeaderboardCreator);
        case LeaderboardState::Friends:
            return std::string(k::kLeaderboardFriends);
        case LeaderboardState::None:
            break;
    }
    return {};
}

engine::Scene* LeaderboardsLayer::scene(LeaderboardState state) {
    return online_screens::sceneWithLayer(create(state));
}

LeaderboardsLayer* LeaderboardsLayer::create(LeaderboardState state) {
    return engine::create<LeaderboardsLayer>(state);
}

LeaderboardsLayer::~LeaderboardsLayer() {
    // Undoes the registration made in selectLeaderboard(), so the slot does not keep pointing at a
    // destroyed layer.
    glm()->slots().leaderboard.clearIf(this);
}

bool LeaderboardsLayer::init(LeaderboardState state) {
    if (!engine::Layer::init()) return false;
    state::GameManager* game = state::GameManager::sharedState();
    game->setReturnToSearch(false);
    game->setLastScene(state::LastGameScene::Leaderboards);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    if (!game->getPlayerScoreValid()) {
        // The creators board does not depend on the own score.
        for (LeaderboardState expired :
             {LeaderboardState::Top, LeaderboardState::Friends, LeaderboardState::Global})
            glm()->cache().resetTimerForKey(leaderboardKey(expired));
    }
    online_screens::addListBackdrop(this, [this](engine::Object* s) { onBack(s); });
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();

    circle_ = ui::LoadingCircle::create();
    addChild(circle_.get(), 5);
    circle_->show();
    // Stays hidden until selectLeaderboard() starts waiting for a board.
    circle_->setVisible(false);
    message_ = ui::TextArea::create(kNoInternet, "bigFont.fnt", 1, 600, {0.5f, 1}, 30, false);
    message_->setScale(kMessageScale);
    message_->setPosition(win.width / 2, win.height / 2 + kMessageRise);
    message_->setVisible(false);
    addChild(message_, kMessageZ);

    info_ = ui::makeSpriteButton(
        "ZV_infoIcon_001.png", [this](engine::Object* s) { onInfo(s); }, 1, 2);
    engine::Menu* menu = engine::Menu::createWithItems({info_});
    // With the menu at the origin, the button's position below can be given directly in the
    // layer's coordinates.
    menu->setPosition(0, 0);
    info_->setPosition(director->getScreenRight() - kInfoInset, director->getScreenTop() - kInfoInset);
    addChild(menu, kMenuZ);

    setupTabs();
    // Comes last because it uses the circle, the message, the info button and the tabs. None
    // becomes Top, since state_ starts as None and selecting None would return at once with no tab
    // chosen.
    selectLeaderboard(state == LeaderboardState::None ? LeaderboardState::Top : state);
    return true;
}

void LeaderboardsLayer::setupTabs() {
    engine::Size win = engine::Director::get()->getWinSize();
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const TabSpec& spec = kTabs[i];
        // Copied so that the callback holds the member pointer itself.
        auto handler = spec.handler;
        ui::MenuItemToggler* tab =
            ui::MenuItemToggler::create(ui::spriteNamed(spec.off), ui::spriteNamed(spec.on),
                                        [this, handler](engine::Object* s) { (this->*handler)(s); });
        // The face follows state_ through toggleTabButtons(), not the tap.
        tab->setDontToggle(true);
        tab->setSizeMult(kTabSizeMult);
        // Each tab has a menu of its own, because the drawing order is changed per menu when the
        // current tab moves to the front.
        engine::Menu* menu = engine::Menu::createWithItems({tab});
        menu->setPosition(win.width / 2 + spec.x, win.height / 2 + kTabRise);
        addChild(menu, kOtherTabZ);
        tabMenus_[i] = menu;
        tabs_[i] = tab;
    }
}

ui::MenuItemToggler* LeaderboardsLayer::getTab(LeaderboardState state) const {
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (kTabs[i].state == state) return tabs_[i];
    return nullptr;
}

void LeaderboardsLayer::toggleTabButtons() {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const bool current = kTabs[i].state == state_;
        tabs_[i]->toggle(current);
        // The current tab takes no taps; the others become available again in the same pass.
        tabs_[i]->setEnabled(!current);
        reorderChild(tabMenus_[i].get(), current ? kCurrentTabZ : kOtherTabZ);
    }
    info_->setVisible(state_ == LeaderboardState::Creators);
    refreshTabs();
}

void LeaderboardsLayer::refreshTabs() {
    // Re-registered above the newest list, so the tabs keep their touches.
    const int priority = engine::Director::get()->getTouchDispatcher().getTargetPrio() - 1;
    for (const engine::Ref<engine::Menu>& menu : tabMenus_) {
        // Switched off and on around the change, so the menu registers anew with the new priority.
        // A target priority of -130, for example, gives the tabs -131.
        menu->setTouchEnabled(false);
        menu->setTouchPriority(priority);
        menu->setTouchEnabled(true);
    }
}

void LeaderboardsLayer::setupLevelBrowser(engine::Array* scores) {
    // The old panel goes first, so at most one list is on screen. A null array is passed while a
    // board is still awaited.
    if (list_) list_->removeFromParent();
    list_ = online_screens::addListPanel(this, scores, ui::VorlListType::Leaderboard, "");
    // The new list may have claimed touches ahead of the tabs, so they are registered again after
    // every rebuild.
    refreshTabs();
}

bool LeaderboardsLayer::isCorrect(const std::string& key) const {
    // None is ruled out first, because its key is empty and would otherwise match an empty answer
    // key.
    return state_ != LeaderboardState::None && key == leaderboardKey(state_);
}

void LeaderboardsLayer::selectLeaderboard(LeaderboardState state) {
    // Choosing the tab already shown does nothing, so a forced reload has to clear state_ first,
    // as updateUserScoreFinished() does.
    if (state == state_) return;
    // Set before anything else, since the tab styling and the key check in
    // loadLeaderboardFinished() both read it.
    state_ = state;
    glm()->store().setLastLeaderboard(static_cast<int>(state));
    toggleTabButtons();
    circle_->setVisible(true);
    message_->setVisible(false);
    if (state::GameManager::sharedState()->getPlayerScoreValid()) {
        const std::string key = leaderboardKey(state);
        if (engine::Array* stored = glm()->search().getStoredOnlineLevels(key)) {
            // A stored board takes the same path as an arriving answer, which also hides the
            // circle again.
            loadLeaderboardFinished(stored, key);
            return;
        }
        // Clears the previous tab's rows, so they are not taken for the new board while the
        // request runs.
        setupLevelBrowser(nullptr);
        // Registered before the request starts, so the slot already points here when an answer
        // comes.
        glm()->slots().leaderboard.set(this);
        glm()->scores().getLeaderboardScores(key);
    } else {
        setupLevelBrowser(nullptr);
        glm()->slots().leaderboard.set(this);
        // The upload carries no key. If the player changes tabs meanwhile, its success fetches
        // whichever tab is current by then.
        glm()->scores().updateUserScore();
    }
}

void LeaderboardsLayer::showMessage(const char* text) {
    message_->setString(text);
    message_->setVisible(true);
}

void LeaderboardsLayer::loadLeaderboardFinished(engine::Array* scores, const std::string& key) {
    // If the player moves from Top to Global while Top is loading, the late Top answer stops here
    // and the circle keeps turning for Global.
    if (!isCorrect(key)) return;
    // The reference keeps the array alive for getScores() after the caller lets go of it.
    scores_ = scores;
    setupLevelBrowser(scores);
    circle_->setVisible(false);
    message_->setVisible(false);
}

void LeaderboardsLayer::loadLeaderboardFailed(const std::string& key) {
    if (!isCorrect(key)) return;
    circle_->setVisible(false);
    // The connection is checked first, so an offline Friends tab shows the network text and not
    // the account one. Other boards that fail while online show no text, just the empty list.
    if (!platform::PlatformToolbox::isNetworkAvailable())
        showMessage(kNoInternet);
    else if (key == online::keys::kLeaderboardFriends)
        showMessage(kNoAccount);
}

void LeaderboardsLayer::updateUserScoreFinished() {
    // Every tab, the creators one included, is fetched again now that the
    // score is valid; otherwise the spinner would turn for ever.
    const LeaderboardState current = state_;
    // Without this, selectLeaderboard() would see the same state and return before fetching.
    state_ = LeaderboardState::None;
    selectLeaderboard(current);
}

void LeaderboardsLayer::updateUserScoreFailed() {
    // Nothing is retried here. Choosing another tab starts the upload again if the score is still
    // not valid.
    circle_->setVisible(false);
    if (!platform::PlatformToolbox::isNetworkAvailable()) showMessage(kNoInternet);
}

void LeaderboardsLayer::onInfo(engine::Object*) {
    // The null delegate and null second caption make this a plain notice with one button that
    // reports to nobody.
    ui::FLAlertLayer::create(nullptr, "Info", kInfoText, "OK", nullptr, 300)->show();
}

void LeaderboardsLayer::onBack(engine::Object*) {
    // Turned off first, so another press of the back key does not reach onBack() while the scene
    // is leaving.
    setKeypadEnabled(false);
    state::GameManager::sharedState()->safePopScene();
}

}  // namespace community
