/*
 * Drags one content layer inside a clipped box and settles it between two y limits, worked out on
 * each call from the present sizes and paddings. A touch runs through beginScroll, touchMoved and
 * touchEnded, which either starts a fling or calls constraintContent; a fling ends in
 * constraintContent too. That method reports the end of the move when the content lies inside the
 * limits, or else eases it back and finishes in scrollingEnd. Drag, fling and return all move
 * contentLayer_, so each stops the actions running before it.
 */
#include "ui/scroll/ScrollLayerExt.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/RenderContext.h"
#include "ui/scroll/TouchClock.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr engine::Color4B kContentColor{128, 128, 128, 0};
constexpr engine::Color4B kIndicatorColor{50, 50, 50, 180};
constexpr float kIndicatorThickness = 4;
constexpr float kFlingDuration = 0.3f;
constexpr float kShortenedFlingDuration = 0.1f;
constexpr float kFlingEaseRate = 2;
constexpr float kReturnDuration = 0.3f;
constexpr float kReturnEaseRate = 2;
constexpr float kOffsetDuration = 0.3f;
constexpr float kOffsetEaseRate = 3;
constexpr const char* kIndicatorKey = "indicators";
}  // namespace

ScrollLayerExt* ScrollLayerExt::create(const engine::Rect& rect) {
    return engine::create<ScrollLayerExt>(rect);
}

bool ScrollLayerExt::init(const engine::Rect& rect) {
    if (!engine::Layer::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    setTouchEnabled(true);
    // The content has no height until setContentLayerSize gives it one; the limits then follow, as
    // getMinY reads the size on each call.
    contentLayer_ = ContentLayer::create(kContentColor, rect.size.width, 0);
    contentLayer_->setAnchorPoint({0, 0});
    addChild(contentLayer_);
    verticalScrollIndicator_ = engine::LayerColor::create(kIndicatorColor, kIndicatorThickness, 0);
    horizontalScrollIndicator_ = engine::LayerColor::create(kIndicatorColor, 0, kIndicatorThickness);
    for (engine::LayerColor* bar : {verticalScrollIndicator_, horizontalScrollIndicator_}) {
        bar->setTouchEnabled(false);
        bar->setVisible(false);
        addChild(bar);
    }
    schedule([this](float dt) { updateIndicators(dt); }, kIndicatorKey);
    return true;
}

void ScrollLayerExt::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, engine::kMenuTouchPriority,
                                                                      false);
}

// A view of 200 over content of 500 without padding gives -300, and y rises from there towards
// getMaxY as the list scrolls down.
float ScrollLayerExt::getMinY() const {
    return getContentSize().height - contentLayer_->getContentSize().height - topPadding_;
}

float ScrollLayerExt::getMaxY() const {
    return bottomPadding_;
}

// The vertical lock is tested first, so with both locks set y is dropped and x still passes.
Vec2 ScrollLayerExt::lockedDelta(Vec2 delta) const {
    if (lockVertical_)
        delta.y = 0;
    else if (lockHorizontal_)
        delta.x = 0;
    return delta;
}

bool ScrollLayerExt::beginScroll(engine::Touch* touch) {
    if (touchDispatch_) return false;
    trackedTouch_ = touch;
    lastTouchPoint_ = beginTouchPoint_ = touch->getLocation();
    // The hit test runs in the container's own space, where its box starts at 0, 0 wherever it
    // stands on the screen.
    Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    // A touch catches content in flight: the fling or return stops where it is and its closing
    // callback does not run.
    contentLayer_->stopAllActions();
    beginTime_ = TouchClock::now();
    isTouch_ = true;
    return true;
}

bool ScrollLayerExt::touchBegan(engine::Touch* touch) {
    return beginScroll(touch);
}

