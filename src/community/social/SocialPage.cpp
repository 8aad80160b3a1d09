/*
 * Builds the shared popup frame and switches it between loading, loaded and error states. initPage
 * creates the title, buttons, error text and spinner and has to succeed before the other methods
 * run, as they use those members unchecked. A derived page then calls showLoading, fills the frame
 * with setupList and ends in showLoaded or showError. Pages with arrows call addPageArrows once,
 * after which applyPageInfo can show or hide them.
 */
#include "community/social/SocialPage.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online/GameLevelManager.h"
#include "online_screens/comments/ZVCommentListLayer.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/CustomListView.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
using engine::Vec2;

constexpr engine::Size kPanel{440, 290};
constexpr float kTitleInset = 20, kTitleWidth = 185, kTitleScale = 0.8f;
constexpr float kSubtitleDrop = 22, kSubtitleScale = 0.6f, kErrorScale = 0.6f;
// Offsets count from the panel's centre, whose top-left corner is at (-220, 145), so the back
// button sits 10 inside both edges.
constexpr Vec2 kBackAt{-210, 135};
constexpr float kBackSizeMult = 2, kRefreshSizeMult = 1.5f;
constexpr double kRefreshWindow = 5;
// The error text is drawn above the list, so it stays readable over the empty frame.
constexpr int kListZ = 3, kErrorZ = 4;
// With the default list width of 340 the list ends at 170, so the arrows stand 25 outside it.
constexpr float kArrowX = 195, kArrowScale = 0.8f, kArrowSizeMult = 2;
}  // namespace

// "25::0:10:7" gives 25, 0 and 10: the empty piece is skipped and the 7 is not read. A piece that
// does not start with a number counts as 0, and "12x" counts as 12.
std::optional<online_screens::PageInfo> readSocialPageInfo(std::string_view text) {
    std::vector<int> numbers;
    while (numbers.size() < 3 && !text.empty()) {
        // Without a further ":" find returns npos, and the minimum makes the last piece run to the
        // end of the text.
        const std::size_t end = std::min(text.find(':'), text.size());
        const std::string_view piece = text.substr(0, end);
        // Held to the text's size, because removing more than is left is undefined for a
        // string_view.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (piece.empty()) continue;
        int value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        numbers.push_back(value);
    }
    if (numbers.size() < 3) return std::nullopt;
    return online_screens::PageInfo{numbers[0], numbers[1], numbers[2]};
}

SocialPage::~SocialPage() = default;

void SocialPage::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, touchPriority_, true);
}

// initFrame comes first because the title label, the panel and the layers used below belong to the
// frame. The spinner is only prepared here; showLoading puts it up.
bool SocialPage::initPage(const PageLayout& layout) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.title = layout.title;
    frame.titleFont = "bigFont.fnt";
    frame.titleScale = kTitleScale;
    frame.titleInset = kTitleInset;
    frame.closeButton = false;
    frame.showInstant = layout.showInstant;
    // Keys stop here: the screen beneath would take Enter as its play key.
    if (!initFrame(frame)) return false;
    touchPriority_ = engine::Director::get()->getTouchDispatcher().getTargetPrio() - 1;
    layout_ = layout;
    titleLabel_->limitLabelWidth(kTitleWidth, kTitleScale, 0);
    if (!layout.subtitle.empty()) {
        engine::LabelBMFont* sub = engine::LabelBMFont::create(layout.subtitle, "chatFont.fnt");
        sub->setScale(kSubtitleScale);
        sub->setPosition(titleLabel_->getPosition() - Vec2(0, kSubtitleDrop));
        internalLayer_->addChild(sub);
    }
    // onClose and onUpdate are virtual, so these buttons reach the derived page's versions.
    back_ = addFrameButton(layout.backFrame, kBackAt, 1, kBackSizeMult,
                           [this](engine::Object* s) { onClose(s); });
    refresh_ = addFrameButton("ZV_updateBtn_001.png", layout.refreshAt, 1, kRefreshSizeMult,
                              [this](engine::Object* s) { onUpdate(s); });
    refresh_->setVisible(false);
    const Vec2 c = panel_->getPosition();
    error_ = engine::LabelBMFont::create(layout.errorText, "goldFont.fnt");
    error_->setScale(kErrorScale);
    error_->setPosition(c + layout.errorAt);
    error_->setVisible(false);
    internalLayer_->addChild(error_, kErrorZ);
    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(internalLayer_);
    circle_->getCircle()->setPosition(c + layout.circleAt);
    return true;
}

