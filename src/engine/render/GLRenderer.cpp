/*
 * Runs a frame from clear to statistics: the context is begun with the design and pixel sizes, the
 * tree is visited from an identity transform, and the counters are copied after the frame ends.
 * Scenes and single nodes share this path, and a null root still yields a cleared surface.
 */
#include "engine/render/GLRenderer.h"

#include "engine/nodes/Scene.h"
#include "engine/render/GL.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TransitionFade.h"

namespace engine {

GLRenderer::GLRenderer() {
    TransitionFade::install();
}

void GLRenderer::renderScene(Scene* scene) {
    renderNode(scene);
}

void GLRenderer::renderNode(Node* root) {
    Director* director = Director::get();
    ctx_.beginFrame(director->getWinSize(), director->getFrameSize());
    glClearColor(clear_.r, clear_.g, clear_.b, clear_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (root) root->visit(ctx_, AffineTransform::identity());
    ctx_.endFrame();
    stats_ = ctx_.stats();
}

Image GLRenderer::readPixels() const {
    Size frame = Director::get()->getFrameSize();
    Image image(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // RGBA rows are always a multiple of 4 bytes, so this alignment adds no padding and matches
    // Image's packed rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    image.flipVertically();  // GL reads bottom row first
    return image;
}

void GLRenderer::reloadGraphics() {
    ShaderProgram::reloadDefaultPrograms();
    TextureCache::get()->reloadAllTextures();
    ctx_.contextRecreated();
}

}  // namespace engine
