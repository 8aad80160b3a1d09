#pragma once
// One 0-255 channel (opacity or colour) part way from its start: the value
// is cut to a whole number and kept within range, also when an elastic or
// back ease overshoots.

#include <algorithm>
#include <cstdint>

namespace engine {

inline uint8_t channelAt(float start, float delta, float t) {
    float value = start + delta * t;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace engine
