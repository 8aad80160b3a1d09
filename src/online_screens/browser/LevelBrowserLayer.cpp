/*
 * Shows one page of a search as a list, with arrows, a count label and extra buttons chosen by the
 * search type. Control runs through loadPage: it makes the given search current, then slices a
 * page from memory, takes a stored answer or sends a request. The three ways meet in setupPageInfo
 * and loadLevelsFinished, which the manager also calls when a request is answered. Those callbacks
 * compare the answer's key with that of the current search, so search_ must be set before they
 * run. Arrow visibility doubles as the paging limit, since the key handler reads it too.
 */
#include "online_screens/browser/LevelBrowserLayer.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/LevelSearch.h"
#include "online/levels/SavedLevels.h"
#include "online/scores/ScoreRequests.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/shared/ListScreenFrame.h"
#include "online_screens/shared/ScreenFlow.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVMapPack.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/ListBackdrop.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/UiServices.h"

namespace online_screens {

using state::SearchType;

namespace {
// Sets the slice taken by loadLocalPage and the page info made for it; online pages bring their
// own counts in the page info text.
constexpr int kPageSize = 10;
constexpr float kArrowInset = 24;
constexpr float kInfoInset = 30;
constexpr float kAlertWidth = 360;
constexpr const char* kOnlineTitle = "Online Levels";
constexpr const char* kNoInternet = "No <cg>Internet</c> connection!";
constexpr const char* kEmptySaved = "You have not <cg>downloaded</c> any <cl>levels</c> yet!";
constexpr const char* kEmptyOwn = "Tap <cg>New</c> to create a <cl>level</c>!";
constexpr const char* kInfoText =
    "<cg>Green</c> users are unregistered.\n<cy>Gold</c> users are unique registered.\n"
    "<cl>Blue</c> songs are official.\n<cp>Purple</c> songs are custom.";

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

// The values are list kind, refresh, local. The refresh flag makes init add the update button, and
// the local flag sends loadPage to loadLocalPage instead of the answer cache. A type without a
// case of its own, such as Featured, is treated as a refreshable online level search.
BrowserKind browserKindFor(SearchType type) {
    switch (type) {
        case SearchType::MyLevels:
            return {ui::VorlListType::OwnLevels, false, true};
        case SearchType::SavedLevels:
            return {ui::VorlListType::Levels, false, true};
        case SearchType::MapPacks:
            return {ui::VorlListType::MapPacks, false, false};
        case SearchType::LevelList:
            return {ui::VorlListType::Levels, false, false};
        case SearchType::Users:
            return {ui::VorlListType::Leaderboard, false, false};
        default:
            return {ui::VorlListType::Levels, true, false};
    }
}

std::string browserTitleFor(const state::ZVSearchObject* search) {
    if (!search) return kOnlineTitle;
    switch (search->getType()) {
        case SearchType::MyLevels:
            return "My Levels";
        case SearchType::SavedLevels:
            return "Saved Levels";
        case SearchType::MapPacks:
            return "Map Packs";
        case SearchType::Users:
            return "Find Users";
        case SearchType::Featured:
            return "Featured Levels";
        // The name comes from the manager's last map pack ID, not from the search, so that ID has
        // to be set before the title is built. A pack that is not saved falls back to the general
        // title.
        case SearchType::LevelList: {
            state::ZVMapPack* pack = glm()->search().getSavedMapPack(glm()->getLastMapPackID());
            return pack ? pack->getPackName() : kOnlineTitle;
        }
        case SearchType::UsersLevels: {
            // For this type the search string is a user ID in decimal text, so the player's own ID
            // is formatted the same way before comparing.
            if (search->getString() ==
                fmt::format("{}", state::GameManager::sharedState()->getPlayerUserID()))
                return "My Online Levels";
            // Stays 0 when the string does not start with a number. A name of "-" counts as
            // unknown and gives the general title; "Bob" gives "Bobs Levels".
            int userID = 0;
            std::sscanf(search->getString().c_str(), "%d", &userID);
            std::string name = glm()->names().userNameForUserID(userID);
            return name != "-" ? name + "s Levels" : kOnlineTitle;
        }
        default:
            return kOnlineTitle;
    }
}

engine::Scene* LevelBrowserLayer::scene(state::ZVSearchObject* search) {
    return sceneWithLayer(create(search));
}

LevelBrowserLayer* LevelBrowserLayer::create(state::ZVSearchObject* search) {
    return engine::create<LevelBrowserLayer>(search);
}

// The slot is cleared with this layer as the argument, because another screen may have taken the
// slot since this one asked for its page.
LevelBrowserLayer::~LevelBrowserLayer() {
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::SearchResults);
    glm()->slots().levels.clearIf(this);
}

// A null search is accepted: the screen then gets an empty list, the general title and no
// type-specific button.
bool LevelBrowserLayer::init(state::ZVSearchObject* search) {
    if (!engine::Layer::init()) return false;
    setSearchObject(search);
    if (search) glm()->setLastSearchType(static_cast<int>(search->getType()));
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    engine::Size win = engine::Director::get()->getWinSize();

    ui::ListBackdrop* backdrop = addListBackdrop(this, [this](engine::Object* s) { onBack(s); });
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_, 10);
    const bool pad = ui::UiServices::isControllerConnected();
    prev_ = ui::makeSpriteButton(pad ? "controllerBtn_DPad_Left_001.png" : "ZV_arrow_03_001.png",
                                 [this](engine::Object* s) { onPrevPage(s); });
    next_ = ui::makeSpriteButton(pad ? "controllerBtn_DPad_Right_001.png" : "ZV_arrow_03_001.png",
                                 [this](engine::Object* s) { onNextPage(s); });
    // Both arrows use the same picture, so the right one is mirrored; the controller pictures
    // already differ.
    if (!pad) static_cast<engine::Sprite*>(next_->getNormalImage())->setFlipX(true);
    prev_->setPosition(kArrowInset, win.height / 2);
    next_->setPosition(win.width - kArrowInset, win.height / 2);
    // Hidden until a page is loaded, which also keeps the arrow keys from paging, as keyDown tests
    // this visibility.
    for (ui::MenuItemSpriteExtra* arrow : {prev_, next_}) {
        arrow->setVisible(false);
        menu_->addChild(arrow);
    }

