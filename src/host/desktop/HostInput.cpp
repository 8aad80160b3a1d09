/*
 * Passes host input on to the dispatchers of the engine's director and keeps no state itself.
 * Touches, modifiers and the wheel go straight through, while keys depend on whether a text field
 * is attached at that moment. Typed text is cut into UTF-8 characters first, and pasted text goes
 * in whole.
 */
#include "host/desktop/HostInput.h"

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"

namespace host {

namespace {
engine::Director* director() {
    return engine::Director::get();
}
constexpr char kNewline[] = "\n";
}  // namespace

void HostInput::touchBegan(int id, engine::Vec2 point) {
    director()->getTouchDispatcher().touchesBegan({{id, point}});
}

void HostInput::touchMoved(int id, engine::Vec2 point) {
    director()->getTouchDispatcher().touchesMoved({{id, point}});
}

void HostInput::touchEnded(int id, engine::Vec2 point) {
    director()->getTouchDispatcher().touchesEnded({{id, point}});
}

void HostInput::touchCancelled(int id, engine::Vec2 point) {
    director()->getTouchDispatcher().touchesCancelled({{id, point}});
}

bool HostInput::textFieldAttached() const {
    return director()->getIMEDispatcher().isAttached();
}

void HostInput::key(int code, bool down) {
    engine::IMEDispatcher& ime = director()->getIMEDispatcher();
    if (ime.isAttached() && down && (code == engine::KEY_Escape || code == engine::CONTROLLER_B)) {
        // Escape is the way out of any screen, a field being typed in or not:
        // it puts the keyboard away and goes on as the back key.
        ime.detach(ime.attached());
    }
    // Asked again because the detach above may have freed the keyboard; Escape then falls through
    // to dispatchKey. Releases are dropped while a field is attached.
    if (ime.isAttached()) {
        if (!down) return;
        if (code == engine::KEY_Backspace)
            ime.deleteBackward();
        else if (code == engine::KEY_Enter)
            ime.insertText(kNewline, 1);
        return;
    }
    director()->dispatchKey(code, down);
}

void HostInput::modifiers(bool shift, bool control, bool alt, bool command) {
    director()->getKeyboardDispatcher().updateModifierKeys(shift, control, alt, command);
}

std::size_t utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    unsigned char lead = static_cast<unsigned char>(text[0]);
    // The lead byte's top bits give the length: 0xC3 shifted right by 5 is 0x6, so 2 bytes. A byte
    // that fits no pattern counts as 1.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A character cut off by the end of the text counts as one byte, so the caller never reads
    // past the end.
    if (length > text.size()) return 1;
    // Each following byte must have the form 10xxxxxx: 0xC3 0xA9 passes and gives 2, 0xC3 0x41
    // fails and gives 1.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return length;
}

void HostInput::typeText(std::string_view utf8) {
    engine::IMEDispatcher& ime = director()->getIMEDispatcher();
    while (!utf8.empty()) {
        // At least 1 while text remains, so the loop ends.
        std::size_t length = utf8CharLength(utf8);
        ime.insertText(utf8.data(), static_cast<int>(length));
        utf8.remove_prefix(length);
    }
}

void HostInput::paste(std::string_view utf8) {
    // The length goes along because a string_view need not end in a zero byte.
    director()->getIMEDispatcher().insertText(utf8.data(), static_cast<int>(utf8.size()));
}

void HostInput::wheel(float vertical, float horizontal) {
    director()->getMouseDispatcher().dispatchScrollMSG(vertical, horizontal);
}

}  // namespace host
