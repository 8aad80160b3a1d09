/*
 * Gives a drawing test a known starting state and clears away what it leaves in the engine's
 * global objects. SetUp resets the director, makes a temporary folder the only search path and
 * creates a renderer; the write helpers then fill that folder, and draw passes a node straight to
 * the renderer. The GL surface is shared by all suites, while the folder and renderer belong to
 * one test.
 */
#include "RenderFixture.h"

#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace rendertest {

using namespace engine;

testsupport::OffscreenGL* RenderTest::surface_ = nullptr;

void RenderTest::SetUpTestSuite() {
    // This runs once per suite, so the check lets later suites reuse the first surface. The empty
    // TearDownTestSuite keeps it alive between them.
    if (!surface_) surface_ = new testsupport::OffscreenGL(kSurface, kSurface);
}

void RenderTest::TearDownTestSuite() {}

void RenderTest::SetUp() {
    ASSERT_TRUE(gl().ok()) << gl().error();
    Director* d = Director::get();
    d->reset();
    d->setFixedDeltaTime(1.0f / 60);
    d->setFrameSize({kSurface, kSurface});
    d->setDesignResolution({kSurface, kSurface}, ResolutionPolicy::FixedHeight);
    d->setContentScaleFactor(1);
    dir_ = std::make_unique<testsupport::TempDir>();
    // The trailing slash lets the helpers form a path by appending a bare file name.
    folder_ = dir_->path().string() + "/";
    FileUtils::get()->setSearchPaths({folder_});
    renderer_ = std::make_unique<GLRenderer>();
    MissingResources::clear();
}

void RenderTest::TearDown() {
    Director* d = Director::get();
    // The director and the caches let go of their objects first, then the pool is drained, and the
    // renderer goes last, while the GL surface still exists.
    d->reset();
    d->setFixedDeltaTime(0);
    // A test may have raised the factor to 2; this puts it back.
    d->setContentScaleFactor(1);
    SpriteFrameCache::get()->removeSpriteFrames();
    TextureCache::get()->removeAllTextures();
    AnimationCache::purge();
    ReleasePool::get().drain();
    renderer_.reset();
    MissingResources::clear();
}

void RenderTest::writePng(const std::string& name, int w, int h,
                          const std::function<Color4B(int x, int y)>& paint) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, paint(x, y));
    ASSERT_TRUE(image.savePng(folder_ + name));
}

void RenderTest::writeSolidPng(const std::string& name, int w, int h, Color4B color) {
    writePng(name, w, h, [&](int, int) { return color; });
}

void RenderTest::writeText(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(folder_ + name) << text;
}

void RenderTest::writeSheet(const std::string& plist, const std::string& texture, int w, int h,
                            const std::vector<SheetFrame>& frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    auto num = [](float v) {
        char buf[32];
        // "%g" drops trailing zeros, so 4 is written as "4" and 20.5 as "20.5".
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    for (const SheetFrame& f : frames) {
        // Names go into the XML unescaped, so they must not contain characters such as & or <.
        xml += "<key>" + f.name + "</key><dict>";
        xml += "<key>frame</key><string>{{" + num(f.rect.origin.x) + "," + num(f.rect.origin.y) + "},{" +
               num(f.rect.size.width) + "," + num(f.rect.size.height) + "}}</string>";
        xml += "<key>offset</key><string>{" + num(f.offset.x) + "," + num(f.offset.y) + "}</string>";
        xml += "<key>rotated</key><false/>";
        xml += "<key>sourceSize</key><string>{" + num(f.sourceSize.width) + "," + num(f.sourceSize.height) +
               "}</string></dict>";
    }
    xml += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + texture +
           "</string><key>size</key><string>{" + std::to_string(w) + "," + std::to_string(h) +
           "}</string></dict></dict></plist>\n";
    writeText(plist, xml);
}

void RenderTest::draw(Node* root) {
    renderer_->renderNode(root);
}

}  // namespace rendertest
