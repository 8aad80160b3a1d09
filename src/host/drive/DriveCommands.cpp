/*
 * Implements the driver's built-in commands, each a function that takes the session and the rest
 * of its line and answers with a success or failure reply. Arguments are checked before anything
 * is sent to the game, so a mistyped line changes nothing. Input commands deliver events at once
 * but do not advance the game; only frames and wait run frames. The session carries what must last
 * between commands: whether the single touch is down and which modifiers are held. The query
 * commands read the running scene afresh and reply in JSON. The table at the end ties names to
 * functions.
 */
#include "host/drive/DriveCommands.h"

#include <malloc.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Scene.h"
#include "host/drive/Json.h"
#include "host/drive/SceneQuery.h"

namespace host {

namespace {

// More frames than this in one command is a typing error, not a test.
constexpr int kMaxFramesPerCommand = 1000000;

engine::Scene* runningScene() {
    return engine::Director::get()->getRunningScene();
}

// Both limits are allowed. The whole text must be the number, so "12a", "+5" and " 5" are refused,
// as is a value too large for int.
std::optional<int> parseInt(std::string_view text, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which are no use as positions or wheel amounts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Needs exactly two numbers separated as words: "100 250" is a point, "100,250" is not.
std::optional<engine::Vec2> parsePoint(std::string_view rest) {
    auto words = splitWords(rest);
    if (words.size() != 2) return std::nullopt;
    auto x = parseFloat(words[0]);
    auto y = parseFloat(words[1]);
    if (!x || !y) return std::nullopt;
    return engine::Vec2(*x, *y);
}

DriveReply usage(std::string_view text) {
    return DriveReply::failure("usage: " + std::string(text));
}

// --- time ---------------------------------------------------------------------

DriveReply frames(DriveSession& session, std::string_view rest) {
    // A count of 0 is valid and runs nothing.
    auto count = parseInt(rest, 0, kMaxFramesPerCommand);
    if (!count) return usage("frames N (0 to 1000000)");
    session.runFrames(*count);
    return DriveReply::success();
}

// --- touches --------------------------------------------------------------------

// A touch that begins and ends at one point, between two frames.
DriveReply tapAt(DriveSession& session, engine::Vec2 point) {
    // A tap uses the same touch id as down, so tapping while a touch is held would begin that id
    // twice and end the held touch.
    if (session.touchDown()) return DriveReply::failure("a touch is down; send up first");
    session.input().touchBegan(DriveSession::kTouchId, point);
    // The touch is over before the function returns, so the session's touch flag is never set.
    session.input().touchEnded(DriveSession::kTouchId, point);
    return DriveReply::success();
}

DriveReply tap(DriveSession& session, std::string_view rest) {
    auto point = parsePoint(rest);
    if (!point) return usage("tap X Y");
    return tapAt(session, *point);
}

DriveReply down(DriveSession& session, std::string_view rest) {
    auto point = parsePoint(rest);
    if (!point) return usage("down X Y");
    // One touch id serves the whole session, so a second down must wait for an up.
    if (session.touchDown()) return DriveReply::failure("a touch is already down");
    session.setTouchDown(true);
    session.input().touchBegan(DriveSession::kTouchId, *point);
    return DriveReply::success();
}

DriveReply move(DriveSession& session, std::string_view rest) {
    auto point = parsePoint(rest);
    if (!point) return usage("move X Y");
    // Moves are accepted only between down and up, so the game never gets a move for a touch that
    // has not begun.
    if (!session.touchDown()) return DriveReply::failure("no touch is down");
    session.input().touchMoved(DriveSession::kTouchId, *point);
    return DriveReply::success();
}

DriveReply up(DriveSession& session, std::string_view rest) {
    // The point is required here too, because a touch may end somewhere other than its last move.
    auto point = parsePoint(rest);
    if (!point) return usage("up X Y");
    if (!session.touchDown()) return DriveReply::failure("no touch is down");
    session.setTouchDown(false);
    session.input().touchEnded(DriveSession::kTouchId, *point);
    return DriveReply::success();
}

// --- keys, text and the wheel -----------------------------------------------------------

DriveReply key(DriveSession& session, std::string_view rest) {
    auto words = splitWords(rest);
    if (words.empty() || words.size() > 2) return usage("key NAME [down|up]");
    int code = engine::keyCodeForName(words[0]);
    if (code == 0) return DriveReply::failure("unknown key \"" + std::string(words[0]) + "\"");
    // With no second word both flags are true and the key is pressed and released in one command.
    // With "down" or "up" only one is true, and with any other word neither is, which gives the
    // usage reply.
    bool press = words.size() == 1 || words[1] == "down";
    bool release = words.size() == 1 || words[1] == "up";
    if (!press && !release) return usage("key NAME [down|up]");
    // A modifier is held, as the window reports it with every key, until its release.
    DriveSession::Modifiers& held = session.modifiers();
    // Points at the held flag of the modifier being sent, or at nothing for other keys, so that
    // one path below serves both.
    bool* modifier = code == engine::KEY_Shift     ? &held.shift
                     : code == engine::KEY_Control ? &held.control
                     : code == engine::KEY_Alt     ? &held.alt
                                                   : nullptr;
    if (press) {
        // The flag changes before the modifiers are reported, so Shift's own press already arrives
        // with shift on. After "down" it stays on for later key commands until an "up" or a full
        // press of the same modifier.
        if (modifier) *modifier = true;
        session.input().modifiers(held.shift, held.control, held.alt, false);
        session.input().key(code, true);
    }
    if (release) {
        // Cleared first for the same reason: the release arrives with the modifier already off.
        if (modifier) *modifier = false;
        session.input().modifiers(held.shift, held.control, held.alt, false);
        session.input().key(code, false);
    }
    return DriveReply::success();
}

// The platform's back key, which is not the keyboard's Escape: it goes to the
// newest layer that takes the back key, whichever layer holds the keyboard.
DriveReply back(DriveSession&, std::string_view rest) {
    if (!rest.empty()) return usage("back");
    engine::Director::get()->dispatchBackKey();
    return DriveReply::success();
}

DriveReply typeText(DriveSession& session, std::string_view rest) {
    if (rest.empty()) return usage("type TEXT");
    // Text with nowhere to go is reported as a failure, so a script notices that its field was not
    // focused.
    if (!session.input().textFieldAttached()) return DriveReply::failure("no text field has the keyboard");
    // The rest of the line is passed on whole, inner spaces included.
    session.input().typeText(rest);
    return DriveReply::success();
}

DriveReply paste(DriveSession& session, std::string_view rest) {
    if (rest.empty()) return usage("paste TEXT");
    if (!session.input().textFieldAttached()) return DriveReply::failure("no text field has the keyboard");
    // Delivers the given text directly; the system clipboard is not involved.
    session.input().paste(rest);
    return DriveReply::success();
}

DriveReply wheel(DriveSession& session, std::string_view rest) {
    auto words = splitWords(rest);
    // The size is tested first, so words[0] is never read from an empty line.
    auto vertical = words.size() == 1 ? parseFloat(words[0]) : std::nullopt;
    if (!vertical) return usage("wheel N");
    // Vertical only. The number goes through as given, without the scaling per notch that the
    // window's wheel events get.
    session.input().wheel(*vertical, 0);
    return DriveReply::success();
}

// --- what is on screen ---------------------------------------------------------------

DriveReply buttons(DriveSession& session, std::string_view) {
    std::string json = "[";
    for (const ButtonInfo& button : visibleButtons(runningScene())) {
        // The text starts as "[", so a length above 1 means that an entry has been written and a
        // comma is due.
        if (json.size() > 1) json += ',';
        json += "{\"name\":" + jsonQuote(button.name) + ",\"x\":" + jsonNumber(button.position.x) +
                ",\"y\":" + jsonNumber(button.position.y) +
                ",\"enabled\":" + (button.enabled ? "true" : "false");
        // The "checked" field appears only for items that have such a state; a reader must expect
        // it to be absent.
        if (std::optional<bool> checked = session.checkedState(button.item))
            json += std::string(",\"checked\":") + (*checked ? "true" : "false");
        json += std::string(",\"under_modal\":") + (button.underModal ? "true" : "false") + "}";
    }
    return DriveReply::success(json + "]");
}

DriveReply press(DriveSession& session, std::string_view rest) {
    if (rest.empty()) return usage("press NAME");
    auto all = visibleButtons(runningScene());
    // Searched from the end, so of several enabled buttons with one name the last listed is
    // tapped. The name must match in full. A disabled button is passed over and, if nothing else
    // matches, gets the same reply as a missing one.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->enabled && it->name == rest) return tapAt(session, it->position);
    return DriveReply::failure("no button \"" + std::string(rest) + "\"");
}

DriveReply texts(DriveSession&, std::string_view) {
    return DriveReply::success(jsonStringArray(visibleTexts(runningScene())));
}

// Matches any part of a visible text, case-sensitively: "Start" is found in "Start game".
bool showsText(std::string_view wanted) {
    for (const std::string& text : visibleTexts(runningScene()))
        if (text.find(wanted) != std::string::npos) return true;
    return false;
}

DriveReply waitFor(DriveSession& session, std::string_view rest) {
    if (rest.empty()) return usage("wait TEXT");
    // Looks before running any frame, so text already on screen answers with 0 frames. The loop
    // includes the limit to allow one last look after the final frame: a limit of 3 would mean
    // four looks and three frames.
    for (int frame = 0; frame <= DriveSession::kWaitFrameLimit; ++frame) {
        if (showsText(rest)) return DriveReply::success("{\"frames\":" + std::to_string(frame) + "}");
        if (frame < DriveSession::kWaitFrameLimit) session.runFrames(1);
    }
    return DriveReply::failure("no text containing \"" + std::string(rest) + "\" after " +
                               std::to_string(DriveSession::kWaitFrameLimit) + " frames");
}

DriveReply shot(DriveSession& session, std::string_view rest) {
    if (rest.empty()) return usage("shot FILE.png");
    // Reading pixels works on the current GL context, so the surface's must be made current first.
    session.app().surface().makeCurrent();
    engine::Image picture = session.app().frames().renderer().readPixels();
    if (!picture.savePng(std::string(rest))) return DriveReply::failure("cannot write " + std::string(rest));
    return DriveReply::success("{\"width\":" + std::to_string(picture.width()) +
                               ",\"height\":" + std::to_string(picture.height()) + "}");
}

// Each missing resource as "kind:name".
std::vector<std::string> missingResources() {
    std::vector<std::string> entries;
    for (const engine::MissingResource& missing : engine::MissingResources::list())
        entries.push_back(std::string(engine::MissingResources::kindName(missing.kind)) + ":" + missing.name);
    return entries;
}

// Bytes the program's allocator has handed out and not had back (0 where a
// sanitiser's allocator stands in for it), and the resident set.
std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    // glibc counts large blocks that it maps directly in hblkhd, apart from the uordblks of its
    // arenas, so the total needs both.
    return info.uordblks + info.hblkhd;
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    // The first number is the total program size, read only to reach the second, the resident set.
    // Both count pages. If the file cannot be read, resident stays 0.
    statm >> pages >> resident;
    // 1000 resident pages of 4096 bytes make 4096000.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The most the resident set has been since the program started.
std::size_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// Draw calls and quads come from the renderer's last frame, so run a frame after a change before
// reading them.
DriveReply stats(DriveSession& session, std::string_view) {
    const engine::FrameStats& frame = session.app().frames().renderer().lastFrameStats();
    return DriveReply::success("{\"draw_calls\":" + std::to_string(frame.drawCalls) +
                               ",\"quads\":" + std::to_string(frame.quads) +
                               ",\"missing\":" + jsonStringArray(missingResources()) + "}");
}

DriveReply memory(DriveSession&, std::string_view) {
    return DriveReply::success("{\"heap\":" + std::to_string(heapInUse()) +
                               ",\"rss\":" + std::to_string(residentBytes()) +
                               ",\"peak_rss\":" + std::to_string(peakResidentBytes()) + "}");
}

// --- life cycle ---------------------------------------------------------------------

DriveReply background(DriveSession& session, std::string_view) {
    session.app().lifecycle().enterBackground();
    // The session forgets its touch, so after a background command move and up fail until a new
    // down.
    session.setTouchDown(false);
    return DriveReply::success();
}

DriveReply foreground(DriveSession& session, std::string_view) {
    session.app().lifecycle().enterForeground();
    return DriveReply::success();
}

// Asks the life cycle to quit and still returns a reply; the process is not ended here.
DriveReply quit(DriveSession& session, std::string_view) {
    session.app().lifecycle().quit();
    return DriveReply::success();
}

// Each row holds the word typed, the usage line and the function. A new command needs a row here
// to be reachable through builtInCommands; usage texts inside the functions are separate copies
// and must be changed along with these.
constexpr BuiltInCommand kCommands[] = {
    {"frames", "frames N", frames},
    {"tap", "tap X Y", tap},
    {"down", "down X Y", down},
    {"move", "move X Y", move},
    {"up", "up X Y", up},
    {"key", "key NAME [down|up]", key},
    {"back", "back: the platform's back key (not Escape)", back},
    {"type", "type TEXT", typeText},
    {"paste", "paste TEXT", paste},
    {"wheel", "wheel N", wheel},
    {"buttons", "buttons", buttons},
    {"press", "press NAME", press},
    {"texts", "texts", texts},
    {"wait", "wait TEXT", waitFor},
    {"shot", "shot FILE.png", shot},
    {"stats", "stats", stats},
    {"memory", "memory", memory},
    {"background", "background", background},
    {"foreground", "foreground", foreground},
    {"quit", "quit", quit},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const BuiltInCommand> builtInCommands() {
    return kCommands;
}

}  // namespace host
