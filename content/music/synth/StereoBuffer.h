/*
 * Holds a stereo signal as two channels of equal length; size reads only the left one, so both
 * must be resized together.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace zv::music {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    size_t size() const { return left.size(); }
    void resize(size_t n) {
        left.assign(n, 0.0f);
        right.assign(n, 0.0f);
    }
    void clear() {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
    }
};

}  // namespace zv::music
