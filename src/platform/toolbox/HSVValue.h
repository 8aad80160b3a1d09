#pragma once
// A hue, saturation and brightness adjustment of a colour, as objects and
// colour channels carry it.

namespace platform {

struct HSVValue {
    float hue = 0;         // degrees added to the hue
    float saturation = 1;  // a factor, or an amount added when absoluteSaturation is set
    float brightness = 1;  // a factor, or an amount added when absoluteBrightness is set
    bool absoluteSaturation = false;
    bool absoluteBrightness = false;

    constexpr bool operator==(const HSVValue&) const = default;
    // The default value leaves every colour unchanged.
    constexpr bool isDefault() const { return *this == HSVValue{}; }
};

}  // namespace platform
