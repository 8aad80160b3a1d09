#pragma once

#include <array>
#include <vector>

#include "StereoBuffer.h"

namespace zv::music {

// A room: parallel damped comb filters into series all-passes per side, with slightly
// different lengths left and right so that the tail is wide.
class Reverb {
  public:
    Reverb(double size, double damping, double sampleRate);
    void process(const StereoBuffer& in, StereoBuffer& out);  // adds the wet signal to out

  private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    static constexpr size_t kCombs = 8;
    static constexpr size_t kAllPasses = 4;

    float runSide(std::array<Comb, kCombs>& combs, std::array<AllPass, kAllPasses>& passes, float x);

    std::array<Comb, kCombs> combsL_, combsR_;
    std::array<AllPass, kAllPasses> passL_, passR_;
    float feedback_;
    float damp_;
};

}  // namespace zv::music
