#pragma once

#include <vector>

#include "StereoBuffer.h"

namespace zv::music {

// A tempo-synced ping-pong echo whose repeats darken as they fade.
class StereoDelay {
  public:
    StereoDelay(double seconds, double feedback, double mix, double sampleRate);
    void process(StereoBuffer& buffer);  // in place

  private:
    std::vector<float> left_, right_;
    size_t pos_ = 0;
    float feedback_, mix_;
    float toneL_ = 0.0f, toneR_ = 0.0f;
};

}  // namespace zv::music
