/*
 * Slides a strip of pages sideways with the finger and settles it on one of them, above a row of
 * dots. Touches move strip_ directly; touchEnded then picks a page and moveToPage eases the strip
 * there, ending in moveToPageEnded, which reports the page and reads its number back from the
 * strip's position. In looped mode page numbers run on below zero and past the last page, and are
 * wrapped before they index pages or data. With dynamic data the page layers are reused:
 * repositionPagesLooped refills the current one and its neighbours, and getTotalPages counts data
 * objects instead of layers.
 */
#include "ui/scroll/VorlScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteBatchNode.h"
#include "ui/scroll/TouchClock.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr const char* kDotFrame = "smallDot.png";
constexpr float kDotY = 60;
constexpr float kElasticPeriod = 0.5f;
constexpr float kDurationScale = 1.2f;
constexpr engine::Color3B kDotSelected{255, 255, 255};
constexpr engine::Color3B kDotNormal{166, 166, 166};
constexpr float kDotInterval = 0.1f;
constexpr int kTouchPriority = -138;
constexpr std::size_t kFewestDynamicData = 3;  // fewer data objects than this switch refill off
}  // namespace

void ExtendedLayer::setPosition(const Vec2& p) {
    engine::Layer::setPosition(p);
    if (delegate_) delegate_->scrollLayerMoved(p);
}

VorlScrollLayer* VorlScrollLayer::create(const std::vector<engine::Layer*>& pages, float pagesWidthOffset,
                                         bool looped, engine::Array* dynamicData,
                                         DynamicScrollDelegate* delegate) {
    return engine::create<VorlScrollLayer>(pages, pagesWidthOffset, looped, dynamicData, delegate);
}

bool VorlScrollLayer::init(const std::vector<engine::Layer*>& pages, float pagesWidthOffset, bool looped,
                           engine::Array* dynamicData, DynamicScrollDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    strip_ = ExtendedLayer::create();
    addChild(strip_);
    setObjType(kObjectType);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    const engine::Size win = engine::Director::get()->getWinSize();
    marginOffset_ = win.width;
    scrollArea_ = engine::Rect(0, 0, win.width, win.height);
    pagesIndicatorPosition_ = Vec2(getContentSize().width * 0.5f, kDotY);
    for (engine::Layer* page : pages) pageLayers_.emplace_back(page);
    pagesWidthOffset_ = pagesWidthOffset;
    dotBatch_ = engine::Node::create();
    addChild(dotBatch_, kDotsZ);
    updatePages();
    looped_ = looped;
    if (looped_) repositionPagesLooped();
    if (dynamicData) setupDynamicScrolling(dynamicData, delegate);
    // The dots come after setupDynamicScrolling because it can change the total: three layers with
    // ten data objects need ten dots, while two objects leave two layers and two dots.
    for (int i = 0; i < getTotalPages(); ++i) {
        engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName(kDotFrame);
        dotBatch_->addChild(dot);
        dots_.push_back(dot);
    }
    updateDots(0);
    schedule([this](float dt) { updateDots(dt); }, "dots", kDotInterval);
    return true;
}

void VorlScrollLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
    int priority = touches.getForcePrio() ? touches.getTargetPrio() - 1 : kTouchPriority;
    touches.addTargetedDelegate(this, priority, false);
}

int VorlScrollLayer::getTotalPages() const {
    return dynamicScrolling_ && dynamicData_ ? static_cast<int>(dynamicData_->count())
                                             : static_cast<int>(pageLayers_.size());
}

// With a count of 5, 7 gives 2 and -1 gives 4. Negatives are raised step by step because % keeps
// their sign; a count of 0 gives 0.
static int wrapInto(int n, int count) {
    if (count <= 0) return 0;
    if (n >= 0) return n % count;
    while (n < 0) n += count;
    return n;
}

// With dynamic data the number wraps over the layers, not the data: of three layers, page 7 uses
// layer 1 and page -1 layer 2. Otherwise a number out of range gives null.
engine::Layer* VorlScrollLayer::getPage(int n) const {
    if (dynamicScrolling_)
        return pageLayers_.empty() ? nullptr : pageLayers_[wrapInto(n, int(pageLayers_.size()))].get();
    return n >= 0 && n < int(pageLayers_.size()) ? pageLayers_[n].get() : nullptr;
}

int VorlScrollLayer::getRelativePageForNum(int n) const {
    return wrapInto(n, getTotalPages());
}

// Rounds to the nearest page, a tie going to the lower number. With a page step of 400, x -600 is
// 1.5 steps and gives page 1, x -640 is 1.6 and gives 2. The inner max keeps the clamp's range
// valid when there are no pages.
int VorlScrollLayer::pageNumberForPosition(Vec2 point) const {
    const float a = -point.x / pageStep();
    const float c = std::ceil(a);
    int r = static_cast<int>(c - a >= 0.5f ? c - 1 : c);
    if (!looped_) r = std::clamp(r, 0, std::max(getTotalPages() - 1, 0));
    return r;
}

