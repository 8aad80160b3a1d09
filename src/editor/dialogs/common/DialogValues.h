#pragma once
// The number rules the editor dialogs share: times and opacities rounded to
// two decimals the way the fields show them, the slider mappings, and the
// text of a time field.

#include <string>
#include <string_view>

#include "platform/toolbox/HSVValue.h"

namespace objects {
class GameObject;
}

namespace editor::dialogs {

// Sliders span this many seconds.
inline constexpr float kSliderSeconds = 10;
// Within this much of an end, an opacity snaps to it.
inline constexpr float kOpacitySnap = 0.02f;
// The editor label child that shows a trigger's target.
inline constexpr int kTriggerLabelTag = 999;
inline constexpr int kMaxTargetID = 999;
// Marks HSV shifts that differ across a selection; never written.
inline constexpr platform::HSVValue kMixedHSV{-0.001f, 0, 0, false, false};

// Formatted with two decimals and read back.
float roundTwo(float value);
// Rounded to two decimals, snapped to 0 or 1 near the ends.
float snapOpacity(float value);
// A time's slider position: time / 10 within 0..1.
float sliderForTime(float seconds);
// "%.02f" when forced or fractional, else the whole number.
std::string timeText(float seconds, bool forceDecimals);
// A typed number; empty or unreadable text reads 0.
float readReal(std::string_view text);
int readInt(std::string_view text);
// Rewrites the editor label of a trigger that has one; triggers without a
// label (most colour triggers) are left alone.
void setTriggerLabel(objects::GameObject& trigger, int id);
void setTriggerLabel(objects::GameObject& trigger, std::string_view text);

}  // namespace editor::dialogs
