#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "LevelSource.h"

namespace zv::levels {
namespace {

struct NamedValue {
    const char* name;
    int value;
};

constexpr NamedValue kChannelNames[] = {
    {"bg", 1000}, {"ground", 1001}, {"line", 1002}, {"3dl", 1003}, {"obj", 1004}, {"ground2", 1009},
};
constexpr NamedValue kModes[] = {{"cube", 0}, {"ship", 1}, {"ball", 2},
                                 {"ufo", 3},  {"wave", 4}, {"robot", 5}};
constexpr NamedValue kSpeeds[] = {{"normal", 0}, {"slow", 1}, {"fast", 2}, {"fastest", 3}};

// Custom channels a level may define; the rest of 1..999 are left to triggers.
constexpr int kMaxCustomChannel = 999;

struct Failure {
    std::string message;
};

template <std::size_t N>
int named(const NamedValue (&table)[N], const std::string& word, const char* what) {
    for (const NamedValue& v : table)
        if (word == v.name) return v.value;
    throw Failure{std::string("unknown ") + what + " '" + word + "'"};
}

template <class T>
T parsed(const std::string& word, const char* what) {
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) throw Failure{"'" + word + "' is not " + what};
    return value;
}

double number(const std::string& word) {
    return parsed<double>(word, "a number");
}
int integer(const std::string& word) {
    return parsed<int>(word, "an integer");
}

Rgb colour(const std::string& word) {
    if (word.size() != 7 || word[0] != '#') throw Failure{"colour '" + word + "' is not #rrggbb"};
    unsigned value = 0;
    auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, value, 16);
    if (ec != std::errc() || end != word.data() + 7) throw Failure{"colour '" + word + "' is not #rrggbb"};
    return Rgb{int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff};
}

int channel(const std::string& word) {
    for (const NamedValue& v : kChannelNames)
        if (word == v.name) return v.value;
    int c = integer(word);
    if (c < 1 || c > kMaxCustomChannel)
        throw Failure{"channel '" + word + "' is neither a name nor 1 to 999"};
    return c;
}

// "12.3": bar 12, beat 3; "12": its downbeat.
BeatPos beatPos(const std::string& word) {
    BeatPos pos;
    std::size_t dot = word.find('.');
    pos.bar = integer(word.substr(0, dot));
    pos.beat = dot == std::string::npos ? 1 : number(word.substr(dot + 1));
    if (pos.bar < 1 || pos.beat < 1 || pos.beat >= 5) throw Failure{"'" + word + "' is no bar.beat"};
    return pos;
}