void ScrollLayerExt::touchMoved(engine::Touch* touch) {
    isTouch_ = true;
    if (touch != trackedTouch_) return;
    Vec2 location = touch->getLocation();
    Vec2 delta = lockedDelta(location - lastTouchPoint_);
    Vec2 next = contentLayer_->getPosition() + delta;
    // The top end is the smaller y. With limits of -300 and 0 and the default overshoot of 50, a
    // drag can take y from -350 to 50.
    const float top = getMinY() - maxOffsetTop_;
    const float bottom = getMaxY() + maxOffsetBottom_;
    if (next.y < top)
        next.y = top;
    else if (next.y > bottom)
        next.y = bottom;
    contentLayer_->setPosition(next);
    isScrolling_ = true;
    lastTouchPoint_ = location;
    if (scrollDelegate_) scrollDelegate_->scrollViewTouchMoving(this);
}

void ScrollLayerExt::touchEnded(engine::Touch* touch) {
    if (touch == trackedTouch_) {
        Vec2 end = touch->getLocation();
        // The clock gives seconds, the threshold is per millisecond: 60 points in 100 ms is 0.6,
        // enough to fling. No elapsed time counts as speed 0, which avoids the division.
        double elapsedMs = (TouchClock::now() - beginTime_) * 1000.0;
        double speed = elapsedMs > 0 ? end.distance(beginTouchPoint_) / elapsedMs : 0;
        if (speed >= kFlingSpeed) {
            contentLayer_->stopAllActions();
            // The fling repeats the whole drag from where the content now stands. With y at 20, a
            // bottom bound of 50 and a drag of 60, it is cut to 30 and takes 0.1 s instead of 0.3.
            Vec2 delta = lockedDelta(end - beginTouchPoint_);
            const float y = contentLayer_->getPositionY();
            const float top = getMinY() - maxOffsetTop_;
            const float bottom = getMaxY() + maxOffsetBottom_;
            float duration = kFlingDuration;
            if (y + delta.y > bottom) {
                delta.y = bottom - y;
                duration = kShortenedFlingDuration;
            } else if (y + delta.y < top) {
                delta.y = top - y;
                duration = kShortenedFlingDuration;
            }
            if (scrollDelegate_) scrollDelegate_->scrllViewWillBeginDecelerating(this);
            constraintContent();
            // The fling replaces any return that call started: two moves at
            // once would not end at the overshoot the fling was cut to.
            contentLayer_->stopAllActions();
            contentLayer_->runAction(engine::create<engine::Sequence>(
                engine::create<engine::EaseOut>(engine::create<engine::MoveBy>(duration, delta),
                                                kFlingEaseRate),
                engine::create<engine::CallFunc>([this] { constraintContent(); })));
            isScrolling_ = true;
        } else {
            constraintContent();
        }
    }
    isTouch_ = false;
    lastTouchPoint_ = Vec2();
}

void ScrollLayerExt::touchCancelled(engine::Touch* touch) {
    constraintContent();
    lastTouchPoint_ = Vec2();
}

// With limits of -300 and 0, content at 30 eases to 0 and content at -340 to -300; at -120 it
// stays and the delegate is told at once that the move has ended.
void ScrollLayerExt::constraintContent() {
    const float y = contentLayer_->getPositionY();
    float target;
    if (y > getMaxY()) {
        target = getMaxY();
    } else if (y < getMinY()) {
        target = getMinY();
    } else {
        if (scrollDelegate_) scrollDelegate_->scrollViewDidEndMoving(this);
        return;
    }
    contentLayer_->stopAllActions();
    if (scrollDelegate_) scrollDelegate_->scrllViewWillBeginDecelerating(this);
    contentLayer_->runAction(engine::create<engine::Sequence>(
        engine::create<engine::EaseInOut>(
            engine::create<engine::MoveTo>(kReturnDuration, Vec2(contentLayer_->getPositionX(), target)),
            kReturnEaseRate),
        engine::create<engine::CallFunc>([this] { scrollingEnd(); })));
}

