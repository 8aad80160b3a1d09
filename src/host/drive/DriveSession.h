#pragma once
// The driver's command interpreter: one command line in, one reply line out
// ("ok", "ok <JSON>" or "error <why>"). Positions are design points; every
// frame lasts exactly 1/60 s. The driver program feeds it standard input;
// tests use it in process. A command is one entry in its table; `app/` adds
// the game's own commands with `addCommand`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/desktop/HostInput.h"
#include "host/desktop/HostLaunch.h"

namespace engine {
class MenuItem;
}

namespace host {

struct DriveReply {
    bool ok = true;
    std::string text;  // the JSON after "ok", or the reason after "error"

    static DriveReply success(std::string json = {}) { return {true, std::move(json)}; }
    static DriveReply failure(std::string why) { return {false, std::move(why)}; }
    std::string line() const;
};

class DriveSession {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    // `wait` gives up after this many frames.
    static constexpr int kWaitFrameLimit = 600;
    static constexpr int kTouchId = 0;

    // `rest` is the line after the command's name, without the separating space.
    using Handler = std::function<DriveReply(DriveSession&, std::string_view rest)>;

    // Fixes the director's frame time for as long as the session lives, and
    // runs the application's first frame.
    explicit DriveSession(LaunchedApp& app);
    ~DriveSession();
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    // Runs one command line; the reply line, without a newline.
    std::string execute(std::string_view line);
    DriveReply run(std::string_view line);

    // A new command (or a replacement of one); `usage` is what `help` lists.
    void addCommand(std::string name, std::string usage, Handler handler);

    bool hasQuit() const { return app_.lifecycle().hasQuit(); }
    void runFrames(int count);
    LaunchedApp& app() { return app_; }
    HostInput& input() { return input_; }
    // Whether the driver's touch is down (between `down` and `up`).
    bool touchDown() const { return touchDown_; }
    void setTouchDown(bool down) { touchDown_ = down; }
    // The modifier keys `key` holds down (between "key Shift down" and "key Shift up").
    struct Modifiers {
        bool shift = false, control = false, alt = false;
    };
    Modifiers& modifiers() { return modifiers_; }
    // Whether a two-state button is on; nothing for another button. The game's
    // toggles are the application's own, so `app/` tells the session how to read them.
    using CheckedReader = std::function<std::optional<bool>(const engine::MenuItem*)>;
    void setCheckedReader(CheckedReader reader) { checkedReader_ = std::move(reader); }
    std::optional<bool> checkedState(const engine::MenuItem* item) const {
        return checkedReader_ ? checkedReader_(item) : std::nullopt;
    }

  private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void addBuiltInCommands();

    LaunchedApp& app_;
    HostInput input_;
    bool touchDown_ = false;
    Modifiers modifiers_;
    CheckedReader checkedReader_;
    std::map<std::string, Command, std::less<>> commands_;
};

// Splits on spaces; empty words are dropped.
std::vector<std::string_view> splitWords(std::string_view text);

}  // namespace host
