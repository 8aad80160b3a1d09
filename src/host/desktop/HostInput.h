#pragma once
// Input as the host delivers it to the engine, shared by the window and the
// driver: touches in design points, keys (which a text field may take
// instead), typed and pasted text, and the wheel.

#include <string_view>

#include "engine/base/Types.h"

namespace host {

class HostInput {
  public:
    void touchBegan(int id, engine::Vec2 point);
    void touchMoved(int id, engine::Vec2 point);
    void touchEnded(int id, engine::Vec2 point);
    void touchCancelled(int id, engine::Vec2 point);

    // A key press or release. While a text field holds the keyboard,
    // Backspace deletes in it and Enter ends it; other keys go nowhere.
    void key(int code, bool down);
    void modifiers(bool shift, bool control, bool alt, bool command);
    // Typed text reaches the field one character at a time.
    void typeText(std::string_view utf8);
    // A paste reaches it as one insertion.
    void paste(std::string_view utf8);
    bool textFieldAttached() const;

    // Vertical first.
    void wheel(float vertical, float horizontal);
};

// The length in bytes of the UTF-8 character that starts `text` (1 for a
// stray byte, so broken input still advances).
std::size_t utf8CharLength(std::string_view text);

}  // namespace host
