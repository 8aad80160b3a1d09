#include "online_screens/shared/TextFit.h"

#include <string>

#include "ui/text/TextArea.h"

namespace online_screens {

namespace {
constexpr float kSmallest = 0.3f;
constexpr float kStep = 0.05f;
}  // namespace

float fitTextArea(ui::TextArea* area, engine::Size box, float largest) {
    if (!area || largest <= 0) return largest;
    const std::string text = area->getString();
    float scale = largest;
    while (true) {
        area->setMaxWidth(box.width / scale);
        area->setString(text);
        // The area's height runs from its first line to its last: one line more is drawn.
        const float drawn = area->getContentSize().height + area->getLineSpace();
        if (drawn * scale <= box.height || scale - kStep < kSmallest) break;
        scale -= kStep;
    }
    area->setScale(scale);
    return scale;
}

}  // namespace online_screens