    // Shown once here and afterwards merely toggled with setVisible, by loadPage and the two
    // result callbacks.
    circle_ = ui::LoadingCircle::create();
    circle_->setPosition(0, 0);
    addChild(circle_.get(), 5);
    circle_->show();
    circle_->setVisible(false);
    countLabel_ = addPageLabel(this);

    noInternet_ = ui::TextArea::create(kNoInternet, "bigFont.fnt", 1, 600, {0.5f, 1}, 20, false);
    noInternet_->setScale(0.6f);
    noInternet_->setPosition(win.width / 2, win.height / 2 + 10);
    noInternet_->setVisible(false);
    addChild(noInternet_, 2);

    const SearchType type = search ? search->getType() : SearchType::Search;
    auto corner = [this](const char* frame, engine::MenuItem::Callback callback, bool right) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(frame, std::move(callback));
        item->setPosition(cornerPoint(item, right, false));
        menu_->addChild(item);
        return item;
    };
    bool info = true;
    if (search && type == SearchType::MyLevels) {
        info = false;
        new_ = corner(
            "ZV_newBtn_001.png", [this](engine::Object* s) { onNew(s); }, true);
        state::GameManager* game = state::GameManager::sharedState();
        // Either ID is enough: a player without an account can still have a user ID to list levels
        // for.
        if (game->getPlayerUserID() > 0 || online::ZVAccountManager::sharedState()->getAccountID() > 0)
            corner(
                "ZV_myServerBtn_001.png", [this](engine::Object* s) { onMyOnlineLevels(s); }, false);
    } else if (search && type == SearchType::SavedLevels) {
        deleteAll_ = corner(
            "ZV_deleteBtn_001.png", [this](engine::Object* s) { onDeleteAll(s); }, true);
    } else if (search && browserKindFor(type).refresh) {
        refresh_ = corner(
            "ZV_updateBtn_001.png", [this](engine::Object* s) { onRefresh(s); }, true);
        // Appears when an answer or a failure arrives, so it can't be pressed while the first
        // request is running.
        refresh_->setVisible(false);
    }
    if (info) {
        ui::MenuItemSpriteExtra* button = ui::makeSpriteButton(
            "ZV_infoIcon_001.png", [this](engine::Object* s) { onInfo(s); }, 1, 2);
        button->setPosition(kInfoInset, kInfoInset);
        menu_->addChild(button);
    }
    // With a controller: its back button and the thumb that scrolls the list.
    ui::addBackButton(this, backdrop->getBackButton());
    ui::addRThumbScrollButton(this);
    // Has to come last. A local or stored page is filled in before loadPage returns, and that
    // touches the arrows, circle, labels and refresh button created above.
    if (search)
        loadPage(search);
    else
        setupLevelBrowser(nullptr);
    return true;
}

