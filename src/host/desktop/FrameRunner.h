#pragma once
// One frame of the engine into the GL surface: the viewport follows the
// drawable, the screen is cleared, and the director runs its loop, drawing
// through the renderer installed here.

#include "host/desktop/GLSurface.h"

namespace host {

class FrameRunner {
  public:
    explicit FrameRunner(GLSurface& surface);
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    void runFrame();
    // Only clears (before the first frame, so a picture is defined).
    void clear();

  private:
    GLSurface& surface_;
};

}  // namespace host
