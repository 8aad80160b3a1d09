#pragma once
// Told of a scroll container's drags and of the ends of its movements.

namespace ui {

class ScrollLayerExt;

class ScrollLayerExtDelegate {
  public:
    virtual ~ScrollLayerExtDelegate() = default;
    virtual void scrllViewWillBeginDecelerating(ScrollLayerExt* layer) {}
    virtual void scrollViewDidEndDecelerating(ScrollLayerExt* layer) {}
    virtual void scrollViewTouchMoving(ScrollLayerExt* layer) {}
    virtual void scrollViewDidEndMoving(ScrollLayerExt* layer) {}
    virtual void scrollViewTouchBegin(ScrollLayerExt* layer) {}
    virtual void scrollViewTouchEnd(ScrollLayerExt* layer) {}
};

}  // namespace ui
