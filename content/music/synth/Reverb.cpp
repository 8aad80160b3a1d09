/*
 * Adds a stereo reverb tail to a mix by running each side through parallel feedback delays and
 * then a chain of all-pass delays. The constructor sizes the delay lines for the sample rate, and
 * process pushes samples through runSide one at a time. The lines keep their contents between
 * process calls, so a tail carries on into the next buffer.
 */
#include "Reverb.h"

namespace zv::music {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so that echoes do not pile up.
constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kPassLengths{556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kPassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;

}  // namespace

// A size of 0.8 gives a feedback of 0.924. Sizes from 0 to 1 keep it below 1, so the tail dies
// away.
Reverb::Reverb(double size, double damping, double sampleRate)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damp_(static_cast<float>(damping)) {
    double scale = sampleRate / 44100.0;
    for (size_t i = 0; i < kCombs; ++i) {
        combsL_[i].line.assign(static_cast<size_t>(kCombLengths[i] * scale), 0.0f);
        combsR_[i].line.assign(static_cast<size_t>((kCombLengths[i] + kStereoSpread) * scale), 0.0f);
    }
    for (size_t i = 0; i < kAllPasses; ++i) {
        passL_[i].line.assign(static_cast<size_t>(kPassLengths[i] * scale), 0.0f);
        passR_[i].line.assign(static_cast<size_t>((kPassLengths[i] + kStereoSpread) * scale), 0.0f);
    }
}

float Reverb::runSide(std::array<Comb, kCombs>& combs, std::array<AllPass, kAllPasses>& passes, float x) {
    float sum = 0.0f;
    for (Comb& c : combs) {
        float y = c.line[c.pos];
        // A one-pole lowpass inside the loop: the higher damp_ is, the faster the tail loses its
        // treble.
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.line[c.pos] = x + c.store * feedback_;
        if (++c.pos == c.line.size()) c.pos = 0;
        sum += y;
    }
    for (AllPass& a : passes) {
        float buffered = a.line[a.pos];
        float y = buffered - sum;
        a.line[a.pos] = sum + buffered * kPassFeedback;
        if (++a.pos == a.line.size()) a.pos = 0;
        sum = y;
    }
    return sum;
}

void Reverb::process(const StereoBuffer& in, StereoBuffer& out) {
    for (size_t i = 0; i < in.size(); ++i) {
        // Both channels reach both sides, the side's own one doubled: left gets 0.015 * (2L + R).
        float mono = (in.left[i] + in.right[i]) * kInputGain;
        float l = runSide(combsL_, passL_, mono + in.left[i] * kInputGain);
        float r = runSide(combsR_, passR_, mono + in.right[i] * kInputGain);
        out.left[i] += l;
        out.right[i] += r;
    }
}

}  // namespace zv::music
