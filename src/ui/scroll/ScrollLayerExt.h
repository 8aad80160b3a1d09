#pragma once
// The clipped container under every list: one content layer that a finger
// drags vertically, at most a limited distance past either end, flung on a
// fast release and eased back inside the limits, with optional scroll bars.
//
// The limits: the content layer's y is getMinY() when scrolled to the top
// (its top edge TopPadding below the container's top) and getMaxY() when
// scrolled to the bottom.

#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "ui/scroll/ContentLayer.h"
#include "ui/scroll/ScrollLayerExtDelegate.h"

namespace ui {

class ScrollLayerExt : public engine::Layer {
  public:
    static constexpr float kFlingSpeed = 0.5f;  // points per millisecond
    static constexpr float kDefaultMaxOffset = 50;

    static ScrollLayerExt* create(const engine::Rect& rect);
    using engine::Layer::init;
    bool init(const engine::Rect& rect);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
    // The clipped draw: the scissor to the container's box, then off again.
    void preVisitWithClippingRect(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld);
    void postVisit(engine::RenderContext& ctx);

    void moveToTop();
    void moveToTopWithOffset(float offset);
    void setContentOffset(engine::Vec2 point, bool animated);
    // Moves the content and clamps it inside the limits (no overshoot).
    void scrollLayer(float dy);
    void setContentLayerSize(const engine::Size& size);
    // Eases the content back when it lies outside the limits.
    void constraintContent();
    void scrollingEnd();
    void updateIndicators(float dt);
    float getMinY() const;
    float getMaxY() const;

    ContentLayer* getContentLayer() const { return contentLayer_; }
    engine::LayerColor* getVerticalScrollIndicator() const { return verticalScrollIndicator_; }
    engine::LayerColor* getHorizontalScrollIndicator() const { return horizontalScrollIndicator_; }

    virtual bool getIsTouch() const { return isTouch_; }
    virtual void setIsTouch(bool v) { isTouch_ = v; }
    bool getIsScrolling() const { return isScrolling_; }
    void setIsScrolling(bool v) { isScrolling_ = v; }
    ScrollLayerExtDelegate* getScrollDelegate() const { return scrollDelegate_; }
    void setScrollDelegate(ScrollLayerExtDelegate* d) { scrollDelegate_ = d; }
    virtual bool getClipsToBounds() const { return clipsToBounds_; }
    virtual void setClipsToBounds(bool v) { clipsToBounds_ = v; }
    bool getShowsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
    void setShowsHorizontalScrollIndicator(bool v) { showsHorizontalScrollIndicator_ = v; }
    bool getShowsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
    void setShowsVerticalScrollIndicator(bool v) { showsVerticalScrollIndicator_ = v; }
    bool getLockHorizontal() const { return lockHorizontal_; }
    void setLockHorizontal(bool v) { lockHorizontal_ = v; }
    bool getLockVertical() const { return lockVertical_; }
    void setLockVertical(bool v) { lockVertical_ = v; }
    // While set the container claims no touch.
    virtual bool getTouchDispatch() const { return touchDispatch_; }
    virtual void setTouchDispatch(bool v) { touchDispatch_ = v; }
    float getTopPadding() const { return topPadding_; }
    void setTopPadding(float v) { topPadding_ = v; }
    float getBottomPadding() const { return bottomPadding_; }
    void setBottomPadding(float v) { bottomPadding_ = v; }
    float getMaxOffsetTop() const { return maxOffsetTop_; }
    void setMaxOffsetTop(float v) { maxOffsetTop_ = v; }
    float getMaxOffsetBottom() const { return maxOffsetBottom_; }
    void setMaxOffsetBottom(float v) { maxOffsetBottom_ = v; }

  protected:
    engine::Vec2 lockedDelta(engine::Vec2 delta) const;
    // The container's own touch rule: true when the touch is claimed.
    bool beginScroll(engine::Touch* touch);

    engine::Touch* trackedTouch_ = nullptr;  // not owned; compared only
    engine::Vec2 lastTouchPoint_;
    engine::Vec2 beginTouchPoint_;
    double beginTime_ = 0;

  private:
    bool isTouch_ = false;
    bool isScrolling_ = false;
    engine::LayerColor* verticalScrollIndicator_ = nullptr;  // children
    engine::LayerColor* horizontalScrollIndicator_ = nullptr;
    ScrollLayerExtDelegate* scrollDelegate_ = nullptr;
    ContentLayer* contentLayer_ = nullptr;  // a child
    bool clipsToBounds_ = true;
    bool showsHorizontalScrollIndicator_ = false;
    bool showsVerticalScrollIndicator_ = false;
    bool lockHorizontal_ = false;
    bool lockVertical_ = false;
    bool touchDispatch_ = false;
    float topPadding_ = 0;
    float bottomPadding_ = 0;
    float maxOffsetTop_ = kDefaultMaxOffset;
    float maxOffsetBottom_ = kDefaultMaxOffset;
};

}  // namespace ui
