// The real game in a real X server: Xvfb runs a display, the desktop program
// opens its window there, and xdotool clicks and presses keys as a player
// would, from the loading screen into the first level, out of it through the
// pause panel and the menus, and out of the game through its quit alert. The
// next start (the scripted driver on the same data folder) finds the attempt
// saved. Where the buttons are is asked of the driver, which lays out the
// same screens at the same size.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "LineChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 1136 x 640 pixels are 568 x 320 points: two pixels a point, y up from the bottom.
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr float kPixelsPerPoint = 2.0f;

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "offscreen"},
                                                      {"SDL_AUDIODRIVER", "dummy"}};

std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

struct Pixel {
    int x = 0;
    int y = 0;
};

// Where the button of that name is in a `buttons` reply, in window pixels.
std::optional<Pixel> buttonIn(const std::string& reply, const std::string& name) {
    const std::regex entry("\\{\"name\":\"" + std::regex_replace(name, std::regex(R"([.])"), R"(\.)") +
                           R"(\",\"x\":([-0-9.]+),\"y\":([-0-9.]+),\"enabled\":true)");
    std::smatch found;
    if (!std::regex_search(reply, found, entry)) return std::nullopt;
    const float x = std::stof(found[1].str());
    const float y = std::stof(found[2].str());
    return Pixel{static_cast<int>(x * kPixelsPerPoint), kHeight - static_cast<int>(y * kPixelsPerPoint)};
}

// The buttons the journey clicks, found by driving the same way at the same size.
struct Layout {
    std::optional<Pixel> play;     // main menu
    std::optional<Pixel> resume;   // the pause panel's play button
    std::optional<Pixel> leave;    // the pause panel's way back to the level pages
    std::optional<Pixel> quitYes;  // the quit alert's "Yes"
};