// Can be called again after each change to the list: positions are reset to index order and pages
// that already have a parent are not added twice.
void VorlScrollLayer::updatePages() {
    const engine::Size win = engine::Director::get()->getWinSize();
    for (std::size_t i = 0; i < pageLayers_.size(); ++i) {
        engine::Layer* page = pageLayers_[i];
        page->setAnchorPoint({0, 0});
        page->setContentSize(win);
        page->setPosition(static_cast<float>(i) * pageStep(), 0);
        if (!page->getParent()) strip_->addChild(page);
    }
}

void VorlScrollLayer::moveToPage(int n) {
    if (!looped_ && (n < 0 || n >= getTotalPages())) return;
    movingToPage_ = true;
    targetPosition_ = positionForPageWithNumber(n);
    // An earlier move is dropped together with its closing callback, so it cannot report a page
    // that is no longer the goal.
    strip_->stopActionByTag(kPageMoveTag);
    // Faster swipes settle sooner: with the scale below, the three durations come to 0.48, 0.72
    // and 0.96 s. The speed is cleared after use, so it does not shorten a later move made from
    // code.
    float duration = swipeSpeed_ > touchSpeedFast_ ? 0.4f : swipeSpeed_ > touchSpeedMid_ ? 0.6f : 0.8f;
    duration *= kDurationScale;
    swipeSpeed_ = 0;
    engine::Action* move = engine::create<engine::Sequence>(
        engine::create<engine::EaseElasticOut>(engine::create<engine::MoveTo>(duration, targetPosition_),
                                               kElasticPeriod),
        engine::create<engine::CallFunc>([this] { moveToPageEnded(); }));
    move->setTag(kPageMoveTag);
    strip_->runAction(move);
    // The page counts as current from the start of the slide, and in looped mode its neighbours
    // are placed now, before the strip arrives.
    currentScreen_ = n;
    if (looped_) repositionPagesLooped();
}

void VorlScrollLayer::moveToPageEnded() {
    // A page is reported only when it differs from the last one recorded. In looped mode the
    // delegate gets the unwrapped number, such as -1 or 5 with five pages.
    if (currentScreen_ != lastReportedPage_ && delegate_)
        delegate_->scrollLayerScrolledToPage(this, currentScreen_);
    strip_->stopActionByTag(kPageMoveTag);
    currentScreen_ = lastReportedPage_ = pageNumberForPosition(strip_->getPosition());
    updateDots(0);
}

void VorlScrollLayer::instantMoveToPage(int n) {
    if (!looped_ && (n < 0 || n >= getTotalPages())) return;
    strip_->stopActionByTag(kPageMoveTag);
    // Cleared so that a later quickUpdate does not jump to the target of the move just stopped.
    movingToPage_ = false;
    strip_->setPosition(positionForPageWithNumber(n));
    currentScreen_ = n;
    if (looped_) repositionPagesLooped();
    moveToPageEnded();
}

// Places the strip without easing and without telling the delegate.
void VorlScrollLayer::selectPage(int n) {
    if (n < 0 || n >= getTotalPages()) return;
    strip_->setPosition(positionForPageWithNumber(n));
    lastReportedPage_ = currentScreen_;
    currentScreen_ = n;
}

// Jumps to the end of a slide and does the closing work that the stopped action's callback would
// have done.
void VorlScrollLayer::quickUpdate() {
    if (!movingToPage_) return;
    movingToPage_ = false;
    strip_->stopActionByTag(kPageMoveTag);
    strip_->setPosition(targetPosition_);
    moveToPageEnded();
}

void VorlScrollLayer::repositionPagesLooped() {
    const int c = currentScreen_;
    // Data and layers wrap by different counts. With ten data objects on three layers, screen 5
    // shows object 5 on layer 2, with object 4 on layer 1 before it and object 6 on layer 0 after
    // it.
    const int rc = getRelativePageForNum(c), rp = getRelativePageForNum(c - 1),
              rn = getRelativePageForNum(c + 1);
    engine::Layer *current, *previous, *next;
    if (dynamicScrolling_) {
        current = getPage(c);
        previous = getPage(c - 1);
        next = getPage(c + 1);
        if (current) current->setPosition(getRelativePosForPage(c));
        if (previous) previous->setPosition(getRelativePosForPage(c - 1));
        if (next) next->setPosition(getRelativePosForPage(c + 1));
    } else {
        current = getPage(rc);
        previous = getPage(rp);
        next = getPage(rn);
        if (previous) previous->setPosition(getRelativePosForPage(c - 1));
        if (next) next->setPosition(getRelativePosForPage(c + 1));
    }
    for (const auto& page : pageLayers_) page->setVisible(false);
    if (dynamicScrolling_ && dynamicDelegate_ && dynamicData_) {
        if (current) dynamicDelegate_->updatePageWithObject(current, dynamicData_->objectAtIndex(rc));
        if (previous) dynamicDelegate_->updatePageWithObject(previous, dynamicData_->objectAtIndex(rp));
        if (next) dynamicDelegate_->updatePageWithObject(next, dynamicData_->objectAtIndex(rn));
    }
    if (current) current->setVisible(true);
    if (!onlyShowOnePage_) {
        if (previous) previous->setVisible(true);
        if (next) next->setVisible(true);
    }
}

