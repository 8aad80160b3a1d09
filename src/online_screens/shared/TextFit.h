#pragma once
// Players' texts go into boxes of a fixed size: a text area is drawn at the
// largest scale, up to a given one, at which its wrapped lines fit its box,
// so a long text of wide letters never spills over what lies around it.

#include "engine/base/Types.h"

namespace ui {
class TextArea;
}

namespace online_screens {

// Rewraps the area's text to `box.width` at each trial scale and sets the
// first scale, from `largest` down, whose lines fit `box.height`; returns it.
float fitTextArea(ui::TextArea* area, engine::Size box, float largest = 1);

}  // namespace online_screens
