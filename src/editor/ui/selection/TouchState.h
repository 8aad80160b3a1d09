#pragma once
// The main touch of the editor and what it has done so far: a tap, a pan,
// a drag of the selection or a swipe.

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace objects {
class GameObject;
}

namespace editor {

struct TouchState {
    static constexpr float kDragStart = 4, kPanStart = 20, kTapAfterSwipe = 8;

    int mainTouch = -1, knobTouch = -1, scaleTouch = -1;
    engine::Vec2 touchStart, swipeEnd, lastDragPoint, dragStartPosition, lastClick;
    engine::Weak<objects::GameObject> dragObject;
    bool swipeThisTouch = false, swipeRectActive = false, touchMoved = false, movingObject = false;
    bool dragStarted = false, panning = false, clickedThisTouch = false, duplicatedThisTouch = false;
    bool selectedByClick = false;

    // Every per-touch flag back to rest.
    void reset() {
        swipeThisTouch = swipeRectActive = movingObject = duplicatedThisTouch = touchMoved = false;
        clickedThisTouch = dragStarted = false;
    }
};

}  // namespace editor