// The flag is cleared before the delegate is told, so a delegate that asks getIsScrolling gets
// false.
void ScrollLayerExt::scrollingEnd() {
    contentLayer_->stopAllActions();
    isScrolling_ = false;
    if (scrollDelegate_) scrollDelegate_->scrollViewDidEndDecelerating(this);
}

void ScrollLayerExt::moveToTop() {
    contentLayer_->setPosition(contentLayer_->getPositionX(), getMinY());
}

// A positive offset starts further down the list: 40 with getMinY at -300 puts y at -260. The
// result is not clamped.
void ScrollLayerExt::moveToTopWithOffset(float offset) {
    contentLayer_->setPosition(contentLayer_->getPositionX(), getMinY() + offset);
}

// The point is the content layer's position, so the top of the list is getMinY(), not 0. Both
// paths end in constraintContent, which eases back a point outside the limits.
void ScrollLayerExt::setContentOffset(Vec2 point, bool animated) {
    if (animated) {
        contentLayer_->runAction(engine::create<engine::Sequence>(
            engine::create<engine::EaseOut>(engine::create<engine::MoveTo>(kOffsetDuration, point),
                                            kOffsetEaseRate),
            engine::create<engine::CallFunc>([this] { constraintContent(); })));
        return;
    }
    contentLayer_->setPosition(point);
    constraintContent();
}

void ScrollLayerExt::scrollLayer(float dy) {
    contentLayer_->setPosition(contentLayer_->getPosition() + Vec2(0, dy));
    float y = contentLayer_->getPositionY();
    // The top limit first, so a content shorter than the view rests at the bottom one.
    y = std::max(y, getMinY());
    y = std::min(y, getMaxY());
    contentLayer_->setPositionY(y);
}

void ScrollLayerExt::setContentLayerSize(const engine::Size& size) {
    contentLayer_->setContentSize(size);
}

void ScrollLayerExt::updateIndicators(float) {
    horizontalScrollIndicator_->setVisible(showsHorizontalScrollIndicator_);
    verticalScrollIndicator_->setVisible(showsVerticalScrollIndicator_);
    const engine::Size view = getContentSize();
    const engine::Size content = contentLayer_->getContentSize();
    // The bar is to the view as the view is to the content: 200 over 500 gives a bar of 80. The
    // height test keeps empty content from dividing by zero.
    if (showsVerticalScrollIndicator_ && content.height > 0) {
        float h = view.height * view.height / content.height;
        verticalScrollIndicator_->setContentSize({kIndicatorThickness, h});
        float y = view.height - (contentLayer_->getPositionY() - view.height) * h / view.height - h * 0.5f;
        verticalScrollIndicator_->setPosition(verticalScrollIndicator_->getPositionX(), y);
    }
    if (showsHorizontalScrollIndicator_ && content.width > 0) {
        float w = view.width * view.width / content.width;
        horizontalScrollIndicator_->setContentSize({w, kIndicatorThickness});
        float x =
            view.width * 0.5f - (contentLayer_->getPositionX() - view.width) * w / view.width - w * 0.5f;
        horizontalScrollIndicator_->setPosition(x, horizontalScrollIndicator_->getPositionY());
    }
}

void ScrollLayerExt::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipsToBounds_) {
        engine::Layer::visit(ctx, parentToWorld);
        return;
    }
    preVisitWithClippingRect(ctx, parentToWorld);
    engine::Layer::visit(ctx, parentToWorld);
    // Without this pop the box would go on clipping nodes drawn after the container.
    postVisit(ctx);
}

void ScrollLayerExt::preVisitWithClippingRect(engine::RenderContext& ctx,
                                              const engine::AffineTransform& parentToWorld) {
    // The container's own rectangle, taken to the world as an upright box.
    ctx.pushScissor(parentToWorld.concat(nodeToParentTransform()).applyToBox(getContentSize()));
}

void ScrollLayerExt::postVisit(engine::RenderContext& ctx) {
    ctx.popScissor();
}

}  // namespace ui
