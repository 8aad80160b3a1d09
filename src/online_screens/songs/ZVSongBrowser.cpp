/*
 * Pages through the downloaded songs and can delete them all. init() stores the level settings and
 * runs the panel's init, which calls customSetup(); that builds the buttons and label, takes a
 * list of the songs and loads page 0. Each page change goes through loadPage(), which drops songs
 * whose files are gone, then refreshes the arrows and label through setupPageInfo() and the rows
 * through setupSongBrowser(). Deleting everything first asks through an alert, whose answer comes
 * back to FLAlert_Clicked().
 */
#include "online_screens/songs/ZVSongBrowser.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/shared/ListScreenFrame.h"
#include "online_screens/shared/PageInfo.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/online/SongInfoObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

namespace {
constexpr const char* kTitle = "Downloaded Songs";
constexpr engine::Color4B kListColor{50, 50, 50, 255};
constexpr float kArrowInset = 24;
constexpr float kLabelInsetX = 7, kLabelInsetY = 4, kLabelScale = 0.6f;
constexpr float kLabelChainGap = 4;  // the least room between the top label and the right chain
constexpr int kMenuZ = 10, kListZ = 6;
constexpr int kRightChainTag = 1;  // the drop-down panel's chains are tagged 0 (left) and 1 (right)

online::MusicDownloadManager* songManager() {
    return online::MusicDownloadManager::sharedState();
}
}  // namespace

ZVSongBrowser* ZVSongBrowser::create(state::LevelSettingsObject* settings) {
    return engine::create<ZVSongBrowser>(settings);
}

bool ZVSongBrowser::init(state::LevelSettingsObject* settings) {
    // The panel's init builds the content, which needs the settings first.
    settings_ = settings;
    return ZVDropDownLayer::init(kTitle);
}

ui::ZVListLayer* ZVSongBrowser::createListLayer(std::string_view title, float width, float height) {
    return ui::ZVListLayer::create(nullptr, title, kListColor, width, height);
}

void ZVSongBrowser::customSetup() {
    engine::Size win = engine::Director::get()->getWinSize();
    prev_ = ui::makeSpriteButton("ZV_arrow_01_001.png", [this](engine::Object*) { onPrevPage(); });
    next_ = ui::makeSpriteButton("ZV_arrow_01_001.png", [this](engine::Object*) { onNextPage(); });
    // Both arrows use the same image, so the next button's copy is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(next_->getNormalImage())) image->setFlipX(true);
    deleteAll_ = ui::makeSpriteButton("ZV_deleteBtn_001.png", [this](engine::Object*) { onDeleteAll(); });
    engine::Menu* menu = engine::Menu::createWithItems({prev_, next_, deleteAll_});
    // With the menu at the layer's origin, the button positions below can be worked out straight
    // from the window size.
    menu->setPosition(0, 0);
    prev_->setPosition(kArrowInset, win.height / 2);
    next_->setPosition(win.width - kArrowInset, win.height / 2);
    deleteAll_->setPosition(cornerPoint(deleteAll_, true, false));
    getInternalLayer()->addChild(menu, kMenuZ);

    // A blank placeholder: setupPageInfo() writes the real text on each page load.
    pageLabel_ = engine::LabelBMFont::create(" ", "goldFont.fnt");
    pageLabel_->setScale(kLabelScale);
    getInternalLayer()->addChild(pageLabel_);

    // The list is taken once and holds references, so the song objects stay alive while the
    // browser pages through them. Entries of another type are skipped.
    songs_.clear();
    if (engine::Array* downloaded = songManager()->getDownloadedSongs())
        for (const auto& entry : downloaded->items())
            if (auto* song = dynamic_cast<state::SongInfoObject*>(entry.get())) songs_.emplace_back(song);
    // Has to come last: loading a page uses the arrows, the label and the song list set up above.
    loadPage(0);
}

