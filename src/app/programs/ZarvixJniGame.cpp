// The game inside the Java activity's library: the renderer's first surface
// starts it as the desktop program does (the folders, the renderer, the
// application controller and its launch); a surface made again after the GL
// context was lost reloads what the old context held.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/AppWiring.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "host/jni/SurfaceHandlers.h"

namespace {

struct JniGame {
    std::unique_ptr<engine::GLRenderer> renderer;
    std::unique_ptr<engine::Application> app;
};

JniGame& game() {
    static JniGame instance;
    return instance;
}

// The folder holding this library: the resources lie beside it, as they
// lie beside the desktop program.
std::filesystem::path libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return std::filesystem::current_path();
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path(info.dli_fname).parent_path() : file.parent_path();
}

void fail(const std::string& why) {
    std::fprintf(stderr, "libzarvix: %s\n", why.c_str());
    std::fflush(stderr);
}

void startGame() {
    JniGame& g = game();
    if (g.app) return;
    std::string error;
    auto settings = host::resolveLaunchSettings(host::HostProgram::Desktop, host::HostOptions{},
                                                libraryFolder(), host::readEnvironment, error);
    if (!settings) {
        fail(error);
        return;
    }
    engine::FileUtils* files = engine::FileUtils::get();
    files->setSearchPaths({settings->resourcesDir.string()});
    files->setWritablePath(settings->dataDir.string());

    // The renderer's thread has the surface's GL context current.
    g.renderer = std::make_unique<engine::GLRenderer>();
    engine::Director::get()->setRenderer(g.renderer.get());
    g.app = app::createApplication(*settings);
    if (!g.app || !g.app->applicationDidFinishLaunching()) {
        fail("the game could not start");
        engine::Director::get()->reset();
        engine::Director::get()->setRenderer(nullptr);
        g.app.reset();
        g.renderer.reset();
    }
}

void reloadGraphics() {
    if (game().renderer) game().renderer->reloadGraphics();
}

// Installed when the library is loaded, before the Java side can call in.
[[maybe_unused]] const bool installed = [] {
    host::jni::setSurfaceHandlers({startGame, reloadGraphics});
    return true;
}();

}  // namespace