// False without a search. Guards against late answers: if the player goes back from page 3 to page
// 2 while page 3 is still loading, the answer for page 3 has another key and is dropped.
bool LevelBrowserLayer::isCorrect(const std::string& key) const {
    return search_ && search_->getKey() == key;
}

// Replaces the whole list panel rather than its rows. Null levels give the empty panel seen while
// a request runs. list_ is a plain pointer to a child, so it must get its new value right after
// the old panel is removed.
void LevelBrowserLayer::setupLevelBrowser(engine::Array* levels) {
    if (list_) list_->removeFromParent();
    const SearchType type = search_ ? search_->getType() : SearchType::Search;
    list_ = addListPanel(this, levels, browserKindFor(type).list, browserTitleFor(search_.get()));
}

// The arrows are first set from what is known at once, the page number and whether the next page
// is stored; setupPageInfo corrects them when the real counts are there.
void LevelBrowserLayer::loadPage(state::ZVSearchObject* search) {
    if (!search) return;
    // Must precede the loading below, since isCorrect compares against search_ and would reject
    // this page's own result.
    setSearchObject(search);
    const std::string key = search->getKey();
    circle_->setVisible(true);
    if (refresh_) refresh_->setVisible(false);
    prev_->setVisible(search->getPage() > 0);
    // The pointer is reset along with the removal, or the next load would remove a message that is
    // already gone.
    if (empty_) {
        empty_->removeFromParent();
        empty_ = nullptr;
    }
    if (browserKindFor(search->getType()).local) {
        loadLocalPage(search, key);
    } else {
        // Lets the player move on to a page that is already stored without waiting for this page's
        // counts.
        next_->setVisible(glm()->search().getStoredOnlineLevels(search->getNextPageKey()) != nullptr);
        if (engine::Array* stored = glm()->search().getStoredOnlineLevels(key)) {
            // Counts go first, then the rows; both calls pass the key check because search_ was
            // set above.
            setupPageInfo(glm()->cache().getPageInfo(key), key);
            loadLevelsFinished(stored, key);
        } else {
            // Clears the previous page's rows and count, so they are not taken for the new page
            // while the request runs.
            setupLevelBrowser(nullptr);
            countLabel_->setString(" ");
            // Taken before the request goes out, so the answer finds this screen even if another
            // one held the slot in between.
            glm()->slots().levels.set(this);
            if (search->getType() == SearchType::Users)
                glm()->scores().getUsers(search);
            else if (search->getType() == SearchType::MapPacks)
                glm()->search().getMapPacks(search);
            else
                glm()->search().getOnlineLevels(search);
        }
    }
    glm()->setLastSearchKey(key);
    if (search->getType() == SearchType::MapPacks) glm()->setLastSearchKey2(key);
}

