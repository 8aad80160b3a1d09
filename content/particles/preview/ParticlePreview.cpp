// Runs every review scene through the engine at 1/60 s a frame on an
// off-screen surface and writes a strip of the captured frames per scene,
// at scale 2, so that the lists can be judged as the game will show them.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

#include "PreviewScenes.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/OffscreenGL.h"

namespace {

using namespace engine;

constexpr float kScale = 2;
constexpr float kStep = 1.0f / 60;
constexpr int kGap = 4;  // pixels between the frames of a strip
// A level's blue, darker than most backgrounds, so that faint particles show.
constexpr Color4F kBackdrop{0.1f, 0.16f, 0.38f, 1};
constexpr const char* kSheets[] = {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist"};

// Turns the spaces of a title into dashes: "a b" becomes particles-a-b.png. Titles must differ in
// more than that, or a later strip overwrites an earlier one.
std::string fileName(const char* title) {
    std::string name = "particles-";
    for (const char* c = title; *c; ++c) name += *c == ' ' ? '-' : *c;
    return name + ".png";
}

// The scene's frames side by side; false when a resource is missing.
bool renderScene(GLRenderer& renderer, const preview::PreviewScene& scene, const std::string& out) {
    // Scenes differ in size, so the frame and design sizes are set anew for each one, before any
    // node is made.
    Director* director = Director::get();
    director->setFrameSize({scene.width * kScale, scene.height * kScale});
    director->setDesignResolution({scene.width, scene.height}, ResolutionPolicy::FixedHeight);
    director->setContentScaleFactor(kScale);
    // Cleared before the scene loads anything, so that the names reported at the end belong to
    // this scene.
    MissingResources::clear();

    Ref<Node> root(Node::create());
    Ref<ParticleSystem> system(ParticleSystem::create(std::string(scene.list) + ".plist"));
    system->setPosition(scene.emitter);
    // The tweak runs after the list is loaded and placed but before the first update, so it can
    // override both and holds from the first frame.
    if (scene.tweak) scene.tweak(*system);
    root->addChild(system.get(), 0);
    for (const preview::PreviewSprite& s : scene.sprites) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(s.frame);
        // A sprite that cannot be made is left out and the rest of the scene is still drawn.
        if (!sprite) continue;
        sprite->setPosition(scene.emitter + s.offset);
        sprite->setColor(s.tint);
        root->addChild(sprite, s.z);
    }
    std::string caption = std::string(scene.title) + " (" + scene.list + ")";
    if (LabelBMFont* label = LabelBMFont::create(caption, "chatFont.fnt")) {
        label->setAnchorPoint({0, 1});
        // Long captions shrink to 95% of the scene's width: at 300 points, a label 600 wide gets
        // 285 / 600 = 0.475 instead of 0.6. The max keeps an empty label from dividing by zero.
        label->setScale(std::min(0.6f, scene.width * 0.95f / std::max(1.0f, label->getContentSize().width)));
        label->setPosition({3, scene.height - 2});
        root->addChild(label, 5);
    }

    int cellW = static_cast<int>(scene.width * kScale), cellH = static_cast<int>(scene.height * kScale);
    int count = static_cast<int>(scene.frames.size());
    // Gaps lie only between cells: three frames of 400 pixels take 3 x 400 + 2 x 4 = 1208. The
    // white fill below shows through as the gaps.
    Image strip(count * cellW + (count - 1) * kGap, cellH);
    strip.fill({255, 255, 255, 255});
    // The scene must list at least one frame, since the result is dereferenced unchecked.
    int last = *std::max_element(scene.frames.begin(), scene.frames.end());
    // Each pass is one step, so frame 30 shows the system after 30 updates, half a second. Cells
    // fill in rising frame order, whatever the order of the list; a repeated number or one below 1
    // would leave a white cell at the end.
    for (int frame = 1, cell = 0; frame <= last; ++frame) {
        // The stop comes before this frame's update, so with 10 the system has had nine updates
        // while running. Zero never matches, as frames count from 1.
        if (frame == scene.stopAfter) system->stopSystem();
        system->update(kStep);
        if (std::find(scene.frames.begin(), scene.frames.end(), frame) == scene.frames.end()) continue;
        renderer.renderNode(root.get());
        Image shot = renderer.readPixels();
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) strip.setPixel(cell * (cellW + kGap) + x, y, shot.pixel(x, y));
        ++cell;
    }
    // No main loop runs here to empty the pool, so it is drained by hand after each scene.
    ReleasePool::get().drain();

    bool complete = true;
    for (const std::string& name : MissingResources::names()) {
        std::fprintf(stderr, "%s: missing %s\n", scene.title, name.c_str());
        complete = false;
    }
    // The strip is saved even when resources are missing, so it can still be looked at; the scene
    // just counts as failed.
    if (!strip.savePng(out + "/" + fileName(scene.title))) {
        std::fprintf(stderr, "cannot write %s\n", fileName(scene.title).c_str());
        return false;
    }
    return complete;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws strips of frames of every particle list as the engine runs it."};
    std::string resources, out = ".", only;
    app.add_option("--resources", resources, "The resource folder")->required();
    app.add_option("--out", out, "Folder for the strips");
    app.add_option("--only", only, "Only the scenes whose title or list contains this");
    CLI11_PARSE(app, argc, argv);

    // One surface serves all scenes, so it takes the largest width and the largest height
    // separately: scenes of 300 x 100 and 200 x 150 points need 600 x 300 pixels.
    float widest = 0, tallest = 0;
    for (const preview::PreviewScene& s : preview::previewScenes()) {
        widest = std::max(widest, s.width * kScale);
        tallest = std::max(tallest, s.height * kScale);
    }
    testsupport::OffscreenGL surface(static_cast<int>(widest), static_cast<int>(tallest));
    if (!surface.ok()) {
        std::fprintf(stderr, "no GL surface: %s\n", surface.error().c_str());
        return 1;
    }
    // The search path has to be set before the sheets, which are named without a folder.
    FileUtils::get()->setSearchPaths({resources + "/"});
    Director::get()->setContentScaleFactor(kScale);
    for (const char* sheet : kSheets) SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
    GLRenderer renderer;
    renderer.setClearColor(kBackdrop);

    int failures = 0;
    for (const preview::PreviewScene& scene : preview::previewScenes()) {
        std::string title = scene.title, list = scene.list;
        if (!only.empty() && title.find(only) == std::string::npos && list.find(only) == std::string::npos)
            continue;
        // A failed scene does not stop the others; it only turns the exit code to 1.
        if (!renderScene(renderer, scene, out)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
