// A seeded random player, from the loading screen on: it presses the buttons
// it sees, taps and drags anywhere, types into fields, presses keys, turns
// the wheel and sends the game to the background and back, once with the
// local service up, once with it slow and once with it down. The driver must
// answer every input (no crash, no hang), and every so often the player
// checks that no resource is missing and that the screen it is on can be
// left: back keys and back buttons lead to the main menu. In the sanitised
// build any memory fault, undefined behaviour or leak fails the driver.
// ZV_RANDOM_INPUTS sets the inputs of all three runs together (the long form
// is 1000000), ZV_RANDOM_SEED the seed, ZV_RANDOM_TRACE a file for the inputs.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "LineChild.h"
#include "LocalService.h"
#include "support/TempDir.h"

namespace {

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "offscreen"},
                                                      {"SDL_AUDIODRIVER", "dummy"}};
constexpr float kWidth = 480, kHeight = 320;  // design units at the driver's 480 x 320
constexpr int kLeaveEvery = 400;              // inputs between the checks that the screen can be left
constexpr int kResourceEvery = 20;            // inputs between the missing-resource checks
constexpr int kLeaveSteps = 30;
constexpr int kProgressEvery = 10000;  // inputs between the lines that tell how far a run got
constexpr auto kSlowAnswer = std::chrono::milliseconds(1500);

// Buttons the player leaves alone: the one that ends the program.
const std::vector<std::string> kAvoid = {"ZV_exitBtn_001.png"};
// What leads back, tried in this order on a screen that the back key does not change.
const std::vector<std::string> kBackButtons = {"Save and Exit",
                                               "NO",
                                               "Exit",
                                               "OK",
                                               "Cancel",
                                               "Close",
                                               "No",
                                               "Back",
                                               "ZV_closeBtn_001.png",
                                               "ZV_menuBtn_001.png",
                                               "ZV_pauseBtn_001.png",
                                               "ZV_arrow_01_001.png",
                                               "ZV_arrow_03_001.png"};
const char* const kKeys[] = {"Escape", "Space", "Up", "Down", "Left", "Right", "Enter",  "Backspace",
                             "Delete", "Tab",   "A",  "D",    "W",    "S",     "Q",      "E",
                             "1",      "2",     "Z",  "X",    "C",    "V",     "Control"};

int envInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

struct Button {
    std::string name;
    float x = 0, y = 0;
};