bool isBeatPos(const std::string& word) {
    return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

// Words after the fixed ones: "key=value" options and bare flags.
class Options {
  public:
    Options(const std::vector<std::string>& words, std::size_t from) {
        for (std::size_t i = from; i < words.size(); ++i) {
            std::size_t eq = words[i].find('=');
            if (eq == std::string::npos)
                flags_.push_back(words[i]);
            else
                values_.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
        }
    }
    std::optional<std::string> take(const std::string& key) {
        for (auto it = values_.begin(); it != values_.end(); ++it)
            if (it->first == key) {
                std::string v = it->second;
                values_.erase(it);
                return v;
            }
        return std::nullopt;
    }
    double takeNumber(const std::string& key, double fallback) {
        auto v = take(key);
        return v ? number(*v) : fallback;
    }
    bool takeFlag(const std::string& flag) {
        for (auto it = flags_.begin(); it != flags_.end(); ++it)
            if (*it == flag) {
                flags_.erase(it);
                return true;
            }
        return false;
    }
    // Anything left over is a typo the author should hear of.
    void finish() const {
        if (!flags_.empty()) throw Failure{"unknown word '" + flags_.front() + "'"};
        if (!values_.empty()) throw Failure{"unknown option '" + values_.front().first + "'"};
    }

  private:
    std::vector<std::string> flags_;
    std::vector<std::pair<std::string, std::string>> values_;
};

void need(const std::vector<std::string>& words, std::size_t count, const char* usage) {
    if (words.size() < count) throw Failure{std::string("usage: ") + usage};
}

// "3" or "0..5": one cell or a run of whole cells.
std::pair<double, double> cellRange(const std::string& word) {
    std::size_t dots = word.find("..");
    if (dots == std::string::npos) {
        double v = number(word);
        return {v, v};
    }
    double a = number(word.substr(0, dots)), b = number(word.substr(dots + 2));
    if (b < a) throw Failure{"range '" + word + "' runs backwards"};
    return {a, b};
}

void parsePhraseItem(const std::vector<std::string>& words, int line, Phrase& phrase) {
    need(words, 3, "KIND DX DY [options]");
    PhraseItem item;
    item.kind = words[0];
    item.line = line;
    Options opts(words, 3);
    item.rotation = static_cast<int>(opts.takeNumber("rot", 0));
    item.flipX = opts.takeFlag("flipx");
    item.flipY = opts.takeFlag("flipy");
    item.zLayer = static_cast<int>(opts.takeNumber("layer", 0));
    item.zOrder = static_cast<int>(opts.takeNumber("z", 0));
    if (auto c = opts.take("col")) item.colour = channel(*c);
    if (auto c = opts.take("col2")) item.colour2 = channel(*c);
    item.scale = opts.takeNumber("scale", 1);
    item.exitRows = opts.takeNumber("to", 0);
    if (auto g = opts.take("group")) {
        std::stringstream in(*g);
        std::string piece;
        while (std::getline(in, piece, ',')) item.groups.push_back(integer(piece));
    }
    opts.finish();
    auto [x0, x1] = cellRange(words[1]);
    auto [y0, y1] = cellRange(words[2]);
    for (double y = y0; y <= y1; ++y)
        for (double x = x0; x <= x1; ++x) {
            item.dx = x;
            item.dy = y;
            phrase.items.push_back(item);
        }
}

Event timelineEvent(const std::vector<std::string>& words, int line) {
    Event e;
    e.line = line;
    e.at = beatPos(words[0]);
    need(words, 2, "BAR.BEAT WHAT ...");
    const std::string& what = words[1];
    if (what == "colour") {
        need(words, 4, "BAR.BEAT colour CHANNEL #rrggbb [fade=S] [blend] [opacity=O]");
        e.kind = EventKind::Colour;
        e.channel = channel(words[2]);
        e.colour = colour(words[3]);
        Options opts(words, 4);
        e.duration = opts.takeNumber("fade", 0);
        e.blending = opts.takeFlag("blend");
        e.opacity = opts.takeNumber("opacity", 1);
        opts.finish();
    } else if (what == "pulse") {
        need(words, 4, "BAR.BEAT pulse CHANNEL|group=G #rrggbb in=S hold=S out=S");
        e.kind = EventKind::Pulse;
        if (words[2].rfind("group=", 0) == 0) {
            e.groupPulse = true;
            e.channel = integer(words[2].substr(6));
        } else {
            e.channel = channel(words[2]);
        }
        e.colour = colour(words[3]);
        Options opts(words, 4);
        e.fadeIn = opts.takeNumber("in", 0);
        e.hold = opts.takeNumber("hold", 0);
        e.fadeOut = opts.takeNumber("out", 0);
        opts.finish();
    } else if (what == "move") {
        need(words, 5, "BAR.BEAT move GROUP DX DY time=S [ease=E]");
        e.kind = EventKind::Move;
        e.group = integer(words[2]);
        e.moveX = number(words[3]);
        e.moveY = number(words[4]);
        Options opts(words, 5);
        e.duration = opts.takeNumber("time", 0.5);
        e.easing = static_cast<int>(opts.takeNumber("ease", 0));
        opts.finish();
    } else if (what == "toggle") {
        need(words, 4, "BAR.BEAT toggle GROUP on|off");
        e.kind = EventKind::Toggle;
        e.group = integer(words[2]);
        if (words[3] != "on" && words[3] != "off") throw Failure{"toggle takes on or off"};
        e.enable = words[3] == "on";
    } else if (what == "spawn") {
        need(words, 3, "BAR.BEAT spawn GROUP [delay=S]");
        e.kind = EventKind::Spawn;
        e.group = integer(words[2]);
        Options opts(words, 3);
        e.delay = opts.takeNumber("delay", 0);
        opts.finish();
    } else if (what == "alpha") {
        need(words, 4, "BAR.BEAT alpha GROUP OPACITY [time=S]");
        e.kind = EventKind::Alpha;
        e.group = integer(words[2]);
        e.opacity = number(words[3]);
        Options opts(words, 4);
        e.duration = opts.takeNumber("time", 0.5);
        opts.finish();
    } else if (what == "speed") {
        need(words, 3, "BAR.BEAT speed slow|normal|fast|fastest");
        e.kind = EventKind::Speed;
        e.speed = named(kSpeeds, words[2], "speed");
    } else if (what == "end") {
        e.kind = EventKind::End;
    } else {
        e.kind = EventKind::Phrase;
        e.phrase = what;
        Options opts(words, 2);
        e.up = opts.takeNumber("up", 0);
        e.shift = opts.takeNumber("shift", 0);
        e.every = opts.takeNumber("every", 0);
        e.times = static_cast<int>(opts.takeNumber("times", 1));
        if (e.times < 1) throw Failure{"times must be at least 1"};
        if (e.times > 1 && e.every <= 0) throw Failure{"repeating needs every=BEATS"};
        opts.finish();
    }
    return e;
}

// Words up to a comment, which starts with a "#" standing alone; a "#" that
// begins a word is a colour, and a malformed one is reported as such.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::stringstream in(line);
    std::string w;
    while (in >> w) {
        if (w == "#") break;
        words.push_back(w);
    }
    return words;
}

}  // namespace

