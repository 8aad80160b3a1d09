#pragma once
// Full-width pages swiped sideways one at a time, with a row of page dots.
// A long enough swipe, or a shorter fast one, moves to the neighbouring page
// with an elastic snap; a short slow one snaps back. Pages can loop, and a
// few page layers can be refilled from a longer list of data objects.

#include <vector>

#include "engine/base/Containers.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/render/Sprite.h"

namespace ui {

class VorlScrollLayer;

class VorlScrollLayerDelegate {
  public:
    virtual ~VorlScrollLayerDelegate() = default;
    virtual void scrollLayerScrollingStarted(VorlScrollLayer* layer) {}
    virtual void scrollLayerScrolledToPage(VorlScrollLayer* layer, int page) {}
    virtual void scrollLayerMoved(engine::Vec2 point) {}
};

class DynamicScrollDelegate {
  public:
    virtual ~DynamicScrollDelegate() = default;
    virtual void updatePageWithObject(engine::Layer* page, engine::Object* data) = 0;
};

// The strip of pages; it reports every move.
class ExtendedLayer : public engine::Layer {
  public:
    static ExtendedLayer* create() { return engine::create<ExtendedLayer>(); }
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& p) override;
    VorlScrollLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(VorlScrollLayerDelegate* d) { delegate_ = d; }

  private:
    VorlScrollLayerDelegate* delegate_ = nullptr;
};

class VorlScrollLayer : public engine::Layer {
  public:
    static constexpr int kObjectType = 4;
    static constexpr int kPageMoveTag = 2;
    static constexpr float kDotSpacing = 16;
    static constexpr int kDotsZ = 5;  // the row of dots, above the strip of pages (z 0)

    static VorlScrollLayer* create(const std::vector<engine::Layer*>& pages, float pagesWidthOffset,
                                   bool looped, engine::Array* dynamicData = nullptr,
                                   DynamicScrollDelegate* delegate = nullptr);
    using engine::Layer::init;
    bool init(const std::vector<engine::Layer*>& pages, float pagesWidthOffset, bool looped,
              engine::Array* dynamicData, DynamicScrollDelegate* delegate);

    void moveToPage(int page);
    void instantMoveToPage(int page);
    void selectPage(int page);
    void quickUpdate();
    void moveToPageEnded();
    int getTotalPages() const;
    engine::Layer* getPage(int n) const;
    int getRelativePageForNum(int n) const;
    int pageNumberForPosition(engine::Vec2 point) const;
    engine::Vec2 positionForPageWithNumber(int n) const { return {-static_cast<float>(n) * pageStep(), 0}; }
    engine::Vec2 getRelativePosForPage(int n) const { return {static_cast<float>(n) * pageStep(), 0}; }
    void setPagesIndicatorPosition(engine::Vec2 p);
    void setDotScale(float scale);
    void togglePageIndicators(bool visible);
    void updatePages();
    void updateDots(float dt);
    void addPage(engine::Layer* page);
    void addPage(engine::Layer* page, int index);
    void removePage(engine::Layer* page);
    void removePageWithNumber(int n);
    void setupDynamicScrolling(engine::Array* data, DynamicScrollDelegate* delegate);
    void repositionPagesLooped();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    ExtendedLayer* getInternalLayer() const { return strip_; }
    int getCurrentScreen() const { return currentScreen_; }
    bool getMovingToPage() const { return movingToPage_; }
    bool isLooped() const { return looped_; }
    bool isDynamic() const { return dynamicScrolling_; }
    const std::vector<engine::Ref<engine::Layer>>& getPageLayers() const { return pageLayers_; }
    const std::vector<engine::Sprite*>& getDots() const { return dots_; }
    void setDelegate(VorlScrollLayerDelegate* d) { delegate_ = d; }
    void setOnlyShowOnePage(bool v) { onlyShowOnePage_ = v; }
    void setShowPagesIndicator(bool v) { showPagesIndicator_ = v; }
    void setStealTouches(bool v) { stealTouches_ = v; }
    void setScrollArea(const engine::Rect& r) { scrollArea_ = r; }
    float getPagesWidthOffset() const { return pagesWidthOffset_; }

  private:
    float pageStep() const { return getContentSize().width - pagesWidthOffset_; }
    // The buttons on the pages lose the touch (they hear a cancel, not its end).
    void cancelTouchForOthers(engine::Touch* touch);
    // The same, and the touch is followed from here on.
    void cancelAndStoleTouch(engine::Touch* touch);

    std::vector<engine::Sprite*> dots_;  // children of the dot batch
    engine::Node* dotBatch_ = nullptr;
    int lastReportedPage_ = 0;
    float touchStartX_ = 0;
    float swipeSpeed_ = 0;
    bool looped_ = false;
    DynamicScrollDelegate* dynamicDelegate_ = nullptr;
    engine::Ref<engine::Array> dynamicData_;
    bool dynamicScrolling_ = false;
    int touchState_ = 0;
    bool stealingTouch_ = false;
    engine::Touch* activeTouch_ = nullptr;  // compared only
    std::vector<engine::Ref<engine::Layer>> pageLayers_;
    double touchStartTime_ = 0;
    engine::Vec2 targetPosition_;
    ExtendedLayer* strip_ = nullptr;
    engine::Rect scrollArea_;
    float minTouchSpeed_ = 0.3f;
    float touchSpeedFast_ = 0.6f;
    float touchSpeedMid_ = 0.4f;
    VorlScrollLayerDelegate* delegate_ = nullptr;
    bool movingToPage_ = false;
    bool onlyShowOnePage_ = false;
    float minimumTouchLengthToSlide_ = 40;
    float minimumTouchLengthToChangePage_ = 100;
    float marginOffset_ = 0;
    bool stealTouches_ = true;
    bool showPagesIndicator_ = true;
    engine::Vec2 pagesIndicatorPosition_;
    int currentScreen_ = 0;
    float pagesWidthOffset_ = 0;
};

}  // namespace ui