// Builds the page without a request, in the same call. With 23 levels, page 1 starts at 10, holds
// 10 entries and shows the next arrow as 20 < 23; page 2 starts at 20, holds 3 and hides it.
void LevelBrowserLayer::loadLocalPage(state::ZVSearchObject* search, const std::string& key) {
    engine::Array* source = search->getType() == SearchType::MyLevels
                                ? state::LocalLevelManager::sharedState()->getLocalLevels()
                                : glm()->saved().getSavedLevels();
    const int n = source ? static_cast<int>(source->count()) : 0;
    const int first = kPageSize * search->getPage();
    // A new array holding the same level objects; the source list itself is not changed.
    engine::Array* page = engine::Array::create();
    for (int i = first; i < std::min(n, first + kPageSize); ++i) page->addObject(source->objectAtIndex(i));
    next_->setVisible(first + static_cast<int>(page->count()) < n);
    setupPageInfo(online::AnswerCache::createPageInfo(n, first, kPageSize), key);
    loadLevelsFinished(page, key);
    if (n != 0) {
        // Needed because an earlier empty page may have hidden the label.
        countLabel_->setVisible(true);
    } else {
        countLabel_->setVisible(false);
        const bool saved = search->getType() == SearchType::SavedLevels;
        empty_ = addEmptyListMessage(this, saved ? kEmptySaved : kEmptyOwn, saved ? 40 : 20);
    }
}

// Runs for local, stored and freshly answered pages alike. Text that can't be parsed leaves the
// arrows as loadPage set them and the label and total untouched.
void LevelBrowserLayer::setupPageInfo(const std::string& pageInfo, const std::string& key) {
    if (!isCorrect(key)) return;
    std::optional<PageInfo> info = parsePageInfo(pageInfo);
    if (!info) return;
    page_ = *info;
    prev_->setVisible(page_.hasPrevious());
    next_->setVisible(page_.hasNext());
    updateLevelsLabel();
    search_->setTotal(page_.total);
}

void LevelBrowserLayer::updateLevelsLabel() {
    // An empty answer has no first or last entry to count: the label stays blank.
    countLabel_->setString(page_.total > 0 ? pageLabelText(page_) : " ");
}

// The key is checked before anything changes, so a stale answer can't stop the circle of a newer
// request. Success also removes the connection message left by an earlier failure.
void LevelBrowserLayer::loadLevelsFinished(engine::Array* records, const std::string& key) {
    if (!isCorrect(key)) return;
    levels_ = records;
    setupLevelBrowser(records);
    circle_->setVisible(false);
    noInternet_->setVisible(false);
    if (refresh_) refresh_->setVisible(true);
}

// The list stays as the empty one built by loadPage. The message appears just when the device has
// no network; with a network, the circle simply disappears. The refresh button returns so the
// player can try again.
void LevelBrowserLayer::loadLevelsFailed(const std::string& key) {
    if (!isCorrect(key)) return;
    circle_->setVisible(false);
    noInternet_->setVisible(!platform::PlatformToolbox::isNetworkAvailable());
    if (refresh_) refresh_->setVisible(true);
}

// Back input is switched off before the pop, so a second press during the change can't pop another
// scene.
void LevelBrowserLayer::leave() {
    setKeypadEnabled(false);
    state::GameManager::sharedState()->safePopScene();
}

void LevelBrowserLayer::onBack(engine::Object*) {
    leave();
}

void LevelBrowserLayer::keyBackClicked() {
    leave();
}

// A hidden arrow blocks its key as well, which keeps paging inside the range. A blocked arrow key
// goes to the base class like any unhandled key.
void LevelBrowserLayer::keyDown(int key) {
    if ((key == engine::KEY_Left || key == engine::CONTROLLER_Left) && prev_->isVisible())
        onPrevPage(nullptr);
    else if ((key == engine::KEY_Right || key == engine::CONTROLLER_Right) && next_->isVisible())
        onNextPage(nullptr);
    else
        engine::Layer::keyDown(key);
}

