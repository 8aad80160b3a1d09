/*
 * Turns the text of a score into a Score, or into one message about the first problem found.
 * Reader strips comments from the lines, then handles one statement at a time, filling its score
 * as it goes; a pattern statement also consumes the indented lines below it. Names that refer to
 * other definitions are resolved only after the last line, in check. Problems at any depth are
 * thrown as Failure and turned into a message at the public entry points, so a half-built score is
 * not returned.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace zv::music {
namespace {

// Semitone offsets of the seven scale degrees above the tonic. The key statement copies one row
// into the score, so in minor the third degree lies 3 semitones up.
constexpr std::array<std::pair<const char*, std::array<int, 7>>, 7> kModes{{
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
}};

// A chord type as written after the root. Intervals are semitones above the root and may pass the
// octave: 14 is the ninth.
struct Quality {
    const char* suffix;
    std::vector<int> intervals;
};

// Longest suffixes first so that "m7" is not read as "m" followed by garbage.
const std::vector<Quality>& qualities() {
    // Built on the first call and shared by later ones, so the reference handed out stays valid.
    static const std::vector<Quality> table{
        {"7sus4", {0, 5, 7, 10}},
        {"madd9", {0, 3, 7, 14}},
        {"maj7", {0, 4, 7, 11}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"add9", {0, 4, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"m11", {0, 3, 7, 10, 17}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},
        {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"5", {0, 7}},
        {"m", {0, 3, 7}},
        {"", {0, 4, 7}},
    };
    return table;
}

// The word chosen here also decides where an instrument may play: isDrum is true for all kinds but
// synth, and check admits drums only to pattern lanes and synths only to section parts.
constexpr std::array<std::pair<const char*, InstrumentKind>, 9> kKinds{{
    {"kick", InstrumentKind::Kick},
    {"snare", InstrumentKind::Snare},
    {"clap", InstrumentKind::Clap},
    {"hat", InstrumentKind::Hat},
    {"tom", InstrumentKind::Tom},
    {"crash", InstrumentKind::Crash},
    {"shaker", InstrumentKind::Shaker},
    {"riser", InstrumentKind::Riser},
    {"synth", InstrumentKind::Synth},
}};

// These words open a pattern statement. statement tries them after the other keywords.
constexpr std::array<std::pair<const char*, PatternKind>, 5> kPatternKinds{{
    {"drums", PatternKind::Drums},
    {"bass", PatternKind::Bass},
    {"arp", PatternKind::Arp},
    {"chords", PatternKind::Chords},
    {"lead", PatternKind::Lead},
}};

constexpr std::array<size_t, 6> kGrids{4, 8, 12, 16, 24, 32};  // steps a bar

// Carries a finished message, in most cases with its line number, from any helper up to the catch
// in ScoreParser.
struct Failure {
    std::string message;
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The whole token must be a number. Unlike Instrument::number, this refuses trailing text, so "4x"
// and an empty string both fail instead of passing as 4 or 0.
double toNumber(const std::string& s, int line) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        throw Failure{"line " + std::to_string(line) + ": not a number: " + s};
    return v;
}

// Pitch class of a note name such as "C", "F#" or "Bb"; the number of characters read goes to `used`.
int pitchClass(const std::string& s, size_t& used, int line) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A..G
    if (s.empty() || s[0] < 'A' || s[0] > 'G')
        throw Failure{"line " + std::to_string(line) + ": bad note " + s};
    int pc = kLetters[static_cast<size_t>(s[0] - 'A')];
    used = 1;
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
        pc += s[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 keeps the remainder from going negative: "Cb" is 0 - 1 = -1 and becomes 11, while
    // "B#" is 12 and wraps to 0.
    return (pc + 12) % 12;
}

// Peels the token from the right: first the length after ':', then the bass after '/', and what is
// left is root plus quality. "F#m7/C#:2" gives 2 beats, bass 1, root 6 and the suffix "m7".
// Without a ':' the chord keeps its default of 4 beats.
Chord parseChord(const std::string& token, int line) {
    Chord chord;
    std::string body = token;
    size_t colon = body.find(':');
    if (colon != std::string::npos) {
        chord.beats = toNumber(body.substr(colon + 1), line);
        if (chord.beats <= 0.0)
            throw Failure{"line " + std::to_string(line) + ": chord length must be positive"};
        body = body.substr(0, colon);
    }
    std::string slash;
    size_t s = body.find('/');
    if (s != std::string::npos) {
        slash = body.substr(s + 1);
        body = body.substr(0, s);
    }
    size_t used = 0;
    chord.root = pitchClass(body, used, line);
    std::string suffix = body.substr(used);
    bool found = false;
    for (const Quality& q : qualities()) {
        // The entire suffix has to match, so the empty entry applies only to a bare note, which is
        // read as a major triad.
        if (suffix == q.suffix) {
            chord.intervals = q.intervals;
            found = true;
            break;
        }
    }
    if (!found) throw Failure{"line " + std::to_string(line) + ": unknown chord " + token};
    chord.bass = chord.root;
    if (!slash.empty()) {
        size_t bassUsed = 0;
        chord.bass = pitchClass(slash, bassUsed, line);
        // pitchClass stops after the accidental, so leftover characters, as in "C/Gm", must be
        // caught here.
        if (bassUsed != slash.size())
            throw Failure{"line " + std::to_string(line) + ": bad bass note " + slash};
    }
    return chord;
}

Step hit(int value, double velocity = 1.0, int alter = 0) {
    return Step{StepKind::Hit, velocity, value, alter};
}

// One character per step for drums, bass, arpeggios and chord rhythms.
std::vector<Step> charSteps(const std::string& text, PatternKind kind, int line) {
    std::vector<Step> steps;
    for (char c : text) {
        // Blanks and bar lines are layout only and add no step, so they do not affect the step
        // count that pattern checks.
        if (c == ' ' || c == '|' || c == '\t') continue;
        if (c == '.') {
            steps.push_back(Step{});
            continue;
        }
        // Outside drum patterns a dash sustains the previous note. In drum patterns it is one more
        // way to write a rest.
        if (c == '-') {
            steps.push_back(Step{kind == PatternKind::Drums ? StepKind::Rest : StepKind::Hold});
            continue;
        }
        switch (kind) {
            case PatternKind::Drums:
            case PatternKind::Chords:
                if (c == 'X')
                    steps.push_back(hit(0, 1.0));
                else if (c == 'x')
                    steps.push_back(hit(0, 0.8));
                else if (c == 'o')
                    steps.push_back(hit(0, 0.5));
                else
                    throw Failure{"line " + std::to_string(line) + ": unknown step '" + c + "'"};
                break;
            // The negative values are markers, not intervals. They stay in the step until the
            // chord is known, since the same '3' is 4 semitones over a major chord and 3 over a
            // minor one.
            case PatternKind::Bass: {
                // Chord-relative symbols; the third, fifth and seventh follow the chord's quality.
                static constexpr std::array<std::pair<char, int>, 11> kBass{{{'R', 0},
                                                                             {'1', 0},
                                                                             {'2', 2},
                                                                             {'3', kBassThird},
                                                                             {'4', 5},
                                                                             {'5', kBassFifth},
                                                                             {'6', 9},
                                                                             {'7', kBassSeventh},
                                                                             {'8', 12},
                                                                             {'O', 12},
                                                                             {'l', kBassFifthBelow}}};
                bool ok = false;
                for (auto [symbol, value] : kBass) {
                    if (symbol == c) {
                        steps.push_back(hit(value));
                        ok = true;
                    }
                }
                if (!ok) throw Failure{"line " + std::to_string(line) + ": unknown bass step '" + c + "'"};
                break;
            }
            case PatternKind::Arp:
                if (c < '1' || c > '9')
                    throw Failure{"line " + std::to_string(line) + ": unknown arp step '" + c + "'"};
                // Stored from zero: '1' is the chord's first tone, index 0, and '9' is index 8.
                steps.push_back(hit(c - '1'));
                break;
            // Lead patterns go through leadSteps instead; pattern never passes this kind here.
            case PatternKind::Lead:
                break;
        }
    }
    return steps;
}

// Lead tokens are separated by spaces: "5", "b3", "+4", "1'", "5,", or runs such as "...." and "---".
std::vector<Step> leadSteps(const std::string& text, int line) {
    std::vector<Step> steps;
    for (const std::string& token : words(text)) {
        if (token == "|") continue;
        // A run made only of dots is that many rests, so "...." adds four steps. Runs of dashes
        // add holds in the same way, while any other token is exactly one note.
        if (token.find_first_not_of('.') == std::string::npos) {
            steps.insert(steps.end(), token.size(), Step{});
            continue;
        }
        if (token.find_first_not_of('-') == std::string::npos) {
            steps.insert(steps.end(), token.size(), Step{StepKind::Hold});
            continue;
        }
        size_t i = 0;
        // Accidentals come before the digit and add up: "b3" gives -1 and "++4" gives 2.
        int alter = 0;
        while (i < token.size() && (token[i] == 'b' || token[i] == '+')) alter += token[i++] == '+' ? 1 : -1;
        if (i >= token.size() || token[i] < '1' || token[i] > '9')
            throw Failure{"line " + std::to_string(line) + ": bad lead note " + token};
        int degree = token[i++] - '1';
        // Marks after the digit may be combined. Each ' or , moves the degree by an octave of
        // seven scale steps, so "1'" is degree 7 and "5," is 4 - 7 = -3; degrees can therefore be
        // negative. Of several loudness marks the last one wins.
        double velocity = 1.0;
        for (; i < token.size(); ++i) {
            if (token[i] == '\'')
                degree += 7;
            else if (token[i] == ',')
                degree -= 7;
            else if (token[i] == '!')
                velocity = 1.15;
            else if (token[i] == '~')
                velocity = 0.7;
            else
                throw Failure{"line " + std::to_string(line) + ": bad lead note " + token};
        }
        steps.push_back(hit(degree, velocity, alter));
    }
    return steps;
}

// Indentation is what ties a line to the pattern above it. An empty line is not indented, so it
// ends a pattern's body.
bool indented(const std::string& line) {
    return !line.empty() && (line[0] == ' ' || line[0] == '\t');
}

// A '#' opens a comment only at the start of a line or after a blank or tab. In "prog a F# # hook"
// the first one follows a letter and stays; the text from the second on is dropped.
std::string stripComment(const std::string& line) {
    size_t hash = line.find('#');
    // A '#' right after a note letter is a sharp, not a comment.
    while (hash != std::string::npos && hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
        hash = line.find('#', hash + 1);
    // Trimming also removes the '\r' of Windows line ends. A line holding only blanks and a
    // comment comes out empty, and so ends a pattern's body as well.
    std::string out = hash == std::string::npos ? line : line.substr(0, hash);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\r')) out.pop_back();
    return out;
}

// Holds the state of one parse: the stripped lines, a cursor into them, and the score being
// filled. A Reader serves for a single call of read, which moves the score out at the end.
class Reader {
  public:
    explicit Reader(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) lines_.push_back(stripComment(line));
    }

    // Reads one instrument from the first line alone, written without the leading "inst".
    Instrument readInstrument() {
        lineNo_ = 1;
        std::vector<std::string> w = words(lines_.empty() ? std::string() : lines_[0]);
        // Putting the keyword back gives the words the same positions as in a score file, so
        // instrument can be shared: name at 1, kind at 2, parameters from 3.
        w.insert(w.begin(), "inst");
        if (w.size() < 3) fail("expected a name and a kind");
        instrument(w);
        return score_.instruments.front();
    }

    Score read() {
        while (index_ < lines_.size()) {
            const std::string& line = lines_[index_];
            lineNo_ = static_cast<int>(index_) + 1;
            // Must move on before the statement runs, because pattern expects index_ to point at
            // the first line of its body.
            ++index_;
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            if (indented(line)) fail("indented line outside a pattern");
            statement(words(line));
        }
        check();
        return std::move(score_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw Failure{"line " + std::to_string(lineNo_) + ": " + what};
    }

    // Needs at least one word, which read ensures by skipping blank lines. A known keyword with
    // the wrong number of words matches no branch and ends as an unknown statement. Repeating
    // tempo, key, swing or room replaces the earlier values, whereas arrange lines add up.
    void statement(const std::vector<std::string>& w) {
        const std::string& head = w[0];
        if (head == "tempo" && w.size() == 2) {
            score_.tempo = toNumber(w[1], lineNo_);
            if (score_.tempo < 40.0 || score_.tempo > 300.0) fail("tempo out of range");
        } else if (head == "key" && w.size() == 3) {
            size_t used = 0;
            score_.tonic = pitchClass(w[1], used, lineNo_);
            if (used != w[1].size()) fail("bad key " + w[1]);
            bool found = false;
            for (const auto& [name, steps] : kModes) {
                if (w[2] == name) {
                    score_.scale.assign(steps.begin(), steps.end());
                    found = true;
                }
            }
            if (!found) fail("unknown mode " + w[2]);
        } else if (head == "swing" && w.size() == 2) {
            score_.swing = toNumber(w[1], lineNo_);
        } else if (head == "room" && w.size() == 3) {
            score_.roomSize = toNumber(w[1], lineNo_);
            score_.roomDamp = toNumber(w[2], lineNo_);
        } else if (head == "inst" && w.size() >= 3) {
            instrument(w);
        } else if (head == "prog" && w.size() >= 3) {
            Progression p;
            for (size_t i = 2; i < w.size(); ++i)
                if (w[i] != "|") p.chords.push_back(parseChord(w[i], lineNo_));
            // emplace leaves an existing entry untouched and reports false, which is how
            // duplicates are noticed here and for patterns and sections.
            if (!score_.progressions.emplace(w[1], std::move(p)).second)
                fail("progression defined twice: " + w[1]);
        } else if (head == "section" && w.size() >= 3) {
            section(w);
        } else if (head == "arrange") {
            for (size_t i = 1; i < w.size(); ++i) {
                std::string name = w[i];
                int times = 1;
                // "verse*3" appends the name three times. The count is cut to a whole number, and
                // zero adds nothing. Whether the section exists is left to check.
                size_t star = name.find('*');
                if (star != std::string::npos) {
                    times = static_cast<int>(toNumber(name.substr(star + 1), lineNo_));
                    name = name.substr(0, star);
                }
                for (int t = 0; t < times; ++t) score_.arrangement.push_back(name);
            }
        } else {
            for (const auto& [word, kind] : kPatternKinds) {
                if (head == word && w.size() >= 3) {
                    pattern(w, kind);
                    return;
                }
            }
            fail("unknown statement: " + head);
        }
    }

    // Shared by score files and readInstrument. Parameters are kept as raw text without checking
    // their keys.
    void instrument(const std::vector<std::string>& w) {
        Instrument inst;
        inst.name = w[1];
        inst.line = lineNo_;
        bool found = false;
        for (const auto& [word, kind] : kKinds) {
            if (w[2] == word) {
                inst.kind = kind;
                found = true;
            }
        }
        if (!found) fail("unknown instrument kind " + w[2]);
        for (size_t i = 3; i < w.size(); ++i) {
            // Splits at the first '=', so a value may itself contain one. When a key is repeated,
            // the last value stays.
            size_t eq = w[i].find('=');
            if (eq == std::string::npos) fail("expected key=value: " + w[i]);
            inst.params[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
        // A section's parts are keyed by instrument name, with "drums" set aside for the drum
        // pattern, so an instrument of that name would be ambiguous.
        if (inst.name == "drums") fail("\"drums\" names the drum part, not an instrument");
        if (score_.instrument(inst.name)) fail("instrument defined twice: " + inst.name);
        score_.instruments.push_back(std::move(inst));
    }

    // Collects the body, turns it into lanes and checks their lengths. lineNo_ stays at the header
    // while index_ moves through the body, so errors inside the steps report the header's line.
    void pattern(const std::vector<std::string>& w, PatternKind kind) {
        Pattern p;
        p.name = w[1];
        p.kind = kind;
        p.line = lineNo_;
        p.bars = static_cast<int>(toNumber(w[2], lineNo_));
        if (p.bars < 1) fail("a pattern lasts at least one bar");
        std::string inlineBody;
        // Steps may stand on the header line, on indented lines below, or both. In a drum pattern
        // the text on the header line forms a lane of its own and must start with the drum's name.
        for (size_t i = 3; i < w.size(); ++i) inlineBody += w[i] + " ";
        std::vector<std::string> body;
        if (!inlineBody.empty()) body.push_back(inlineBody);
        while (index_ < lines_.size() && indented(lines_[index_])) body.push_back(lines_[index_++]);
        if (body.empty()) fail("pattern " + p.name + " has no steps");

        if (kind == PatternKind::Drums) {
            for (const std::string& line : body) {
                std::vector<std::string> parts = words(line);
                if (parts.empty()) continue;
                Lane lane;
                lane.instrument = parts[0];
                std::string rest;
                for (size_t i = 1; i < parts.size(); ++i) rest += parts[i];
                lane.steps = charSteps(rest, kind, lineNo_);
                p.lanes.push_back(std::move(lane));
            }
        } else {
            // A melodic pattern is a single lane however many lines it spans. The blank added
            // after each line keeps the last lead token of one from merging with the first of the
            // next.
            std::string all;
            for (const std::string& line : body) all += line + " ";
            Lane lane;
            lane.steps = kind == PatternKind::Lead ? leadSteps(all, lineNo_) : charSteps(all, kind, lineNo_);
            p.lanes.push_back(std::move(lane));
        }
        for (const Lane& lane : p.lanes) {
            // Each lane is tested alone, so a lane of 4 steps a bar can sit beside one of 16. Over
            // 2 bars, 32 steps give 16 and pass, 30 give 15 and fail the grid, and 33 do not
            // divide at all. An empty lane gives 0, which is no grid either.
            size_t bars = static_cast<size_t>(p.bars);
            size_t perBar = lane.steps.size() / bars;
            bool even = lane.steps.size() % bars == 0;
            // Only the usual grids: a miscounted line shows up here instead of as a limping rhythm.
            if (!even || std::find(kGrids.begin(), kGrids.end(), perBar) == kGrids.end())
                fail("pattern " + p.name + ": " +
                     (even ? std::to_string(perBar) + " steps a bar"
                           : std::to_string(lane.steps.size()) + " steps for " + std::to_string(bars) +
                                 " bars") +
                     "; a bar has 4, 8, 12, 16, 24 or 32");
        }
        // The message takes the name from w[1] because p may already have been moved from.
        if (!score_.patterns.emplace(p.name, std::move(p)).second) fail("pattern defined twice: " + w[1]);
    }

    // Words after the bar count may come in any order. Keys with a fixed meaning are tried first,
    // and any other key is taken as a part name, so an instrument called "fill" or "shift" could
    // not be given a part here.
    void section(const std::vector<std::string>& w) {
        Section s;
        s.name = w[1];
        s.line = lineNo_;
        s.bars = static_cast<int>(toNumber(w[2], lineNo_));
        if (s.bars < 1) fail("a section lasts at least one bar");
        for (size_t i = 3; i < w.size(); ++i) {
            const std::string& item = w[i];
            if (item == "crash") {
                s.crash = true;
                continue;
            }
            size_t eq = item.find('=');
            if (eq == std::string::npos) fail("expected key=value: " + item);
            std::string key = item.substr(0, eq);
            std::string value = item.substr(eq + 1);
            if (key == "prog")
                s.progression = value;
            else if (key == "fill")
                s.fill = value;
            else if (key == "turn")
                s.turn = value;
            else if (key == "riser")
                s.riserBars = static_cast<int>(toNumber(value, lineNo_));
            else if (key == "shift")
                s.shift = static_cast<int>(toNumber(value, lineNo_));
            else if (key == "lpf" || key == "hpf") {
                // "lpf=200:8000" sweeps from 200 to 8000 Hz. Both ends are required, even for a
                // constant cutoff.
                size_t colon = value.find(':');
                if (colon == std::string::npos) fail("a sweep is FROM:TO");
                Sweep sweep{toNumber(value.substr(0, colon), lineNo_),
                            toNumber(value.substr(colon + 1), lineNo_)};
                (key == "lpf" ? s.lowpass : s.highpass) = sweep;
            } else if (value != "-") {
                // A value of "-" gets no entry, so a part can be written out as silent. Names are
                // stored unverified until check.
                s.parts[key] = value;
            }
        }
        if (!score_.sections.emplace(s.name, std::move(s)).second) fail("section defined twice: " + w[1]);
    }

    // Tells only drum patterns from melodic ones: passing Lead accepts bass, arp and chords too.
    // It reports the section's own line, since lineNo_ has reached the end of the text by now.
    void expectPattern(const Section& s, const std::string& name, PatternKind kind) const {
        auto it = score_.patterns.find(name);
        if (it == score_.patterns.end())
            throw Failure{"line " + std::to_string(s.line) + ": unknown pattern " + name};
        if ((it->second.kind == PatternKind::Drums) != (kind == PatternKind::Drums))
            throw Failure{"line " + std::to_string(s.line) + ": pattern " + name + " is of the wrong kind"};
    }

    // References are checked once everything is read, so definitions may come in any order.
    void check() {
        if (score_.scale.empty()) throw Failure{"the score names no key"};
        if (score_.arrangement.empty()) throw Failure{"the score has no arrangement"};
        for (const Pattern* p : patternsOfKind(PatternKind::Drums)) {
            for (const Lane& lane : p->lanes) {
                const Instrument* inst = score_.instrument(lane.instrument);
                if (!inst || !inst->isDrum())
                    throw Failure{"line " + std::to_string(p->line) + ": no drum named " + lane.instrument};
            }
        }
        for (auto& [name, s] : score_.sections) {
            // A section without a progression gets the first one in the map, which is the first by
            // name and not by position in the file. This writes to the section, so it has to come
            // before the tests that use the progression.
            if (s.progression.empty() && !score_.progressions.empty())
                s.progression = score_.progressions.begin()->first;
            if (!s.progression.empty() && !score_.progressions.count(s.progression))
                throw Failure{"line " + std::to_string(s.line) + ": unknown progression " + s.progression};
            for (const auto& [part, pattern] : s.parts) {
                if (part == "drums") {
                    expectPattern(s, pattern, PatternKind::Drums);
                    continue;
                }
                const Instrument* inst = score_.instrument(part);
                if (!inst || inst->isDrum())
                    throw Failure{"line " + std::to_string(s.line) + ": no melodic instrument named " + part};
                expectPattern(s, pattern, PatternKind::Lead);
                // Lead steps are degrees of the key's scale and work without chords. Bass, arp and
                // chord steps are relative to the sounding chord and do not.
                if (score_.patterns.at(pattern).kind != PatternKind::Lead && s.progression.empty())
                    throw Failure{"line " + std::to_string(s.line) + ": chord parts need a progression"};
            }
            if (!s.fill.empty()) expectPattern(s, s.fill, PatternKind::Drums);
            if (!s.turn.empty()) expectPattern(s, s.turn, PatternKind::Drums);
            if (s.riserBars > 0 && !findKind(InstrumentKind::Riser))
                throw Failure{"line " + std::to_string(s.line) + ": a riser needs a riser instrument"};
            if (s.crash && !findKind(InstrumentKind::Crash))
                throw Failure{"line " + std::to_string(s.line) + ": a crash needs a crash instrument"};
        }
        for (const std::string& name : score_.arrangement)
            if (!score_.sections.count(name)) throw Failure{"arrangement names unknown section " + name};
    }

    // The pointers refer to entries of score_.patterns, so they must not be used after read has
    // moved the score out.
    std::vector<const Pattern*> patternsOfKind(PatternKind kind) const {
        std::vector<const Pattern*> out;
        for (const auto& [name, p] : score_.patterns)
            if (p.kind == kind) out.push_back(&p);
        return out;
    }

    bool findKind(InstrumentKind kind) const {
        for (const Instrument& i : score_.instruments)
            if (i.kind == kind) return true;
        return false;
    }

    std::vector<std::string> lines_;
    // The next unread line. Both read and pattern advance it.
    size_t index_ = 0;
    // The line of the current statement, counted from 1, for use in messages.
    int lineNo_ = 0;
    Score score_;
};

}  // namespace

// Success gives a score and an empty message, and a Failure gives no score and its text.
ParseResult ScoreParser::parse(const std::string& text) {
    try {
        Reader reader(text);
        return ParseResult{reader.read(), ""};
    } catch (const Failure& f) {
        return ParseResult{std::nullopt, f.message};
    }
}

// Writes to error only on failure; after a success it still holds whatever the caller had in it.
std::optional<Instrument> ScoreParser::parseInstrument(const std::string& text, std::string& error) {
    try {
        return Reader(text).readInstrument();
    } catch (const Failure& f) {
        error = f.message;
        return std::nullopt;
    }
}

// A file that cannot be opened is reported in the same form as a syntax error, so callers have one
// result to test.
ParseResult ScoreParser::parseFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return ParseResult{std::nullopt, "cannot open " + path};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

}  // namespace zv::music
