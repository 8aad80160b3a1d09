/*
 * Shows the achievements in pages of ten with arrows, keys and a range label. customSetup builds
 * the controls and loads page 0; later page changes go through loadPage, which collects the shown
 * achievements afresh, cuts out one page, updates the arrows and the label, and swaps the list
 * view. page_ carries the position between those calls, and the arrows' visibility doubles as the
 * limit that keyDown checks. The controls must exist before the first loadPage, which uses them
 * without a null test.
 */
#include "screens/lists/AchievementsLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "state/achievements/AchievementManager.h"
#include "ui/lists/CustomListView.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

namespace {
constexpr const char* kTitle = "Achievements";
// Shown only once earned: their rewards are cubes the garage hides while locked.
constexpr const char* kHiddenUntilEarned[] = {"zarvix.ach.steam01", "zarvix.ach.steam02"};
constexpr float kArrowInset = 24;
constexpr int kArrowsZ = 10;
constexpr float kLabelInsetX = 7, kLabelInsetY = 4;
constexpr float kLabelScale = 0.6f;
constexpr int kListZ = 6;
}  // namespace

AchievementsLayer* AchievementsLayer::create() {
    return engine::create<AchievementsLayer>(std::string_view(kTitle));
}

// Hidden entries are dropped before paging, so totals and page limits count shown achievements. A
// hidden one that has since been earned joins at the next page load.
engine::Array* AchievementsLayer::shownAchievements() {
    state::AchievementManager* manager = state::AchievementManager::sharedState();
    engine::Array* shown = engine::Array::create();
    if (!manager->getAllAchievements()) return shown;
    for (const auto& entry : manager->getAllAchievements()->items()) {
        auto* achievement = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!achievement) continue;
        const std::string& id = achievement->valueForKey("identifier");
        // The earned state matters here just for the listed identifiers; other achievements are
        // shown whether earned or not.
        bool hidden =
            std::any_of(std::begin(kHiddenUntilEarned), std::end(kHiddenUntilEarned),
                        [&](const char* h) { return id == h && !manager->isAchievementEarned(id); });
        if (!hidden) shown->addObject(achievement);
    }
    return shown;
}

void AchievementsLayer::customSetup() {
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    prevButton_ = ui::makeSpriteButton("ZV_arrow_01_001.png", [this](engine::Object* s) { onPrevPage(s); });
    nextButton_ = ui::makeSpriteButton("ZV_arrow_01_001.png", [this](engine::Object* s) { onNextPage(s); });
    // Both arrows use the same image, so the next one is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(nextButton_->getNormalImage())) image->setFlipX(true);
    engine::Menu* arrows = engine::Menu::createWithItems({prevButton_, nextButton_});
    // With the menu at the origin, the button positions below are coordinates of the internal
    // layer.
    arrows->setPosition(0, 0);
    prevButton_->setPosition(director->getScreenLeft() + kArrowInset, win.height / 2);
    nextButton_->setPosition(director->getScreenRight() - kArrowInset, win.height / 2);
    getInternalLayer()->addChild(arrows, kArrowsZ);

    pageLabel_ = engine::LabelBMFont::create("", "goldFont.fnt");
    // Anchored at its top right corner, the label keeps its distance from the screen's corner as
    // its text changes length.
    pageLabel_->setAnchorPoint({1, 1});
    pageLabel_->setScale(kLabelScale);
    pageLabel_->setPosition(director->getScreenRight() - kLabelInsetX,
                            director->getScreenTop() - kLabelInsetY);
    getInternalLayer()->addChild(pageLabel_);
    loadPage(0);
}

// The page is not clamped, so callers must pass one that exists. With 43 shown achievements, page
// 4 starts at index 40, holds 3 entries and hides the next arrow, since 40 + 3 is not below 43.
void AchievementsLayer::loadPage(int page) {
    page_ = page;
    prevButton_->setVisible(page > 0);
    engine::Array* all = shownAchievements();
    const int total = static_cast<int>(all->count());
    const int first = kPageSize * page;
    engine::Array* entries = engine::Array::create();
    // The smaller bound cuts the last page short, so that objectAtIndex is not asked for an entry
    // past the end.
    for (int i = first; i < std::min(first + kPageSize, total); ++i)
        entries->addObject(all->objectAtIndex(i));
    nextButton_->setVisible(first + static_cast<int>(entries->count()) < total);
    setupPageInfo(total, first, kPageSize);
    setupLevelBrowser(entries);
}

// first is an index from 0 while the label counts from 1: first 40 of 43 reads "41 to 43 of 43".
// When called from loadPage, the arrows come out as they were just set there.
void AchievementsLayer::setupPageInfo(int total, int first, int pageSize) {
    prevButton_->setVisible(first != 0);
    nextButton_->setVisible(first + pageSize < total);
    pageLabel_->setString(fmt::format("{} to {} of {}", first + 1, std::min(first + pageSize, total), total));
}

void AchievementsLayer::setupLevelBrowser(engine::Array* entries) {
    ui::ZVListLayer* list = getListLayer();
    // The old view goes first, so that a single view carries the tag. If no new one can be made,
    // the panel stays without a list.
    list->removeChildByTag(kListTag, true);
    ui::CustomListView* view = ui::CustomListView::create(
        entries, ui::kDropDownListHeight, ui::kDropDownListWidth, 0, ui::VorlListType::Achievements);
    if (!view) return;
    view->setTag(kListTag);
    list->addChild(view, kListZ);
}

// Subtracts without a test, so page_ must be above 0; the arrow is hidden on page 0.
void AchievementsLayer::onPrevPage(engine::Object*) {
    loadPage(page_ - 1);
}

void AchievementsLayer::onNextPage(engine::Object*) {
    loadPage(page_ + 1);
}

void AchievementsLayer::keyDown(int key) {
    switch (key) {
        case engine::KEY_Left:
        case engine::CONTROLLER_Left:
            // The visibility test stops the keys at either end of the list. The handlers ignore
            // their sender, so null will do, and the key is used up even when the arrow is hidden.
            if (prevButton_->isVisible()) onPrevPage(nullptr);
            break;
        case engine::KEY_Right:
        case engine::CONTROLLER_Right:
            if (nextButton_->isVisible()) onNextPage(nullptr);
            break;
        default:
            ui::ZVDropDownLayer::keyDown(key);
            break;
    }
}

}  // namespace screens