// Only the data objects that exist are read: a list of one or two fills the
// pages it has and then switches refill and looping off.
void VorlScrollLayer::setupDynamicScrolling(engine::Array* data, DynamicScrollDelegate* delegate) {
    dynamicDelegate_ = delegate;
    dynamicData_ = data;
    dynamicScrolling_ = true;
    const std::size_t count = data ? data->count() : 0;
    if (!pageLayers_.empty()) {
        // The last layer stands left of page 0 with the last data object, ready for a step
        // backwards. The front layer is placed and filled after it, so a single layer ends at 0
        // showing object 0.
        engine::Layer* last = pageLayers_.back();
        last->setPosition(-pageStep(), 0);
        pageLayers_.front()->setPosition(0, 0);
        if (pageLayers_.size() > 1) pageLayers_[1]->setPosition(pageStep(), 0);
        if (delegate && count > 0) {
            delegate->updatePageWithObject(last, data->objectAtIndex(count - 1));
            delegate->updatePageWithObject(pageLayers_.front(), data->objectAtIndex(0));
            if (pageLayers_.size() > 1 && count > 1)
                delegate->updatePageWithObject(pageLayers_[1], data->objectAtIndex(1));
        }
    }
    // With two objects the previous and next page would wrap to the same one. Surplus layers are
    // dropped, and updatePages puts the rest back in index order after the moves above.
    if (count < kFewestDynamicData) {
        dynamicScrolling_ = false;
        looped_ = false;
        while (pageLayers_.size() > count) {
            pageLayers_.back()->removeFromParent();
            pageLayers_.pop_back();
        }
        updatePages();
    }
}

void VorlScrollLayer::setPagesIndicatorPosition(Vec2 p) {
    pagesIndicatorPosition_ = p;
    updateDots(0);
}

void VorlScrollLayer::setDotScale(float scale) {
    for (engine::Sprite* dot : dots_) dot->setScale(scale);
}

void VorlScrollLayer::togglePageIndicators(bool visible) {
    for (engine::Sprite* dot : dots_) dot->setVisible(visible);
}

void VorlScrollLayer::updateDots(float) {
    const int n = getTotalPages();
    int p = pageNumberForPosition(strip_->getPosition());
    if (looped_) p = getRelativePageForNum(p);
    for (int i = 0; i < n && i < int(dots_.size()); ++i) {
        engine::Sprite* dot = dots_[i];
        // The row is centred on the indicator position: five dots stand at -2 to 2 spacings from
        // it, four at -1.5 to 1.5.
        dot->setPosition(pagesIndicatorPosition_.x + (static_cast<float>(i) - (n - 1) * 0.5f) * kDotSpacing,
                         pagesIndicatorPosition_.y);
        dot->setColor(i == p ? kDotSelected : kDotNormal);
        dot->setVisible(showPagesIndicator_);
    }
}

void VorlScrollLayer::addPage(engine::Layer* page) {
    addPage(page, static_cast<int>(pageLayers_.size()));
}

void VorlScrollLayer::addPage(engine::Layer* page, int index) {
    index = std::clamp(index, 0, static_cast<int>(pageLayers_.size()));
    pageLayers_.insert(pageLayers_.begin() + index, engine::Ref<engine::Layer>(page));
    updatePages();
    // Settles the strip again and, in looped mode, puts back the neighbours that updatePages has
    // just returned to index order.
    moveToPage(currentScreen_);
}

void VorlScrollLayer::removePage(engine::Layer* page) {
    auto it = std::find_if(pageLayers_.begin(), pageLayers_.end(),
                           [page](const auto& p) { return p.get() == page; });
    if (it == pageLayers_.end()) return;
    // Holds the page through the erase, which drops the list's own reference while the page is
    // still needed below.
    engine::Ref<engine::Layer> keep = page;
    pageLayers_.erase(it);
    page->removeFromParent();
    updatePages();
    // Removing the last of three pages while on screen 2 makes 1 current and leaves 2 as the last
    // reported, so the end of the move reports the change. If the number stays the same, nothing
    // is reported.
    lastReportedPage_ = currentScreen_;
    currentScreen_ = std::min(currentScreen_, std::max(static_cast<int>(pageLayers_.size()) - 1, 0));
    moveToPage(currentScreen_);
}

