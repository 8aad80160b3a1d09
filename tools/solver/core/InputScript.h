#pragma once
// An input script: the presses and releases of one attempt by frame, counted
// from the attempt's first frame at 1/60 s. Stored as text, one event a line:
//
//   # comment
//   312 press
//   314 release
//
// Frames ascend, and presses and releases alternate, starting with a press.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::solver {

struct InputEvent {
    int frame = 0;
    bool press = true;
    bool operator==(const InputEvent&) const = default;
};

struct InputScript {
    std::vector<InputEvent> events;

    // Null with a message naming the line when the text is no script.
    static std::optional<InputScript> parse(std::string_view text, std::string* error = nullptr);
    // The script as text, the comment lines (without "# ") first.
    std::string text(const std::vector<std::string>& comments = {}) const;
};

}  // namespace zv::solver