std::string SourceError::text() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

std::optional<SourceError> LevelSourceParser::parseFile(const std::string& path, LevelSource& into) {
    std::ifstream in(path);
    if (!in) return SourceError{path, 0, "cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return parseText(text.str(), path, into);
}

std::optional<SourceError> LevelSourceParser::parseText(const std::string& text, const std::string& file,
                                                        LevelSource& into) {
    if (into.file.empty()) into.file = file;
    std::stringstream in(text);
    std::string raw;
    int line = 0;
    Phrase* openPhrase = nullptr;
    Family* openFamily = nullptr;
    try {
        while (std::getline(in, raw)) {
            ++line;
            std::vector<std::string> words = splitWords(raw);
            if (words.empty()) continue;
            bool indented = raw[0] == ' ' || raw[0] == '\t';
            if (indented) {
                if (openPhrase) {
                    parsePhraseItem(words, line, *openPhrase);
                } else if (openFamily) {
                    need(words, 2, "PART OBJECT-ID");
                    openFamily->parts[words[0]] = integer(words[1]);
                } else {
                    throw Failure{"indented line outside a phrase or block family"};
                }
                continue;
            }
            openPhrase = nullptr;
            openFamily = nullptr;
            const std::string& head = words[0];
            if (isBeatPos(head)) {
                into.events.push_back(timelineEvent(words, line));
            } else if (head == "phrase") {
                need(words, 2, "phrase NAME");
                if (into.phrases.count(words[1])) throw Failure{"phrase '" + words[1] + "' is defined twice"};
                openPhrase = &into.phrases[words[1]];
                openPhrase->name = words[1];
                openPhrase->line = line;
            } else if (head == "blocks") {
                need(words, 2, "blocks NAME");
                if (into.families.count(words[1]))
                    throw Failure{"block family '" + words[1] + "' is defined twice"};
                openFamily = &into.families[words[1]];
                openFamily->name = words[1];
            } else if (head == "level") {
                need(words, 2, "level N");
                into.id = integer(words[1]);
            } else if (head == "song") {
                need(words, 2, "song TRACK");
                into.track = integer(words[1]);
            } else if (head == "start") {
                need(words, 3, "start MODE SPEED [mini] [flipped]");
                into.startMode = named(kModes, words[1], "mode");
                into.startSpeed = named(kSpeeds, words[2], "speed");
                Options opts(words, 3);
                into.startMini = opts.takeFlag("mini");
                into.startFlipped = opts.takeFlag("flipped");
                opts.finish();
            } else if (head == "art") {
                Options opts(words, 1);
                into.background = static_cast<int>(opts.takeNumber("bg", into.background));
                into.ground = static_cast<int>(opts.takeNumber("ground", into.ground));
                into.groundLine = static_cast<int>(opts.takeNumber("line", into.groundLine));
                into.font = static_cast<int>(opts.takeNumber("font", into.font));
                opts.finish();
            } else if (head == "family") {
                need(words, 2, "family NAME");
                into.family = words[1];
            } else if (head == "colour") {
                need(words, 3, "colour CHANNEL #rrggbb [blend] [opacity=O]");
                ChannelColour c;
                c.channel = channel(words[1]);
                c.colour = colour(words[2]);
                Options opts(words, 3);
                c.blending = opts.takeFlag("blend");
                c.opacity = opts.takeNumber("opacity", 1);
                opts.finish();
                into.palette.push_back(c);
            } else if (head == "end") {
                need(words, 2, "end BAR.BEAT");
                Event e;
                e.kind = EventKind::End;
                e.line = line;
                e.at = beatPos(words[1]);
                into.events.push_back(e);
            } else if (head == "pulses") {
                need(words, 5, "pulses FROM TO CHANNEL #rrggbb in=S hold=S out=S [weight=W]");
                MarkerPulses p;
                p.line = line;
                p.from = beatPos(words[1]);
                p.to = beatPos(words[2]);
                p.channel = channel(words[3]);
                p.colour = colour(words[4]);
                Options opts(words, 5);
                p.fadeIn = opts.takeNumber("in", 0);
                p.hold = opts.takeNumber("hold", 0);
                p.fadeOut = opts.takeNumber("out", 0.2);
                p.minWeight = opts.takeNumber("weight", 1);
                opts.finish();
                into.markerPulses.push_back(p);
            } else {
                throw Failure{"unknown statement '" + head + "'"};
            }
        }
    } catch (const Failure& f) {
        return SourceError{file, line, f.message};
    }
    return std::nullopt;
}

}  // namespace zv::levels
