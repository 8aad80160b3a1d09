#include "StereoDelay.h"

#include <algorithm>

namespace zv::music {
namespace {
constexpr float kDarken = 0.35f;  // one-pole low-pass in the feedback path
}

StereoDelay::StereoDelay(double seconds, double feedback, double mix, double sampleRate)
    : left_(std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(static_cast<float>(feedback)),
      mix_(static_cast<float>(mix)) {}

void StereoDelay::process(StereoBuffer& b) {
    for (size_t i = 0; i < b.size(); ++i) {
        float dl = left_[pos_], dr = right_[pos_];
        toneL_ += (dl - toneL_) * (1.0f - kDarken);
        toneR_ += (dr - toneR_) * (1.0f - kDarken);
        float in = 0.5f * (b.left[i] + b.right[i]);
        // The input enters on the left; each repeat crosses to the other side.
        left_[pos_] = in + toneR_ * feedback_;
        right_[pos_] = toneL_ * feedback_;
        if (++pos_ == left_.size()) pos_ = 0;
        b.left[i] += dl * mix_;
        b.right[i] += dr * mix_;
    }
}

}  // namespace zv::music
