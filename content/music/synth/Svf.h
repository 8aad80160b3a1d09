#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::music {

// A state-variable filter in trapezoidal form: stable under fast cutoff changes, which the
// filter envelopes and sweeps need.
class Svf {
  public:
    struct Out {
        double low, band, high;
    };

    // resonance 0 (none) to 1 (near self-oscillation)
    void set(double cutoff, double resonance, double sampleRate) {
        cutoff = std::clamp(cutoff, 10.0, sampleRate * 0.45);
        g_ = std::tan(std::numbers::pi * cutoff / sampleRate);
        k_ = 2.0 - 1.96 * std::clamp(resonance, 0.0, 1.0);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }

    Out process(double x) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + g_ * a1_ * v3;
        double v2 = ic2_ + g_ * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return Out{v2, v1, x - k_ * v1 - v2};
    }

    void reset() { ic1_ = ic2_ = 0.0; }

  private:
    double g_ = 0.1, k_ = 2.0, a1_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace zv::music
