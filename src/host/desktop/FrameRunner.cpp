#include "host/desktop/FrameRunner.h"

#include <GLES2/gl2.h>

#include "engine/core/Director.h"

namespace host {

FrameRunner::FrameRunner(GLSurface& surface) : surface_(surface) {}

FrameRunner::~FrameRunner() = default;

void FrameRunner::clear() {
    surface_.makeCurrent();
    FrameSize size = surface_.drawableSize();
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FrameRunner::runFrame() {
    clear();
    engine::Director::get()->mainLoop();
}

}  // namespace host