// Shows one page, counted from 0. With 23 songs, page 2 starts at index 20, shows songs 20 to 22
// and hides the next arrow, since 20 + 3 is not below 23.
void ZVSongBrowser::loadPage(int page) {
    page_ = page;
    prev_->setVisible(page > 0);
    online::MusicDownloadManager* manager = songManager();
    // A file may have gone since the list was taken (a row's own delete).
    std::erase_if(songs_, [manager](const engine::Ref<state::SongInfoObject>& song) {
        return !manager->isSongDownloaded(song->getSongID());
    });
    // Covers the songs of all pages and runs before the rows are built. The pointer passed is null
    // when the browser was opened without settings.
    for (const auto& song : songs_) song->setLevelSettings(settings_.get());
    const int total = static_cast<int>(songs_.size());
    const int first = page * kPageSize;
    engine::Array* shown = engine::Array::create();
    // std::min cuts the last page short; with no songs the loop does not run and the list view is
    // created from an empty array.
    for (int i = first; i < std::min(first + kPageSize, total); ++i)
        shown->addObject(songs_[static_cast<std::size_t>(i)].get());
    next_->setVisible(first + static_cast<int>(shown->count()) < total);
    setupPageInfo(total, first, kPageSize);
    setupSongBrowser(shown);
}

void ZVSongBrowser::setupPageInfo(int total, int first, int pageSize) {
    PageInfo info{total, first, pageSize};
    prev_->setVisible(first > 0);
    next_->setVisible(info.hasNext());
    pageLabel_->setString(pageLabelText(info));
    // Placed after the text is set, because the choice of corner depends on the label's new width.
    placePageLabel();
}

void ZVSongBrowser::placePageLabel() {
    // The top right corner, unless the label would reach the right chain
    // there (a narrow window): then the bottom left corner.
    engine::Size win = engine::Director::get()->getWinSize();
    // The content size is multiplied by the label's scale to get the width it takes up on screen.
    const float width = pageLabel_->getContentSize().width * pageLabel_->getScale();
    const engine::Node* chain = getInternalLayer()->getChildByTag(kRightChainTag);
    // The chain's right edge, reckoned as its x plus half its width; without a chain the middle of
    // the window is the limit.
    const float chainRight =
        chain ? chain->getPositionX() + chain->getContentSize().width / 2 : win.width / 2;
    // In a window 480 wide with the chain ending at 400, a label 60 wide would start at 413, past
    // the required 404, and stays at the top; one 80 wide would start at 393 and moves to the
    // bottom.
    if (win.width - kLabelInsetX - width >= chainRight + kLabelChainGap) {
        // The anchor is the same corner as the position, so a longer text grows into the window
        // and not out of it.
        pageLabel_->setAnchorPoint({1, 1});
        pageLabel_->setPosition(win.width - kLabelInsetX, win.height - kLabelInsetY);
    } else {
        pageLabel_->setAnchorPoint({0, 0});
        pageLabel_->setPosition(kLabelInsetX, kLabelInsetY);
    }
}

void ZVSongBrowser::setupSongBrowser(engine::Array* songs) {
    ui::ZVListLayer* list = getListLayer();
    // The old page's view goes before the new one is made, so two pages never overlap, and if no
    // view can be made the list is left without stale rows.
    list->removeChildByTag(kListTag, true);
    ui::CustomListView* view = ui::CustomListView::create(
        songs, ui::kDropDownListHeight, ui::kDropDownListWidth, 0, ui::VorlListType::CustomSongs);
    if (!view) return;
    view->setTag(kListTag);
    list->addChild(view, kListZ);
}

void ZVSongBrowser::onPrevPage() {
    if (page_ > 0) loadPage(page_ - 1);
}

void ZVSongBrowser::onNextPage() {
    // There is no upper check here; the limit is kept by hiding the next button on the last page.
    loadPage(page_ + 1);
}

void ZVSongBrowser::onDeleteAll() {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Delete All", "Delete all downloaded custom songs?\n", "Cancel", "Delete", 360);
    // FLAlert_Clicked() recognises this question by its tag, so it is set before the alert is
    // shown.
    alert->setTag(kDeleteAllTag);
    alert->show();
}

void ZVSongBrowser::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    // "Delete" is the alert's second button; "Cancel" or an alert with another tag changes
    // nothing.
    if (alert->getTag() != kDeleteAllTag || !isButton2) return;
    online::MusicDownloadManager* manager = songManager();
    // Asks the manager again instead of using songs_, which may be out of date by the time the
    // player confirms.
    if (engine::Array* downloaded = manager->getDownloadedSongs())
        for (const auto& entry : downloaded->items())
            if (auto* song = dynamic_cast<state::SongInfoObject*>(entry.get()))
                manager->deleteSong(song->getSongID());
    manager->clearUnusedSongs();
    // The browser closes instead of reloading, so its rows need no refresh after the delete.
    exitLayer(nullptr);
}

}  // namespace online_screens
