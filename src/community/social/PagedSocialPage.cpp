/*
 * Drives a selectable list that is fetched one page at a time. loadPage makes a page's key current
 * in key_, then either replays the stored answer through pageInfo and listFinished or asks the
 * derived class through requestPage. Answers come back through the same callbacks, which drop
 * those whose key is not key_. Select-all, deletion and closing work on the records stored under
 * key_ rather than on the rows. initPaged has to succeed before the first loadPage, because the
 * arrows and the action flow are made there.
 */
#include "community/social/PagedSocialPage.h"
#include "engine/render/Scale9Sprite.h"

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online/levels/LevelSearch.h"
#include "online_screens/comments/ZVCommentListLayer.h"
#include "online_screens/shared/PageInfo.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/lists/VorlListView.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
using engine::Vec2;

constexpr Vec2 kDeleteAt{-200, -124};
constexpr float kToggleGap = 46, kToggleScale = 0.7f, kToggleSizeMult = 1.1f, kDeleteScale = 0.7f;
constexpr Vec2 kAllAt{-120, -124};

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}
}  // namespace

// delete_ and selectAll_ stay null when the page is not selectable. The arrows and flow_ are made
// either way, since loadPage and closePage use them without a check.
bool PagedSocialPage::initPaged(const PageLayout& layout, bool sent, bool selectable,
                                const PagedListKind& kind) {
    if (!initPage(layout)) return false;
    sent_ = sent;
    kind_ = kind;
    flow_ = ActionFlow::make();
    addPageArrows(
        0, [this](engine::Object* s) { onPrevPage(s); }, [this](engine::Object* s) { onNextPage(s); });
    if (selectable) {
        engine::Sprite* icon = ui::spriteNamed("edit_delBtn_001.png");
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(icon, 0, 0, 0, kDeleteScale, false, "ZV_button_04.png", false);
        delete_ = ui::MenuItemSpriteExtra::create(face, nullptr,
                                                  [this](engine::Object* s) { onDeleteSelected(s); });
        delete_->setPosition(menuPoint(kDeleteAt));
        buttonMenu_->addChild(delete_);
        engine::Sprite* off = ui::spriteNamed("ZV_checkOff_001.png");
        engine::Sprite* on = ui::spriteNamed("ZV_checkOn_001.png");
        off->setScale(kToggleScale);
        on->setScale(kToggleScale);
        selectAll_ =
            ui::MenuItemToggler::create(off, on, [this](engine::Object* s) { onToggleAllObjects(s); });
        selectAll_->setSizeMult(kToggleSizeMult);
        // Works out to (-154, -124) from the panel's centre, which leaves the "All" text 34 to the
        // right of the box.
        selectAll_->setPosition(menuPoint(kDeleteAt + Vec2(kToggleGap, 0)));
        buttonMenu_->addChild(selectAll_);
        engine::LabelBMFont* all = engine::LabelBMFont::create("All", "goldFont.fnt");
        all->setScale(0.6f);
        // The text is no menu item and goes into the internal layer, so it is placed from the
        // panel's position instead of through menuPoint.
        all->setPosition(panel_->getPosition() + kAllAt);
        internalLayer_->addChild(all);
    }
    return true;
}

engine::Array* PagedSocialPage::cachedPage() const {
    return key_.empty() ? nullptr : glm()->search().getStoredOnlineLevels(key_);
}

void PagedSocialPage::untoggleAll(const std::string& key) {
    if (engine::Array* records = glm()->search().getStoredOnlineLevels(key))
        for (std::size_t i = 0; i < records->count(); ++i) setChosen(records->objectAtIndex(i), false);
}

