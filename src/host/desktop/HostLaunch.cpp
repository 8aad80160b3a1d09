/*
 * Takes a program from its command line to a running application. startProgram parses the options,
 * resolves the folders, seeds the random numbers and calls LaunchedApp::launch, which opens the
 * surface, prepares the engine and only then creates the game. A failing step returns nothing and
 * leaves its reason in the error string, which startProgram prints and turns into an exit code.
 */
#include "host/desktop/HostLaunch.h"

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/GameLog.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"

namespace host {

namespace fs = std::filesystem;

namespace {
constexpr int kFailure = 1;

void printLine(FILE* stream, HostProgram program, const std::string& text) {
    std::fprintf(stream, "%s: %s\n", programName(program), text.c_str());
    std::fflush(stream);
}
}  // namespace

std::optional<LaunchSettings> resolveLaunchSettings(HostProgram program, const HostOptions& options,
                                                    const fs::path& programDir, const EnvReader& env,
                                                    std::string& error) {
    LaunchSettings settings;
    settings.program = program;
    settings.serviceUrl = options.serviceUrl;
    settings.resourcesDir = resourcesFolder(programDir);
    std::error_code ec;
    // With the error code argument a path that cannot be examined counts as missing instead of
    // throwing.
    if (!fs::is_directory(settings.resourcesDir, ec)) {
        error = "the resources folder is missing: " + settings.resourcesDir.string();
        return std::nullopt;
    }
    auto data = dataFolder(options.dataDir, env);
    if (!data) {
        error = "no data folder: set XDG_DATA_HOME or HOME, or give --data-dir";
        return std::nullopt;
    }
    // A value here is the reason for failure; empty means the folder is ready.
    if (auto why = prepareDataFolder(*data)) {
        error = "cannot write the data folder " + data->string() + ": " + *why;
        return std::nullopt;
    }
    // Made absolute so that a later change of working directory does not move it; if that fails,
    // the path is used as it was found.
    settings.dataDir = fs::absolute(*data, ec);
    if (ec) settings.dataDir = *data;
    // Having no state folder is not an error: logDir just stays empty.
    if (auto state = stateFolder(env)) settings.logDir = *state;
    return settings;
}

std::unique_ptr<LaunchedApp> LaunchedApp::launch(const LaunchSettings& settings, const SurfaceSpec& spec,
                                                 const ApplicationFactory& factory, std::string& error) {
    // The constructor is private, so make_unique cannot be used. Each early return below runs the
    // destructor, which copes with members that were not made yet.
    std::unique_ptr<LaunchedApp> launched(new LaunchedApp());
    launched->settings_ = settings;
    engine::GameLog::setFolder(settings.logDir.string());
    launched->surface_ = GLSurface::open(spec, error);
    if (!launched->surface_) return nullptr;
    FrameSize drawable = launched->surface_->drawableSize();
    engine::Director::get()->setFrameSize(
        engine::Size(static_cast<float>(drawable.width), static_cast<float>(drawable.height)));
    // Needs the open surface, and comes before the factory so the application starts with a
    // current GL context and a renderer installed.
    launched->frames_ = std::make_unique<FrameRunner>(*launched->surface_);
    launched->frames_->clear();

    engine::FileUtils* files = engine::FileUtils::get();
    // Both paths are set before the application exists, so its start-up can already load resources
    // and saved data.
    files->setSearchPaths({settings.resourcesDir.string()});
    files->setWritablePath(settings.dataDir.string());

    launched->app_ = factory(settings);
    // A factory that returns null and an application that declines to start are reported alike.
    if (!launched->app_ || !launched->app_->applicationDidFinishLaunching()) {
        error = "the game could not start";
        return nullptr;
    }
    launched->lifecycle_ = std::make_unique<AppLifecycle>(*launched->app_);
    return launched;
}

LaunchedApp::~LaunchedApp() {
    // Holds a reference to the application, so it goes first.
    lifecycle_.reset();
    // The scenes go before the application and the GL context they draw with.
    engine::Director::get()->reset();
    app_.reset();
    // The renderer is destroyed while the surface and its context still exist.
    frames_.reset();
    surface_.reset();
}

ProgramStart startProgram(HostProgram program, int argc, char** argv, const ApplicationFactory& factory,
                          SurfaceSpec spec) {
    ProgramStart start;
    OptionsResult parsed = parseHostOptions(program, std::vector<std::string>(argv + 1, argv + argc));
    // No options means the run ends here, which need not be a failure: a message that is no error
    // goes to standard output, and the parser chooses the exit code.
    if (!parsed.options) {
        FILE* stream = parsed.messageIsError ? stderr : stdout;
        std::fputs(parsed.message.c_str(), stream);
        if (parsed.messageIsError) std::fputc('\n', stream);
        start.exitCode = parsed.exitCode;
        return start;
    }
    start.options = *parsed.options;

    std::string error;
    auto settings = resolveLaunchSettings(program, start.options, programFolder(), readEnvironment, error);
    if (!settings) {
        printLine(stderr, program, error);
        start.exitCode = kFailure;
        return start;
    }
    // Seeded before the launch, so random numbers drawn while the game starts follow the seed too.
    if (start.options.seed) engine::Random::seed(*start.options.seed);

    // The options replace only the size and fullscreen; the title, hidden and resizable stay as
    // the caller set them.
    spec.size = start.options.size;
    spec.fullscreen = start.options.fullscreen;
    start.app = LaunchedApp::launch(*settings, spec, factory, error);
    if (!start.app) {
        printLine(stderr, program, error);
        start.exitCode = kFailure;
    }
    return start;
}

}  // namespace host
