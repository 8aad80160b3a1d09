#pragma once

#include <string>

#include "Score.h"

namespace zv::music {

struct ParseResult {
    std::optional<Score> score;
    std::string error;  // "line N: what is wrong" when score is empty
};

// Reads the score notation described in docs/music.md. Every reference (instrument,
// progression, pattern, section) is checked, so a score that parses can be arranged.
class ScoreParser {
  public:
    static ParseResult parse(const std::string& text);
    static ParseResult parseFile(const std::string& path);
    // One instrument from "NAME KIND key=value...", as an "inst" line of a score has it.
    static std::optional<Instrument> parseInstrument(const std::string& text, std::string& error);
};

}  // namespace zv::music
