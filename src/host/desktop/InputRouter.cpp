/*
 * Takes SDL events one at a time and passes them to HostInput as touches, keys, text and wheel
 * amounts. Positions go through the surface's current sizes and then the director's conversion, so
 * mouse and fingers end up in the same coordinates. The router remembers whether the left button
 * is down and which touch id each finger holds; this state pairs each move or end with an earlier
 * begin and drops those without one.
 */
#include "host/desktop/InputRouter.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "host/desktop/KeyMapping.h"

namespace host {

engine::Vec2 InputRouter::designPoint(float windowX, float windowY) const {
    // Window points to drawable pixels (they differ on a high-density screen).
    FrameSize window = surface_.windowSize();
    FrameSize drawable = surface_.drawableSize();
    // A window 1280 points wide with a 2560-pixel drawable gives a scale of 2, so x 100 becomes
    // 200. A window reporting no size keeps a scale of 1 instead of dividing by zero.
    float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
    float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
    return engine::Director::get()->convertToGL({windowX * sx, windowY * sy});
}

// SDL gives finger positions as fractions of the window, so they scale straight to drawable
// pixels: 0.5 of 1280 is 640.
engine::Vec2 InputRouter::fingerPoint(float normalisedX, float normalisedY) const {
    FrameSize drawable = surface_.drawableSize();
    return engine::Director::get()->convertToGL(
        {normalisedX * drawable.width, normalisedY * drawable.height});
}

// Recognised event kinds return true even when their branch drops the event, for instance mouse
// motion with no button held.
bool InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            return true;
        case SDL_TEXTINPUT:
            input_.typeText(event.text.text);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            return true;
        case SDL_MOUSEMOTION:
            // Touches already arrive as fingers; SDL's copies of them as mouse events are dropped.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                input_.touchMoved(kMouseTouchId, designPoint(static_cast<float>(event.motion.x),
                                                             static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            ScrollAmount scroll = scrollForWheel(event.wheel.preciseX, event.wheel.preciseY,
                                                 event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
            input_.wheel(scroll.vertical, scroll.horizontal);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            return true;
        default:
            return false;
    }
}

// Sends no touch end itself. With the state cleared, the late release of a button or finger finds
// nothing to end and is ignored.
void InputRouter::releaseAll() {
    mouseDown_ = false;
    fingers_.clear();
}

void InputRouter::handleKey(const SDL_KeyboardEvent& key) {
    const Uint16 mod = key.keysym.mod;
    // Modifiers go first, so they are up to date when the key or paste that follows is delivered.
    input_.modifiers(mod & KMOD_SHIFT, mod & KMOD_CTRL, mod & KMOD_ALT, mod & KMOD_GUI);
    const bool down = key.type == SDL_KEYDOWN;
    // Without an attached text field, Ctrl+V goes on as an ordinary key. This test stands before
    // the repeat filter, so holding the keys pastes again on each repeat.
    if (down && key.keysym.sym == SDLK_v && (mod & (KMOD_CTRL | KMOD_GUI)) && input_.textFieldAttached()) {
        pasteClipboard();
        return;
    }
    int code = engineKeyForSdl(key.keysym.sym);
    if (code == 0) return;
    if (key.repeat && !repeatsWhenHeld(code)) return;
    input_.key(code, down);
}

void InputRouter::pasteClipboard() {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    input_.paste(text);
    // SDL allocates the clipboard copy and the caller must free it.
    SDL_free(text);
}

void InputRouter::handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    engine::Vec2 point = designPoint(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release must not begin touch 0 twice.
        if (mouseDown_) return;
        mouseDown_ = true;
        input_.touchBegan(kMouseTouchId, point);
    } else if (mouseDown_) {
        mouseDown_ = false;
        input_.touchEnded(kMouseTouchId, point);
    }
}

// Returns the finger's id, or -1 for an unknown finger when create is false.
int InputRouter::touchIdForFinger(SDL_FingerID finger, bool create) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) return found->second;
    if (!create) return -1;
    // The smallest id not in use, so ids stay small however many touches came before.
    int id = kFirstFingerTouchId;
    // With ids 1 and 3 in use, the next finger gets 2.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_.emplace(finger, id);
    return id;
}

void InputRouter::handleFinger(const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of a mouse event
    engine::Vec2 point = fingerPoint(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        if (fingers_.count(finger.fingerId)) return;
        input_.touchBegan(touchIdForFinger(finger.fingerId, true), point);
        return;
    }
    // Moves and lifts never create an id, so a finger whose press was not seen, or was forgotten
    // by releaseAll, is skipped.
    int id = touchIdForFinger(finger.fingerId, false);
    if (id < 0) return;
    if (finger.type == SDL_FINGERMOTION) {
        input_.touchMoved(id, point);
    } else {
        input_.touchEnded(id, point);
        // Frees the id for the next finger.
        fingers_.erase(finger.fingerId);
    }
}

}  // namespace host
