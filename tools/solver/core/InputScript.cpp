/*
 * Turns lines of a frame number and a press or release into a list of events, and writes such a
 * list back as text. Parsing stops at the first line that breaks a rule, so the caller gets a
 * complete script or none. A parsed script starts with a press, alternates, and never goes back in
 * frames; writing checks none of this.
 */
#include "InputScript.h"

#include <charconv>

namespace zv::solver {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
    InputScript script;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        int frame = 0;
        auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), frame);
        // A number too large for an int fails here as well.
        if (ec != std::errc() || frame < 0) return fail("no frame number");
        std::string_view word = trimmed(line.substr(static_cast<std::size_t>(ptr - line.data())));
        if (word != "press" && word != "release") return fail("expected press or release");
        const bool press = word == "press";
        if (!script.events.empty()) {
            const InputEvent& last = script.events.back();
            // Two events may share a frame.
            if (frame < last.frame) return fail("frames must not go back");
            if (last.press == press) return fail("presses and releases must alternate");
        } else if (!press) {
            return fail("the first event must be a press");
        }
        script.events.push_back({frame, press});
    }
    return script;
}

// A comment must be a single line, since only its start gets the "#".
std::string InputScript::text(const std::vector<std::string>& comments) const {
    std::string out;
    for (const std::string& c : comments) out += c.empty() ? "#\n" : "# " + c + "\n";
    for (const InputEvent& e : events) out += std::to_string(e.frame) + (e.press ? " press\n" : " release\n");
    return out;
}

}  // namespace zv::solver