// Makes `page` the current one. Loading the same key again leaves the selection marks alone;
// moving to another key clears those of the page being left, because they sit on stored records
// and would show again on return.
void PagedSocialPage::loadPage(int page) {
    const std::string key = pageKey(page);
    if (!key_.empty() && key_ != key) untoggleAll(key_);
    key_ = key;
    page_ = page;
    showLoading();
    // A first guess until the page info arrives: page 0 has no previous page, and a next page is
    // offered only for a stored answer. applyPageInfo then sets both arrows from the real numbers.
    prev_->setVisible(page > 0);
    engine::Array* cached = glm()->search().getStoredOnlineLevels(key);
    next_->setVisible(cached != nullptr);
    installListDelegate();
    if (cached) {
        pageInfo(glm()->cache().getPageInfo(key), key);
        listFinished(cached, key);
        return;
    }
    // Swaps the old rows for an empty frame, so records of the page just left are not shown under
    // the new key while the answer is awaited. pageTotal_ is the total last read, 0 before the
    // first page info.
    setupList(nullptr, listType());
    requestPage(page, pageTotal_);
}

// An answer for a page left in the meantime fails the key check and changes nothing. A null array
// gives an empty frame without the error text; an empty array shows "Nothing found".
void PagedSocialPage::listFinished(engine::Array* entries, const std::string& key) {
    if (!isCorrect(key)) return;
    setupList(entries, listType());
    // A page emptied by a deletion reads as the service's empty answer does.
    if (entries && entries->empty())
        showError("Nothing found", true);
    else
        showLoaded(true);
    onListShown(entries);
}

void PagedSocialPage::listFailed(const std::string& key, int code) {
    if (!isCorrect(key)) return;
    showError(
        code == static_cast<int>(online::ZVErrorCode::Refused) ? "Nothing found" : "Something went wrong",
        true);
}

void PagedSocialPage::pageInfo(const std::string& text, const std::string& key) {
    if (isCorrect(key)) applyPageInfo(text);
}

// The cool-down is keyed by the kind and not by the page, so a refresh on page 0 also holds back
// one on page 1.
void PagedSocialPage::onUpdate(engine::Object*) {
    if (refreshAllowed(kind_.refreshKey)) invalidate();
}

void PagedSocialPage::onToggleAllObjects(engine::Object*) {
    selectAllOn_ = !selectAllOn_;
    if (engine::Array* records = cachedPage())
        for (std::size_t i = 0; i < records->count(); ++i) setChosen(records->objectAtIndex(i), selectAllOn_);
    // The marks were changed on the records, so the rows have to be reloaded to show them.
    if (list_ && list_->getListView()) list_->getListView()->reloadAll();
}

// Looks only at the records stored for the current page. With none marked, a notice is shown and
// no confirmation opens.
void PagedSocialPage::onDeleteSelected(engine::Object*) {
    engine::Array* records = cachedPage();
    bool any = false;
    for (std::size_t i = 0; records && i < records->count(); ++i)
        any = any || isChosen(records->objectAtIndex(i));
    if (!any) {
        ui::FLAlertLayer::create(nullptr, "Nothing here...", kind_.nothingText, "OK", nullptr)->show();
        return;
    }
    Action action;
    // Collects the marked records when the action is sent, not when the button is pressed, so the
    // stored page is looked up again after the confirmation. Returns false when nothing is marked
    // any more.
    action.send = [this] {
        engine::Array* chosen = engine::Array::create();
        if (engine::Array* page = cachedPage())
            for (std::size_t i = 0; i < page->count(); ++i)
                if (isChosen(page->objectAtIndex(i))) chosen->addObject(page->objectAtIndex(i));
        return chosen->count() > 0 && sendDeletion(chosen);
    };
    action.sending = kind_.deleting;
    // A deletion's answer names no single record: any answer of it is ours.
    action.concerns = [](int, online::ZVHttpType) { return true; };
    action.successText = successTexts({{kind_.deleteType, kind_.deletedText}}, "Unknown action finished");
    flow_->confirm({.title = "Delete", .text = kind_.deleteText, .action = "Delete"}, std::move(action));
}

// The reference keeps the page alive to the end, since closing may drop the last one held
// elsewhere. The marks are cleared first, as the stored records outlast the page.
void PagedSocialPage::onClose(engine::Object*) {
    engine::Ref<PagedSocialPage> keep(this);
    untoggleAll(key_);
    openOther();
    closePage();
}

}  // namespace community