void VorlScrollLayer::removePageWithNumber(int n) {
    if (n >= 0 && n < static_cast<int>(pageLayers_.size())) removePage(pageLayers_[n]);
}

// The flag makes touchCancelled ignore a cancel that reaches this layer during the call, so the
// layer does not end its own drag.
void VorlScrollLayer::cancelTouchForOthers(engine::Touch* touch) {
    stealingTouch_ = true;
    engine::Director::get()->getTouchDispatcher().cancelTouchForOthers(touch, this);
    stealingTouch_ = false;
}

void VorlScrollLayer::cancelAndStoleTouch(engine::Touch* touch) {
    cancelTouchForOthers(touch);
    engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
    if (!touches.hasClaimed(this, touch)) touches.claimTouch(this, touch);
}

bool VorlScrollLayer::touchBegan(engine::Touch* touch) {
    const Vec2 p = touch->getLocation();
    if (!scrollArea_.containsPoint(p) || activeTouch_) return false;
    activeTouch_ = touch;
    touchState_ = 0;
    touchStartX_ = p.x;
    touchStartTime_ = TouchClock::now();
    return true;
}

void VorlScrollLayer::touchMoved(engine::Touch* touch) {
    if (touch != activeTouch_) return;
    const float x = touch->getLocation().x;
    if (touchState_ == 0 && std::fabs(x - touchStartX_) >= minimumTouchLengthToSlide_) {
        strip_->stopActionByTag(kPageMoveTag);
        movingToPage_ = false;
        touchState_ = 1;
        // The slide is measured from here, so the strip does not jump by the distance the finger
        // needed to start it.
        touchStartX_ = x;
        if (stealTouches_) cancelAndStoleTouch(touch);
        if (delegate_) delegate_->scrollLayerScrollingStarted(this);
    }
    if (touchState_ != 1) return;
    // With a page step of 400 and screen 2 current, a finger 50 to the left of the slide's start
    // puts the strip at -850.
    const float b = (x - touchStartX_) - static_cast<float>(currentScreen_) * pageStep();
    const int c = pageNumberForPosition(Vec2(b, 0));
    const float d = b - positionForPageWithNumber(c).x;
    const float winWidth = engine::Director::get()->getWinSize().width;
    // Past either end the extra pull d is scaled by marginOffset_ over the window width. init
    // makes them equal, so the strip follows fully; at half the width a pull of 60 would move it
    // 30.
    if ((c == 0 && d > 0) || (c == getTotalPages() - 1 && d < 0))
        strip_->setPositionX(b - (d - d * marginOffset_ / winWidth));
    else
        strip_->setPositionX(b);
}

void VorlScrollLayer::touchEnded(engine::Touch* touch) {
    if (touch != activeTouch_) return;
    activeTouch_ = nullptr;
    const float dx = touch->getLocation().x - touchStartX_;
    const double t = TouchClock::now() - touchStartTime_;
    // Points per second: 120 in 0.2 s is 600. With no elapsed time the swipe counts as faster than
    // the fast threshold.
    swipeSpeed_ = t != 0 ? static_cast<float>(std::fabs(dx) / t) : touchSpeedFast_ + 1;
    int p = currentScreen_;
    // A slow drag needs the full length to turn the page, a fast one a quarter of it: 25 where the
    // full length is 100.
    if (std::fabs(dx) >= minimumTouchLengthToChangePage_ ||
        (swipeSpeed_ > minTouchSpeed_ && std::fabs(dx) >= minimumTouchLengthToChangePage_ * 0.25f)) {
        p = pageNumberForPosition(strip_->getPosition());
        // The strip may still be nearest to the page it left; the drag's direction then decides, a
        // pull to the left going forward. Without looping the first and last page hold.
        if (p == currentScreen_) {
            if (dx < 0 && (looped_ || p < getTotalPages() - 1))
                ++p;
            else if (dx > 0 && (looped_ || p > 0))
                --p;
        }
    }
    // A flick too short to have started a slide still turns the page: the
    // buttons on the pages must not take its release for a tap as well.
    if (p != currentScreen_ && touchState_ == 0 && stealTouches_) cancelTouchForOthers(touch);
    // Also called when the page has not changed, which eases a short drag back into place.
    moveToPage(p);
}

void VorlScrollLayer::touchCancelled(engine::Touch* touch) {
    if (stealingTouch_ || touch != activeTouch_) return;
    activeTouch_ = nullptr;
    selectPage(currentScreen_);
}

}  // namespace ui
