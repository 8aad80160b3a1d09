#pragma once
// Keeps the desktop loop at 60 frames a second on any monitor without
// spinning. On a 60 Hz display the buffer swap waits for the vertical blank;
// elsewhere (or when the swap turns out not to wait, as with a hidden window)
// the loop sleeps until each frame's deadline. Pure arithmetic on times given
// in seconds, so it is tested without a clock.

namespace host {

class FramePacer {
  public:
    static constexpr double kFrameRate = 60;
    static constexpr double kFrameInterval = 1.0 / kFrameRate;

    enum class Mode { Vsync, Sleep };
    // Vsync only when the display runs at 60 Hz and the swap interval could be set.
    static Mode chooseMode(int refreshHz, bool vsyncAvailable);

    explicit FramePacer(Mode mode) : mode_(mode) {}
    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Called before each frame with the time now; the seconds to sleep first.
    double waitBeforeFrame(double now);

  private:
    double waitForDeadline(double now);
    void watchVsync(double now);

    Mode mode_;
    double deadline_ = -1;     // start of the next frame (sleep mode)
    double windowStart_ = -1;  // start of the frames counted to check the swap (vsync mode)
    int windowFrames_ = 0;
};

}  // namespace host
