/*
 * Turns one text line into one reply by looking its first word up in a table of handlers. The
 * constructor fills that table, fixes the director's frame time and draws one frame; the
 * destructor undoes the frame time. A line goes through execute to run, which splits off the name
 * and passes the remainder to the handler, whose DriveReply is then formatted as text. Time in the
 * game moves on only through runFrames, so between frames it stands still.
 */
#include "host/drive/DriveSession.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "host/drive/DriveCommands.h"
#include "host/drive/Json.h"

namespace host {

namespace {

// Every name `key` takes, comma separated.
std::string keyNames() {
    constexpr int kLastKeyCode = engine::CONTROLLER_Right;
    std::string names;
    for (int code = 1; code <= kLastKeyCode; ++code) {
        std::string_view name = engine::keyName(code);
        if (name.empty()) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace

// A failure without a reason still reads "error failed", so a reader can go by the first word
// alone.
std::string DriveReply::line() const {
    if (!ok) return "error " + (text.empty() ? std::string("failed") : text);
    return text.empty() ? "ok" : "ok " + text;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        // Leading, trailing and doubled spaces give no word: " a  b " yields "a" and "b". The
        // views point into `text` and must not outlive it.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

DriveSession::DriveSession(LaunchedApp& app) : app_(app) {
    engine::Director::get()->setFixedDeltaTime(kFrameSeconds);
    for (const BuiltInCommand& command : builtInCommands())
        addCommand(std::string(command.name), std::string(command.usage), command.run);
    // `help` reads the table when it runs, so commands added after construction are listed too, in
    // name order because the table is a sorted map.
    addCommand("help", "help", [](DriveSession& session, std::string_view) {
        std::vector<std::string> usages;
        for (const auto& [name, command] : session.commands_) usages.push_back(command.usage);
        usages.push_back("key names: " + keyNames());
        usages.push_back(
            "coordinates are design points, x to the right and y up from the lower left; levels use level "
            "units, y 0 on top of the ground");
        return DriveReply::success(jsonStringArray(usages));
    });
    // The first scene enters and is drawn, so a script starts from the first picture.
    runFrames(1);
}

DriveSession::~DriveSession() {
    // The director is reached through a global accessor and outlives the session, so the fixed
    // step has to be taken back here.
    engine::Director::get()->setFixedDeltaTime(0);
}

void DriveSession::addCommand(std::string name, std::string usage, Handler handler) {
    // Assignment through the index replaces an entry of the same name. A name containing a space
    // could not be reached, since run cuts the name at the first space.
    commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

void DriveSession::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The game ended itself (its quit button): the session quits, as the window does.
        if (engine::Director::get()->isEnded()) {
            // The check comes before each frame: if the game ends during the third of ten frames,
            // the fourth pass quits and the other seven never run.
            app_.lifecycle().quit();
            return;
        }
        app_.frames().runFrame();
        // The hidden window is never swapped, so each frame is flushed instead.
        app_.frames().flush();
        // Nothing reads the hidden window's events; keep its queue empty.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

DriveReply DriveSession::run(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return DriveReply::failure("empty command");
    line.remove_prefix(start);
    std::size_t space = line.find(' ');
    std::string_view name = line.substr(0, space);
    // "key Shift down" gives the name "key" and the rest "Shift down"; a bare "help" gives an
    // empty rest. Further spaces stay in the rest for the handler to deal with.
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    auto found = commands_.find(name);
    if (found == commands_.end()) return DriveReply::failure("unknown command \"" + std::string(name) + "\"");
    // Checked after the lookup, so an unknown name is reported as unknown even once the game has
    // quit.
    if (hasQuit()) return DriveReply::failure("the game has quit");
    return found->second.handler(*this, rest);
}

std::string DriveSession::execute(std::string_view line) {
    return run(line).line();
}

}  // namespace host
