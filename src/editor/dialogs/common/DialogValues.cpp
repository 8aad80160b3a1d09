/*
 * Converts between numbers and the text of dialog fields; the readers give 0 rather than fail, and
 * rounding goes through two-decimal text so that a value equals what its field would read back.
 */
#include "editor/dialogs/common/DialogValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/LabelBMFont.h"
#include "objects/core/GameObject.h"

namespace editor::dialogs {

float roundTwo(float value) {
    return readReal(fmt::format("{:.2f}", value));
}

float snapOpacity(float value) {
    // Rounding comes before the snap, so 0.024 turns into 0.02 and then 0, and 0.976 into 0.98 and
    // then 1.
    float v = roundTwo(value);
    if (v <= kOpacitySnap) return 0;
    if (v >= 1 - kOpacitySnap) return 1;
    return v;
}

float sliderForTime(float seconds) {
    return std::clamp(seconds / kSliderSeconds, 0.0f, 1.0f);
}

std::string timeText(float seconds, bool forceDecimals) {
    if (forceDecimals || std::floor(seconds) != seconds) return fmt::format("{:.2f}", seconds);
    return fmt::format("{}", static_cast<int>(seconds));
}

float readReal(std::string_view text) {
    double v = 0;
    // Parsing stops at the first character that does not fit and keeps what came before: "1.5x"
    // reads 1.5.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? static_cast<float>(v) : 0.0f;
}

int readInt(std::string_view text) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}

void setTriggerLabel(objects::GameObject& trigger, int id) {
    setTriggerLabel(trigger, fmt::format("{}", id));
}

void setTriggerLabel(objects::GameObject& trigger, std::string_view text) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(trigger.getChildByTag(kTriggerLabelTag)))
        label->setString(text);
}

}  // namespace editor::dialogs
