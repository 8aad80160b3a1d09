#pragma once
// A fade of the music channel's volume toward the music volume (in) or to
// silence (out), advanced once a frame.

namespace platform {

class MusicFade {
  public:
    static constexpr float kDefaultDuration = 2.0f;

    void start(bool fadeIn, float duration);
    void cancel() { active_ = false; }
    bool isActive() const { return active_; }
    bool isFadingIn() const { return fadeIn_; }
    float getDuration() const { return duration_; }

    // The channel volume after `dt` seconds more of the fade, from its current
    // `volume`. The step is a share of the music volume; a fade in stops at
    // the first step that reaches the music volume (it may pass it by less
    // than a step, never past 1), a fade out at silence.
    float advance(float volume, float musicVolume, float dt);

  private:
    bool active_ = false;
    bool fadeIn_ = false;
    float duration_ = kDefaultDuration;
};

}  // namespace platform
