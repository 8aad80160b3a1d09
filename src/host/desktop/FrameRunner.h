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
    // Ends the frame of a surface that is never swapped, as a swap would:
    // the driver draws it to the end before the next frame starts. A mere
    // flush let a software driver queue frame after frame, each with its
    // own copy of the frame's vertices and bins (some 40 MB while playing a
    // 30,000-object level).
    void flush();
    // Only clears (before the first frame, so a picture is defined).
    void clear();
    engine::GLRenderer& renderer() { return *renderer_; }

  private:
    GLSurface& surface_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};

}  // namespace host
