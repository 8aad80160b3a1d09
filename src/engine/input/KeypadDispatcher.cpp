/*
 * Sends back and menu presses to the newest keypad delegate, and typed text to the one attached
 * field. The press methods return false when disabled or when nobody is registered.
 */
#include "engine/input/KeypadDispatcher.h"

namespace engine {

bool KeypadDispatcher::dispatchBack() {
    if (!enabled_ || list_.count() == 0) return false;
    list_.deliver([](KeypadDelegate* d) { d->keyBackClicked(); });
    return true;
}

bool KeypadDispatcher::dispatchMenu() {
    if (!enabled_ || list_.count() == 0) return false;
    list_.deliver([](KeypadDelegate* d) { d->keyMenuClicked(); });
    return true;
}

void IMEDispatcher::attach(IMEDelegate* d) {
    if (attached_ == d) return;
    IMEDelegate* previous = attached_;
    // Switched before the callback, so an old field that calls detach on itself from
    // didDetachWithIME changes nothing.
    attached_ = d;
    if (previous) previous->didDetachWithIME();
}

void IMEDispatcher::detach(IMEDelegate* d) {
    if (attached_ != d || !d) return;
    attached_ = nullptr;
    d->didDetachWithIME();
}

void IMEDispatcher::insertText(const char* text, int length) {
    if (attached_ && length > 0) attached_->insertText(text, length);
}

void IMEDispatcher::deleteBackward() {
    if (attached_) attached_->deleteBackward();
}

}  // namespace engine
