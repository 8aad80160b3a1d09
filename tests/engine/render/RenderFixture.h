#pragma once
// Drawing tests: one hidden GL ES 2 surface for the whole program, a
// director whose design size equals the surface (one point is one pixel), a
// temporary resource folder that tests fill with pictures, sheets and fonts,
// and empty caches and an empty missing-resource record for every test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/base/Types.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "support/OffscreenGL.h"
#include "support/TempDir.h"

namespace rendertest {

inline constexpr int kSurface = 128;

// A frame of a test sheet, in pixels of the sheet.
struct SheetFrame {
    std::string name;
    engine::Rect rect;
    engine::Vec2 offset;
    engine::Size sourceSize;
};

class RenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static testsupport::OffscreenGL& gl() { return *surface_; }
    engine::GLRenderer& renderer() { return *renderer_; }
    const std::string& folder() const { return folder_; }

    // Writes a PNG into the resource folder; `paint` gives each pixel (y = 0 is the top row).
    void writePng(const std::string& name, int w, int h,
                  const std::function<engine::Color4B(int x, int y)>& paint);
    void writeSolidPng(const std::string& name, int w, int h, engine::Color4B color);
    // A sheet "name.plist" over "texture" in the folder's format.
    void writeSheet(const std::string& plist, const std::string& texture, int w, int h,
                    const std::vector<SheetFrame>& frames);
    void writeText(const std::string& name, const std::string& text);

    // Draws the node as the frame's root and returns the picture's pixel at
    // (x, y), counted from the lower-left corner.
    void draw(engine::Node* root);
    testsupport::Pixel at(int x, int y) const { return gl().pixel(x, y); }
    const engine::FrameStats& stats() const { return renderer_->lastFrameStats(); }
    std::vector<std::string> missing() const { return engine::MissingResources::names(); }

  private:
    static testsupport::OffscreenGL* surface_;
    std::unique_ptr<testsupport::TempDir> dir_;
    std::unique_ptr<engine::GLRenderer> renderer_;
    std::string folder_;
};

}  // namespace rendertest