// Does not check the page number itself; it relies on the arrow being hidden on page 0.
void LevelBrowserLayer::onPrevPage(engine::Object*) {
    if (!search_) return;
    state::GameManager::sharedState()->setLastLevelID(0);
    loadPage(search_->getPrevPageObject());
}

void LevelBrowserLayer::onNextPage(engine::Object*) {
    if (!search_) return;
    state::GameManager::sharedState()->setLastLevelID(0);
    loadPage(search_->getNextPageObject());
}

void LevelBrowserLayer::onRefresh(engine::Object*) {
    if (!search_) return;
    // Comes before loadPage, which serves a stored page whenever the cache still returns one for
    // this key.
    glm()->cache().resetTimerForKey(search_->getKey());
    // Keeps the search alive while loadPage assigns the same object back to search_.
    engine::Ref<state::ZVSearchObject> same(search_.get());
    loadPage(same.get());
    // A page served at once would have shown the button again through loadLevelsFinished; with a
    // pending request, the answer brings it back.
    if (refresh_) refresh_->setVisible(false);
}

void LevelBrowserLayer::onNew(engine::Object*) {
    state::ZVGameLevel* level = glm()->saved().createNewLevel();
    glm()->setCreatedNewLevel(true);
    replaceWithFade(editLevelPageScene(level));
}

// Opens a second browser whose search string is the player's user ID, the case browserTitleFor
// names "My Online Levels".
void LevelBrowserLayer::onMyOnlineLevels(engine::Object*) {
    state::GameManager* game = state::GameManager::sharedState();
    game->setLastScene2(state::LastGameScene::OwnLevels);
    replaceWithFade(scene(
        state::ZVSearchObject::create(SearchType::UsersLevels, fmt::format("{}", game->getPlayerUserID()))));
}

// Deletes nothing yet: the alert reports to this layer, and FLAlert_Clicked recognises it by the
// tag.
void LevelBrowserLayer::onDeleteAll(engine::Object*) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Delete All", "Delete all saved online levels?\n<cy>Stats and progress will be saved</c>",
        "Cancel", "Delete", kAlertWidth);
    alert->setTag(kDeleteAllTag);
    alert->show();
}

// The second button is "Delete"; "Cancel" or an alert with another tag ends here.
void LevelBrowserLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (alert->getTag() != kDeleteAllTag || !button2) return;
    // Holds the array for the whole loop while deleteLevel works on the saved levels.
    engine::Ref<engine::Array> saved(glm()->saved().getSavedLevels());
    for (engine::Object* item : *saved) glm()->saved().deleteLevel(static_cast<state::ZVGameLevel*>(item));
    // Runs after the loop, because a song is still in use as long as a saved level needs it.
    online::MusicDownloadManager::sharedState()->clearUnusedSongs();
    leave();
}

void LevelBrowserLayer::onInfo(engine::Object*) {
    ui::FLAlertLayer::create(nullptr, "Info", kInfoText, "OK", nullptr, kAlertWidth)->show();
}

// The first entry does nothing extra, as init has just loaded the page. On a later entry, such as
// coming back from a level, map packs redraw their rows, the player's own levels stay as they are,
// and other types load the page again. A saved level deleted meanwhile thus drops out of the list.
void LevelBrowserLayer::onEnter() {
    engine::Layer::onEnter();
    if (enteredBefore_ && search_) {
        const SearchType type = search_->getType();
        if (type == SearchType::MapPacks) {
            if (list_ && list_->getListView()) list_->getListView()->reloadAll();
        } else if (type != SearchType::MyLevels) {
            engine::Ref<state::ZVSearchObject> same(search_.get());
            loadPage(same.get());
        }
    }
    enteredBefore_ = true;
}

}  // namespace online_screens
