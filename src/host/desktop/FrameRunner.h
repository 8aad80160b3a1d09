#pragma once
// One frame of the engine into the GL surface: the director runs its loop
// and draws through the renderer installed here for the surface's lifetime.

#include "engine/render/GLRenderer.h"
#include "host/desktop/GLSurface.h"

namespace host {

class FrameRunner {
  public:
    explicit FrameRunner(GLSurface& surface);
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    void runFrame();
    // Hands the frame's commands to the GL driver without showing them. A
    // surface that is never swapped needs it once a frame: the driver would
    // otherwise keep every frame queued, with a copy of its vertices.
    void flush();
    // Only clears (before the first frame, so a picture is defined).
    void clear();
    engine::GLRenderer& renderer() { return *renderer_; }

  private:
    GLSurface& surface_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};

}  // namespace host
