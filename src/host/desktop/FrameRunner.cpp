#include "host/desktop/FrameRunner.h"

#include <GLES2/gl2.h>

#include "engine/core/Director.h"

namespace host {

FrameRunner::FrameRunner(GLSurface& surface) : surface_(surface) {
    surface_.makeCurrent();
    renderer_ = std::make_unique<engine::GLRenderer>();
    // The engine keeps its programs and textures across surfaces; a later
    // context knows none of the earlier one's, so they are made again in it.
    static int contextsMade = 0;
    if (contextsMade++ > 0) renderer_->reloadGraphics();
    engine::Director::get()->setRenderer(renderer_.get());
}

FrameRunner::~FrameRunner() {
    engine::Director::get()->setRenderer(nullptr);
}

void FrameRunner::clear() {
    surface_.makeCurrent();
    FrameSize size = surface_.drawableSize();
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FrameRunner::runFrame() {
    surface_.makeCurrent();
    engine::Director::get()->mainLoop();
}

void FrameRunner::flush() {
    surface_.makeCurrent();
    glFinish();
}

}  // namespace host
