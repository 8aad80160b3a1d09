#pragma once
// The last step of the mix: a soft limiter in place of a hard clamp. Where
// the sounds stack above the knee (a level's end, where its effects land on
// the song) it turns the whole mix down within a millisecond, both sides
// together, and lets it back up over a short release; what still rises above
// the knee meanwhile is bent smoothly towards the ceiling, never cut flat. A
// mix that stays under the knee passes through untouched, sample for sample.

namespace engine {

class MixLimiter {
  public:
    // Where limiting begins, and the level the output approaches but never
    // reaches, just under full scale, so the card never receives a clipped sample.
    static constexpr float kKnee = 0.9f;
    static constexpr float kCeiling = 0.98f;
    // Fast enough to catch a hit within its first waves, slow enough not to
    // follow the waveform itself.
    static constexpr float kAttackSeconds = 0.001f;
    // Short enough that the song comes back before the player notices.
    static constexpr float kReleaseSeconds = 0.08f;

    explicit MixLimiter(int sampleRate);

    // Limits interleaved stereo in place.
    void process(float* stereo, int frames);
    float gain() const { return gain_; }

  private:
    float attackKeep_;   // the share of the gain's distance from its target kept per frame
    float releaseKeep_;  // the same on the way back up to 1
    float gain_ = 1.0f;  // falls towards what the loudest frame needs, recovers over the release
};

}  // namespace engine