std::vector<Button> parseButtons(const std::string& reply) {
    static const std::regex item(
        R"re(\{"name":"((?:[^"\\]|\\.)*)","x":(-?[0-9.e+-]+),"y":(-?[0-9.e+-]+),"enabled":(true|false))re");
    std::vector<Button> out;
    // A button a tap cannot press is left alone.
    for (std::sregex_iterator it(reply.begin(), reply.end(), item), end; it != end; ++it)
        if ((*it)[4].str() == "true")
            out.push_back({(*it)[1].str(), std::stof((*it)[2].str()), std::stof((*it)[3].str())});
    return out;
}

bool has(const std::vector<Button>& buttons, const std::string& name) {
    for (const Button& b : buttons)
        if (b.name == name) return true;
    return false;
}

bool isMainMenu(const std::vector<Button>& buttons) {
    return has(buttons, "ZV_playBtn_001.png") && has(buttons, "ZV_creatorBtn_001.png");
}

// A service that answers everything late: it waits, then asks the real one.
class SlowService {
  public:
    explicit SlowService(const std::string& upstream) {
        const auto forward = [upstream](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(kSlowAnswer);
            httplib::Client client(upstream);
            client.set_read_timeout(30, 0);
            auto answer = req.method == "POST" ? client.Post(req.path.c_str(), req.body,
                                                             req.get_header_value("Content-Type").c_str())
                                               : client.Get(req.path.c_str());
            if (!answer) {
                res.status = 502;
                return;
            }
            res.status = answer->status;
            res.set_content(answer->body, answer->get_header_value("Content-Type").c_str());
        };
        server_.Post(R"(/.*)", forward);
        server_.Get(R"(/.*)", forward);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~SlowService() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

// A loopback port with nothing listening on it.
std::string deadServiceUrl() {
    httplib::Server probe;
    const int port = probe.bind_to_any_port("127.0.0.1");
    return "http://127.0.0.1:" + std::to_string(port);  // closed when `probe` goes
}

class RandomPlayer {
  public:
    RandomPlayer(apptest::LineChild& game, unsigned seed, const std::string& tracePath, std::string label)
        : game_(game), random_(seed), label_(std::move(label)) {
        if (!tracePath.empty()) trace_.open(tracePath);
    }

    // Plays the inputs from `before` up to `total` of the run; false (with
    // the reason) at the first fault.
    bool play(int before, int total, std::string& fault) {
        if (!send("frames 150", fault)) return false;  // the loading screen
        for (; before + done_ < total; ++done_) {
            if (!step(fault)) return false;
            if ((done_ + 1) % kResourceEvery == 0 && !checkResources(fault)) return false;
            if ((done_ + 1) % kLeaveEvery == 0 && !checkLeaving(fault)) return false;
            if ((before + done_ + 1) % kProgressEvery == 0)
                std::cerr << label_ << ": " << before + done_ + 1 << " of " << total << " inputs"
                          << std::endl;
        }
        return checkResources(fault) && checkLeaving(fault);
    }
    int inputsDone() const { return done_; }

  private:
    float coordinate(float limit) { return std::uniform_real_distribution<float>(0, limit)(random_); }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string point() {
        return std::to_string(coordinate(kWidth)) + " " + std::to_string(coordinate(kHeight));
    }

    std::string randomText() {
        static const std::string kChars =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.,:;!?#|~%&=<>()[]{}'\"\\/";
        std::string text;
        for (int i = number(1, 24); i > 0; --i)
            text += kChars[number(0, static_cast<int>(kChars.size()) - 1)];
        return text;
    }

  public:
    // One command to the game; false (with the reason) when it did not answer.
    bool send(const std::string& command, std::string& fault, std::string* reply = nullptr) {
        std::optional<std::string> answer = game_.send(command);
        history_.push_back(command);
        if (trace_) trace_ << command << '\n' << std::flush;
        if (history_.size() > 40) history_.erase(history_.begin());
        if (!answer) {
            fault = "no answer to \"" + command + "\"";
            return false;
        }
        if (answer->rfind("ok", 0) != 0 && answer->rfind("error", 0) != 0) {
            fault = "a strange answer to \"" + command + "\": " + *answer;
            return false;
        }
        if (reply) *reply = *answer;
        return true;
    }

  private:
    bool buttons(std::vector<Button>& out, std::string& fault) {
        std::string reply;
        if (!send("buttons", fault, &reply)) return false;
        out = parseButtons(reply);
        return true;
    }

    bool step(std::string& fault) {
        const int roll = number(0, 99);
        if (roll < 35) {
            std::vector<Button> seen;
            if (!buttons(seen, fault)) return false;
            std::erase_if(seen, [](const Button& b) {
                return std::find(kAvoid.begin(), kAvoid.end(), b.name) != kAvoid.end();
            });
            if (!seen.empty()) {
                const Button& b = seen[number(0, static_cast<int>(seen.size()) - 1)];
                if (!send("tap " + std::to_string(b.x) + " " + std::to_string(b.y), fault)) return false;
            }
        } else if (roll < 50) {
            if (!send("tap " + point(), fault)) return false;
        } else if (roll < 60) {
            if (!send("down " + point(), fault)) return false;
            for (int i = number(1, 6); i > 0; --i)
                if (!send("move " + point(), fault) || !send("frames 1", fault)) return false;
            if (!send("up " + point(), fault)) return false;
        } else if (roll < 70) {
            if (!send(number(0, 3) == 0 ? "paste " + randomText() : "type " + randomText(), fault))
                return false;
        } else if (roll < 92) {
            const std::string key = kKeys[number(0, static_cast<int>(std::size(kKeys)) - 1)];
            const int how = number(0, 5);
            if (!send("key " + key + (how == 0 ? " down" : how == 1 ? " up" : ""), fault)) return false;
        } else if (roll < 96) {
            if (!send("wheel " + std::to_string(number(-5, 5)), fault)) return false;
        } else if (roll < 98) {
            if (!send("background", fault) || !send("frames 2", fault) || !send("foreground", fault))
                return false;
        } else {
            if (!send("frames 60", fault)) return false;
        }
        return send("frames " + std::to_string(number(1, 8)), fault);
    }

  public:
    // Nothing the game looked for was missing.
    bool checkResources(std::string& fault) {
        std::string reply, texts;
        if (!send("stats", fault, &reply)) return false;
        if (reply.find(R"("missing":[])") != std::string::npos) return true;
        send("texts", fault, &texts);
        fault = "missing resources: " + reply + "\non a screen with the texts " + texts;
        return false;
    }

    // A way back to the main menu from here: on each screen the back key
    // first, and on a screen met again in this search, the back buttons there
    // one after another. So a button is pressed only where the back key did
    // not lead on: one that looks like a way back may open something (the
    // search screen's cross asks whether to clear the filters) and undo what
    // the back key did, and the back key may only go between two screens (the
    // editor and its pause menu, which is left by its own buttons).
    bool checkLeaving(std::string& fault) {
        std::map<std::string, std::size_t> tried;  // ways tried on each screen, by its buttons
        for (int step = 0; step < kLeaveSteps; ++step) {
            std::vector<Button> seen;
            if (!send("up 0 0", fault) || !send("frames 45", fault) || !buttons(seen, fault)) return false;
            if (isMainMenu(seen)) return true;
            std::string screen;
            for (const Button& b : seen) screen += b.name + "\n";
            std::vector<std::string> ways = {"key Escape"};
            for (const std::string& name : kBackButtons)
                if (has(seen, name)) ways.push_back("press " + name);
            if (!send(ways[tried[screen]++ % ways.size()], fault)) return false;
        }
        std::vector<Button> seen;
        buttons(seen, fault);
        std::string names;
        for (const Button& b : seen) names += " " + b.name;
        std::string texts;
        send("texts", fault, &texts);
        fault = "a screen that cannot be left; its buttons:" + names + "; its texts: " + texts;
        return false;
    }

    std::string lastInputs() const {
        std::string text;
        for (const std::string& line : history_) text += "  " + line + "\n";
        return text;
    }

  private:
    apptest::LineChild& game_;
    std::mt19937 random_;
    std::vector<std::string> history_;
    std::ofstream trace_;
    std::string label_;
    int done_ = 0;
};

enum class Service { Up, Slow, Down };

class RandomPlayerTest : public ::testing::TestWithParam<Service> {};

TEST_P(RandomPlayerTest, EveryInputIsAnsweredAndEveryScreenCanBeLeft) {
    const int inputs = std::max(1, envInt("ZV_RANDOM_INPUTS", 1200) / 3);
    const unsigned seed =
        static_cast<unsigned>(envInt("ZV_RANDOM_SEED", 1616)) + static_cast<unsigned>(GetParam());
    testsupport::TempDir temp;
    apptest::LocalService service(temp);
    ASSERT_FALSE(service.url().empty()) << "the local service did not start";
    std::unique_ptr<SlowService> slow;
    std::string url = service.url();
    if (GetParam() == Service::Slow) {
        slow = std::make_unique<SlowService>(service.url());
        url = slow->url();
    } else if (GetParam() == Service::Down) {
        url = deadServiceUrl();
    }

    // ZV_RANDOM_TRACE names a file that gets every command, a script for
    // zarvix-drive; a game started again after the player quit it writes to
    // the same name with ".1", ".2" and so on after it.
    const char* trace = std::getenv("ZV_RANDOM_TRACE");
    int left = inputs;
    for (int start = 0;; ++start) {
        apptest::LineChild game(ZV_DRIVE_PROGRAM,
                                {"--data-dir", temp.file("data"), "--size", "480x320", "--service-url", url,
                                 "--seed", std::to_string(seed + start)},
                                kHeadless, temp.file("game.err"));
        ASSERT_TRUE(game.started());
        std::string tracePath = trace ? trace : "";
        if (!tracePath.empty() && start > 0) tracePath += "." + std::to_string(start);
        RandomPlayer player(game, seed + start, tracePath,
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::string fault;
        const bool played = player.play(inputs - left, inputs, fault);
        if (played) game.send("quit");
        const int exitCode = game.finish();
        const std::string errors = game.errors();
        EXPECT_EQ(errors.find("ERROR: AddressSanitizer"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("ERROR: LeakSanitizer"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
        if (played) {
            EXPECT_EQ(exitCode, 0) << errors;
            return;
        }
        // The player quit the game through its own quit button: it ended
        // cleanly, and starts again with what it saved.
        if (exitCode == 0 && player.inputsDone() > 0 && fault.rfind("no answer", 0) == 0) {
            left -= player.inputsDone();
            if (left > 0) continue;
            return;
        }
        ADD_FAILURE() << fault << "\nseed " << seed + start << ", exit " << exitCode << ", the last inputs:\n"
                      << player.lastInputs() << errors;
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(Services, RandomPlayerTest,
                         ::testing::Values(Service::Up, Service::Slow, Service::Down), [](const auto& info) {
                             return info.param == Service::Up     ? "ServiceUp"
                                    : info.param == Service::Slow ? "ServiceSlow"
                                                                  : "ServiceDown";
                         });

// Places the player has been stuck in, each reached by a short script: the
// way back from each must lead to the main menu.
struct StuckPlace {
    const char* name;
    std::vector<std::string> script;
};

const StuckPlace kStuckPlaces[] = {
    // The cross on the search screen opens an alert that asks whether to
    // clear the filters: pressed after the back key closed that alert, it
    // would open it again.
    {"ClearFiltersAlert",
     {"press ZV_creatorBtn_001.png", "frames 60", "press ZV_searchBtn_001.png", "frames 60",
      "press ZV_closeBtn_001.png", "frames 45"}},
    // Two level pages' boxes tapped in one frame: one level starts, and its
    // back key pauses it.
    {"TwoLevelPagesTapped",
     {"press ZV_playBtn_001.png", "frames 60", "tap 240 220", "tap 720 220", "frames 90"}},
    // The back key goes between the editor and its pause menu.
    {"Editor",
     {"press ZV_creatorBtn_001.png", "frames 60", "press ZV_createBtn_001.png", "frames 60",
      "press ZV_newBtn_001.png", "frames 60", "press ZV_editBtn_001.png", "frames 60"}},
};

void PrintTo(const StuckPlace& place, std::ostream* out) {
    *out << place.name;
}

class LeavingTest : public ::testing::TestWithParam<StuckPlace> {};

TEST_P(LeavingTest, TheWayBackLeadsToTheMainMenu) {
    testsupport::TempDir temp;
    apptest::LineChild game(ZV_DRIVE_PROGRAM,
                            {"--data-dir", temp.file("data"), "--size", "480x320", "--service-url",
                             deadServiceUrl(), "--seed", "1"},
                            kHeadless, temp.file("game.err"));
    ASSERT_TRUE(game.started());
    RandomPlayer player(game, 1, "", GetParam().name);
    std::string fault;
    ASSERT_TRUE(player.send("frames 150", fault)) << fault;
    for (const std::string& command : GetParam().script) {
        std::string reply;
        ASSERT_TRUE(player.send(command, fault, &reply)) << fault;
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << command << ": " << reply;
    }
    EXPECT_TRUE(player.checkLeaving(fault)) << fault << "\nthe last inputs:\n" << player.lastInputs();
    game.send("quit");
    EXPECT_EQ(game.finish(), 0) << game.errors();
}

INSTANTIATE_TEST_SUITE_P(Places, LeavingTest, ::testing::ValuesIn(kStuckPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
