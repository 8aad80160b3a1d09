/*
 * Turns raw key and wheel input into calls on the newest registered delegate. A key has its arrow
 * code converted first, then modifiers and the controller's back are dropped, and the rest is
 * delivered.
 */
#include "engine/input/KeyboardDispatcher.h"

#include "engine/input/KeyCodes.h"

namespace engine {

int KeyboardDispatcher::convertKeyCode(int key) {
    switch (key) {
        case KEY_ArrowUp:
            return KEY_Up;
        case KEY_ArrowDown:
            return KEY_Down;
        case KEY_ArrowLeft:
            return KEY_Left;
        case KEY_ArrowRight:
            return KEY_Right;
        default:
            return key;
    }
}

bool KeyboardDispatcher::dispatchKeyboardMSG(int key, bool down) {
    key = convertKeyCode(key);
    if (key == KEY_Shift || key == KEY_Control || key == KEY_Alt || key == CONTROLLER_Back) return false;
    list_.deliver([&](KeyboardDelegate* d) {
        if (down)
            d->keyDown(key);
        else
            d->keyUp(key);
    });
    // True even when no delegate is registered.
    return true;
}

void KeyboardDispatcher::updateModifierKeys(bool shift, bool control, bool alt, bool command) {
    shift_ = shift;
    // Command also counts as control, so holding command alone makes both getters return true.
    control_ = control || command;
    alt_ = alt;
    command_ = command;
}

bool MouseDispatcher::dispatchScrollMSG(float x, float y) {
    list_.deliver([&](MouseDelegate* d) { d->scrollWheel(x, y); });
    return true;
}

}  // namespace engine
