#pragma once
// Editor tests that look at the drawn picture: one hidden surface of the
// window size W for the whole suite, the editor opened on a window of that
// size, and a renderer that draws the running scene.

#include <memory>

#include "EditorUIFixture.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "support/Screenshots.h"

namespace editoruitest {

template <class W>
class EditorPictureTest : public EditorUITest {
  protected:
    static void SetUpTestSuite() { testsupport::SuiteSurface<W>::open(); }
    static void TearDownTestSuite() { testsupport::SuiteSurface<W>::close(); }
    void SetUp() override {
        testsupport::OffscreenGL* gl = testsupport::SuiteSurface<W>::gl;
        ASSERT_TRUE(gl->ok()) << gl->error();
        testsupport::emptyPictureCaches();
        setUpEditor({static_cast<float>(W::kWidth), static_cast<float>(W::kHeight)});
        renderer_ = std::make_unique<engine::GLRenderer>();
        openEditor();
    }
    void TearDown() override {
        renderer_.reset();
        EditorUITest::TearDown();
    }
    engine::Image picture() {
        renderer_->renderScene(director()->getRunningScene());
        return renderer_->readPixels();
    }
    std::unique_ptr<engine::GLRenderer> renderer_;
};

}  // namespace editoruitest