ui::MenuItemSpriteExtra* SocialPage::addFrameButton(const char* frame, Vec2 at, float scale, float sizeMult,
                                                    std::function<void(engine::Object*)> callback) {
    ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(frame, std::move(callback), scale, sizeMult);
    item->setPosition(menuPoint(at));
    buttonMenu_->addChild(item);
    return item;
}

// The next arrow is the previous one's sprite flipped, so it is put together by hand instead of
// through addFrameButton. Both begin hidden until a page load or page info shows them.
void SocialPage::addPageArrows(float y, std::function<void(engine::Object*)> previous,
                               std::function<void(engine::Object*)> next) {
    prev_ = addFrameButton("ZV_arrow_01_001.png", {-kArrowX, y}, kArrowScale, kArrowSizeMult,
                           std::move(previous));
    engine::Sprite* mirrored = ui::spriteNamed("ZV_arrow_01_001.png");
    mirrored->setFlipX(true);
    mirrored->setScale(kArrowScale);
    next_ = ui::MenuItemSpriteExtra::create(mirrored, nullptr, std::move(next));
    next_->setSizeMult(kArrowSizeMult);
    next_->setPosition(menuPoint({kArrowX, y}));
    buttonMenu_->addChild(next_);
    prev_->setVisible(false);
    next_->setVisible(false);
}

// Needs addPageArrows to have run, since both arrows are used without a null check.
void SocialPage::applyPageInfo(const std::string& text) {
    const std::optional<online_screens::PageInfo> info = readSocialPageInfo(text);
    if (!info) return;
    pageTotal_ = info->total;
    pageOffset_ = info->offset;
    pageCount_ = info->count;
    prev_->setVisible(info->hasPrevious());
    next_->setVisible(info->hasNext());
}

// The old list is removed before its replacement is made, so at most one hangs in the layer.
void SocialPage::setupList(engine::Array* entries, ui::VorlListType type) {
    if (list_) list_->removeFromParent();
    const engine::Size size = layout_.listSize;
    // The rows start under the frame's top bar and end over its bottom one.
    const float inset = layout_.listInset;
    const float side = layout_.sideInset;
    // With the default layout the rows get 340 - 2 * 7.5 = 325 by 196 - 2 * 12 = 172.
    ui::VorlListView* view =
        entries ? ui::CustomListView::create(entries, size.height - 2 * inset, size.width - 2 * side, 0, type)
                : nullptr;
    list_ = online_screens::ZVCommentListLayer::create(view, "", kListColor, size.width, size.height);
    if (view) view->setPosition(side, inset);
    const Vec2 c = panel_->getPosition();
    // Turns the centre offset into the lower-left corner: by default 170 left of the panel's
    // centre and 5 + 98 = 103 below it.
    list_->setPosition(c.x - size.width / 2, c.y + layout_.listY - size.height / 2);
    internalLayer_->addChild(list_, kListZ);
}

// The spinner's parent is the loading state; no separate flag is kept.
bool SocialPage::isLoading() const {
    return circle_->getParent() != nullptr;
}

void SocialPage::showLoading() {
    // Guards against putting the spinner up twice when one load follows another.
    if (!circle_->getParent()) circle_->show();
    circle_->setVisible(true);
    refresh_->setVisible(false);
    error_->setVisible(false);
}

void SocialPage::showLoaded(bool refresh) {
    // circle_ holds its own reference, so the spinner survives the removal and can be shown again.
    if (circle_->getParent()) circle_->removeFromParent();
    refresh_->setVisible(refresh);
    error_->setVisible(false);
}

// showLoaded has to come first, because it hides the error text that is shown here.
void SocialPage::showError(const std::string& text, bool refresh) {
    showLoaded(refresh);
    error_->setString(text);
    error_->setVisible(true);
}

// With 3 seconds left the refresh is refused and the stamp stays, so repeated presses do not
// lengthen the wait. A value outside 1 to 5, such as 0, lets it run and starts a new window.
bool SocialPage::refreshAllowed(const std::string& key) {
    online::AnswerCache& cache = online::GameLevelManager::sharedState()->cache();
    const int left = cache.getTimeLeft(key, kRefreshWindow);
    if (left >= 1 && left <= kRefreshWindow) return false;
    cache.makeTimeStamp(key);
    return true;
}

void SocialPage::closePage() {
    closePopup();
}

}  // namespace community
