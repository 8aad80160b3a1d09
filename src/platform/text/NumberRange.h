#pragma once
// The values a setting can take, for numbers read from text that another
// player wrote: a level string may carry "nan", "inf" or 1e30 where the editor
// could only ever have written a few digits.

#include <algorithm>
#include <cmath>

namespace platform {

struct NumberRange {
    double low, high;
    double fallback;  // what a value that is no number at all becomes

    // The value within the range; NaN and the infinities take the fallback.
    float clean(double value) const {
        return static_cast<float>(std::isfinite(value) ? std::clamp(value, low, high) : fallback);
    }
};

}  // namespace platform