Layout askTheDriver(testsupport::TempDir& temp) {
    apptest::LineChild drive(
        ZV_DRIVE_PROGRAM,
        {"--data-dir", temp.file("layout"), "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)},
        kHeadless, temp.file("layout.err"));
    Layout layout;
    if (!drive.started()) return layout;
    drive.send("frames 300");
    layout.play = buttonIn(drive.send("buttons").value_or(""), "ZV_playBtn_001.png");
    drive.send("press ZV_playBtn_001.png");
    drive.send("frames 40");
    drive.send("key Enter");
    drive.send("frames 120");
    drive.send("key Escape");
    drive.send("frames 20");
    const std::string pauseButtons = drive.send("buttons").value_or("");
    layout.resume = buttonIn(pauseButtons, "ZV_playBtn2_001.png");
    layout.leave = buttonIn(pauseButtons, "ZV_menuBtn_001.png");
    drive.send("press ZV_menuBtn_001.png");
    drive.send("frames 60");
    drive.send("key Escape");
    drive.send("frames 40");
    drive.send("key Escape");
    drive.send("frames 40");
    layout.quitYes = buttonIn(drive.send("buttons").value_or(""), "Yes");
    drive.finish();
    return layout;
}

struct Colour {
    int r = 0, g = 0, b = 0;
};

// An X server of its own, on the first free display, which keeps its screen
// in a file as an X window dump: a header of big-endian 32-bit fields, a
// colour map, then rows of 32-bit pixels.
class XDisplay {
  public:
    XDisplay(const std::string& xvfb, testsupport::TempDir& temp)
        : screens_(temp.path() / "screen"),
          server_(xvfb,
                  {"-displayfd", "1", "-screen", "0",
                   std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-fbdir",
                   (fs::create_directories(screens_), screens_.string()), "-nolisten", "tcp"},
                  {}, temp.file("xvfb.err")) {
        if (auto number = server_.readLine(60)) name_ = ":" + *number;
    }
    ~XDisplay() { server_.terminate(10); }

    const std::string& name() const { return name_; }

    // The colour of a pixel of the screen as it is now (black when unreadable).
    Colour at(Pixel p) const {
        std::ifstream in(screens_ / "Xvfb_screen0", std::ios::binary);
        std::uint32_t header[25] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        for (std::uint32_t& field : header) field = __builtin_bswap32(field);
        const std::uint32_t headerSize = header[0], bytesPerLine = header[12], colours = header[19];
        if (!in || header[11] != 32 || p.x < 0 || p.y < 0 || p.x >= static_cast<int>(header[4]) ||
            p.y >= static_cast<int>(header[5]))
            return {};
        in.seekg(headerSize + colours * 12 + static_cast<std::streamoff>(p.y) * bytesPerLine + p.x * 4);
        unsigned char bgrx[4] = {};
        in.read(reinterpret_cast<char*>(bgrx), 4);
        return {bgrx[2], bgrx[1], bgrx[0]};
    }

    // Waits (at most `limit`) until the screen shows what `shows` looks for; a
    // guard against a hang, not a speed check.
    bool waitFor(const std::function<bool(const XDisplay&)>& shows, std::chrono::seconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!shows(*this)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

  private:
    fs::path screens_;
    apptest::LineChild server_;
    std::string name_;
};

bool green(Colour c) {
    return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40;
}

// A green play button is drawn around its centre (whose triangle is white),
// reaching at least `reach` pixels from it: the main menu's big one 60, the
// pause panel's 44.
constexpr int kMenuPlayReach = 60;
constexpr int kPausePlayReach = 44;
bool showsPlayButton(const XDisplay& screen, Pixel centre, int reach = kMenuPlayReach) {
    return green(screen.at({centre.x, centre.y - reach})) &&
           green(screen.at({centre.x - reach * 4 / 5, centre.y})) &&
           green(screen.at({centre.x, centre.y + reach}));
}

class XJourney {
  public:
    XJourney(std::string xdotool, std::string display, testsupport::TempDir& temp)
        : xdotool_(std::move(xdotool)), display_(std::move(display)), temp_(temp) {}

    bool run(const std::vector<std::string>& args) {
        auto result = apptest::runChild(xdotool_, args, "", {{"DISPLAY", display_}}, temp_.path().string());
        last_ = result.out;
        return result.exitCode == 0;
    }
    bool click(Pixel at) {
        return run({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)}) &&
               run({"click", "1"});
    }
    bool key(const std::string& name) { return run({"key", "--window", window_, name}); }
    // Another window takes the focus; with no window manager on the display,
    // the root window does.
    bool focusElsewhere() {
        if (!run({"search", "--maxdepth", "0", "--name", ""})) return false;
        std::istringstream ids(last_);
        std::string root;
        return std::getline(ids, root) && !root.empty() && run({"windowfocus", root});
    }
    bool findWindow() {
        if (!run({"search", "--sync", "--onlyvisible", "--name", "^Zarvix$"})) return false;
        std::istringstream ids(last_);
        return static_cast<bool>(std::getline(ids, window_)) && !window_.empty();
    }

  private:
    std::string xdotool_;
    std::string display_;
    testsupport::TempDir& temp_;
    std::string window_;
    std::string last_;
};

// The stats screen's value beside a caption, read by the driver on a data folder.
std::string statOn(testsupport::TempDir& temp, const fs::path& data, const std::string& caption) {
    apptest::LineChild drive(ZV_DRIVE_PROGRAM, {"--data-dir", data.string()}, kHeadless,
                             temp.file("stats.err"));
    drive.send("frames 300");
    drive.send("press ZV_statsBtn_001.png");
    drive.send("frames 60");
    const std::string texts = drive.send("texts").value_or("");
    drive.finish();
    const std::regex row("\"" + caption + "\",\"([0-9]+)\"");
    std::smatch found;
    return std::regex_search(texts, found, row) ? found[1].str() : texts;
}

// The desktop program on the display, with the main menu up.
struct RunningGame {
    RunningGame(const XDisplay& display, testsupport::TempDir& temp, const std::string& xdotool)
        : data(temp.path() / "data"),
          game(ZV_DESKTOP_PROGRAM,
               {"--data-dir", data.string(), "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                "--service-url", "http://127.0.0.1:9"},
               {{"DISPLAY", display.name()},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"WAYLAND_DISPLAY", ""}},
               temp.file("game.err")),
          player(xdotool, display.name(), temp) {}

    fs::path data;
    apptest::LineChild game;
    XJourney player;
};

// Xvfb, the game's window on it and the loading screen ended; empty when a
// step failed (the failure is reported).
struct Stage {
    testsupport::TempDir temp;
    Layout layout;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<RunningGame> run;
};

void startAtTheMainMenu(Stage& stage) {
    const std::string xvfb = onPath("Xvfb");
    const std::string xdotool = onPath("xdotool");
    ASSERT_FALSE(xvfb.empty() || xdotool.empty()) << "needs Xvfb and xdotool (scripts/deps.sh installs them)";
    stage.layout = askTheDriver(stage.temp);
    ASSERT_TRUE(stage.layout.play && stage.layout.resume && stage.layout.leave && stage.layout.quitYes)
        << "the driver did not find the buttons";
    stage.display = std::make_unique<XDisplay>(xvfb, stage.temp);
    ASSERT_FALSE(stage.display->name().empty()) << "Xvfb did not start";
    stage.run = std::make_unique<RunningGame>(*stage.display, stage.temp, xdotool);
    ASSERT_TRUE(stage.run->game.started());
    ASSERT_TRUE(stage.run->player.findWindow()) << stage.run->game.errors();
    const Pixel play = *stage.layout.play;
    ASSERT_TRUE(
        stage.display->waitFor([&](const XDisplay& screen) { return showsPlayButton(screen, play); }, 180s))
        << "the loading screen did not end\n"
        << stage.run->game.errors();
}

TEST(X11JourneyTest, AClickedWayIntoTheFirstLevelAndOutOfTheGameIsSaved) {
    Stage stage;
    ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(stage));
    const Layout& layout = stage.layout;
    const XDisplay& display = *stage.display;
    XJourney& player = stage.run->player;
    apptest::LineChild& game = stage.run->game;
    testsupport::TempDir& temp = stage.temp;
    const fs::path& data = stage.run->data;
    const Pixel play = *layout.play;
    auto menuIsUp = [&](const XDisplay& screen) { return showsPlayButton(screen, play); };

    EXPECT_TRUE(player.click(play));
    ASSERT_TRUE(display.waitFor(std::not_fn(menuIsUp), 60s)) << "the level pages did not open";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(player.key("Return"));  // the first level page's level
    std::this_thread::sleep_for(3s);
    for (int jump = 0; jump < 3; ++jump) {
        EXPECT_TRUE(player.key("space"));
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_TRUE(player.key("Escape"));  // the pause panel
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(player.click(*layout.leave));
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(player.key("Escape"));  // back to the main menu
    ASSERT_TRUE(display.waitFor(menuIsUp, 60s)) << "the main menu did not come back";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(player.key("Escape"));  // the quit alert
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(player.click(*layout.quitYes));
    EXPECT_EQ(game.finish(60), 0) << game.errors();

    EXPECT_EQ(statOn(temp, data, "Total Attempts:"), "1");
}

// Focus goes to another window while the first level runs: its pause panel
// is on the screen at once, before the focus comes back, and stays there.
TEST(X11JourneyTest, ALevelThatLosesFocusShowsItsPausePanelAtOnce) {
    Stage stage;
    ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(stage));
    XJourney& player = stage.run->player;
    const Pixel play = *stage.layout.play;
    EXPECT_TRUE(player.click(play));
    ASSERT_TRUE(
        stage.display->waitFor([&](const XDisplay& screen) { return !showsPlayButton(screen, play); }, 60s))
        << "the level pages did not open";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(player.key("Return"));  // the first level page's level
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(player.key("space"));
    const Pixel resume = *stage.layout.resume;
    auto pausePanelIsUp = [&](const XDisplay& screen) {
        return showsPlayButton(screen, resume, kPausePlayReach);
    };
    ASSERT_FALSE(pausePanelIsUp(*stage.display)) << "the level is not running";

    ASSERT_TRUE(player.focusElsewhere());
    EXPECT_TRUE(stage.display->waitFor(pausePanelIsUp, 5s)) << "the pause panel waited for the focus";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(pausePanelIsUp(*stage.display));
    EXPECT_EQ(stage.run->game.terminate(60), 0) << stage.run->game.errors();
}

}  // namespace
