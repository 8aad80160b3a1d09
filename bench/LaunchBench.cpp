// From starting the game to its main menu: the driver program beside this
// one is started with a fresh data folder and stepped one frame at a time
// until the menu's play button can be pressed. Counted: the time to the
// first picture (process, surface, launch sequence, the loading screen's
// first frame), the frames after it, the time they took as fast as they run,
// and the time they take when no frame is shorter than 1/60 s, as in the
// window.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFrameLimit = 600;
constexpr const char* kMenuButton = "\"ZV_playBtn_001.png\"";

fs::path driverProgram() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : self.parent_path()) / "zarvix-drive";
}

// The driver with its standard input and output on pipes.
class Driver {
  public:
    explicit Driver(const fs::path& dataDir) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        const std::string program = driverProgram().string(), data = dataDir.string();
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                                const_cast<char*>(data.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    ~Driver() {
        if (in_) fclose(in_);  // the driver ends at the end of its input
        if (out_) fclose(out_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool started() const { return pid_ > 0 && in_ && out_; }

    // One command; its reply line, or empty when the driver is gone.
    std::string ask(const std::string& command) {
        std::fputs((command + "\n").c_str(), in_);
        std::fflush(in_);
        std::string line;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            line += static_cast<char>(c);
        return line;
    }

  private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_LaunchToMenu(benchmark::State& state) {
    // A driver that ends early must not end the bench with it.
    std::signal(SIGPIPE, SIG_IGN);
    double firstPicture = 0, work = 0, paced = 0, frames = 0;
    for (auto _ : state) {
        testsupport::TempDir data;
        const Clock::time_point start = Clock::now();
        Driver driver(data.path());
        // The driver draws its first frame before it reads any command.
        if (!driver.started() || driver.ask("frames 0").rfind("ok", 0) != 0) {
            state.SkipWithError("the driver did not start");
            return;
        }
        const double toFirst = seconds(Clock::now() - start);
        double fast = 0, atSixty = 0;
        int count = 0;
        bool atMenu = false;
        while (!atMenu && count < kFrameLimit) {
            const Clock::time_point before = Clock::now();
            if (driver.ask("frames 1").rfind("ok", 0) != 0) break;
            const double frame = seconds(Clock::now() - before);
            fast += frame;
            atSixty += std::max(frame, kFrameSeconds);
            ++count;
            atMenu = driver.ask("buttons").find(kMenuButton) != std::string::npos;
        }
        if (!atMenu) {
            state.SkipWithError("the main menu did not appear");
            return;
        }
        state.SetIterationTime(toFirst + atSixty);
        firstPicture += toFirst;
        work += toFirst + fast;
        paced += toFirst + atSixty;
        frames += count;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_picture_ms"] = 1000 * firstPicture / n;
    state.counters["frames"] = frames / n;
    state.counters["unpaced_ms"] = 1000 * work / n;
    state.counters["at_60fps_ms"] = 1000 * paced / n;
}
BENCHMARK(BM_LaunchToMenu)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
