#pragma once
// Start-up shared by the window and the driver: the options, the folders, the
// GL surface, the director's frame size, then the application, which `app/`
// makes through a factory so the host stays free of the game.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "host/desktop/AppLifecycle.h"
#include "host/desktop/FrameRunner.h"
#include "host/desktop/GLSurface.h"
#include "host/desktop/HostOptions.h"
#include "host/desktop/HostPaths.h"

namespace host {

// What the application is told at its creation.
struct LaunchSettings {
    HostProgram program = HostProgram::Desktop;
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    std::filesystem::path logDir;  // empty: the log goes to standard error alone
    std::string serviceUrl;        // empty: the game's own default
};

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>(const LaunchSettings&)>;

// Checks the resources folder and makes the data folder ready; the reason
// (one line, without the program's name) when either is unusable.
std::optional<LaunchSettings> resolveLaunchSettings(HostProgram program, const HostOptions& options,
                                                    const std::filesystem::path& programDir,
                                                    const EnvReader& env, std::string& error);

// The surface, the frame runner and the launched application, torn down in
// the reverse order.
class LaunchedApp {
  public:
    // Null with the reason in `error` when the surface cannot be opened or
    // the application declines to launch.
    static std::unique_ptr<LaunchedApp> launch(const LaunchSettings& settings, const SurfaceSpec& spec,
                                               const ApplicationFactory& factory, std::string& error);
    ~LaunchedApp();

    GLSurface& surface() { return *surface_; }
    FrameRunner& frames() { return *frames_; }
    engine::Application& app() { return *app_; }
    AppLifecycle& lifecycle() { return *lifecycle_; }
    const LaunchSettings& settings() const { return settings_; }

  private:
    LaunchedApp() = default;
    LaunchSettings settings_;
    std::unique_ptr<GLSurface> surface_;
    std::unique_ptr<FrameRunner> frames_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<AppLifecycle> lifecycle_;
};

// Everything up to the first frame, from the command line: prints help,
// the version or one error line itself. Null means exit with `exitCode`.
struct ProgramStart {
    std::unique_ptr<LaunchedApp> app;
    HostOptions options;
    int exitCode = 0;
};
ProgramStart startProgram(HostProgram program, int argc, char** argv, const ApplicationFactory& factory,
                          SurfaceSpec spec);

}  // namespace host
