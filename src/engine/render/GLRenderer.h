#pragma once
// The director's renderer: clears the surface, sets the viewport to the
// frame's pixels and the projection to the design size, and draws the
// running scene through one RenderContext.

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Node;

class GLRenderer : public SceneRenderer {
  public:
    // Needs a current GL context. Installs the fading transition.
    GLRenderer();

    void renderScene(Scene* scene) override;
    // Draws any node as the root of a frame (tests, off-screen pictures).
    void renderNode(Node* root);

    void setClearColor(Color4F color) { clear_ = color; }
    // The statistics of the last frame drawn.
    const FrameStats& lastFrameStats() const { return stats_; }
    RenderContext& context() { return ctx_; }

    // The surface's pixels, top row first.
    Image readPixels() const;
    // After the GL context was recreated: programs and textures again.
    void reloadGraphics();

  private:
    RenderContext ctx_;
    Color4F clear_{0, 0, 0, 1};
    FrameStats stats_;
};

}  // namespace engine
