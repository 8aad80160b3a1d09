#pragma once
// The readable source of an official level, as the parser leaves it: the
// level's settings, its palette, the phrases it may place (its own and the
// shared library's), the block families, and the timeline of phrases and
// triggers placed on the song's beats.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::levels {

struct Rgb {
    int r = 255, g = 255, b = 255;
};

// A place in the song: bar and beat, both counted from 1; the beat may be
// fractional (2.5 is the half beat after beat 2).
struct BeatPos {
    int bar = 1;
    double beat = 1;
    // Beats from the first downbeat, with four beats a bar.
    double index() const { return (bar - 1) * 4.0 + (beat - 1); }
};

// One object of a phrase, in grid cells from the phrase's anchor: x from the
// point where the player presses, y from the ground row (row 0).
struct PhraseItem {
    std::string kind;  // an alias, a family part or a numeric object id
    double dx = 0, dy = 0;
    int rotation = 0;
    bool flipX = false, flipY = false;
    int zLayer = 0, zOrder = 0;
    int colour = 0, colour2 = 0;
    std::vector<int> groups;
    double scale = 1;
    double exitRows = 0;  // a teleport: its exit stands this many rows above (below) it
    int line = 0;
};

struct Phrase {
    std::string name;
    std::vector<PhraseItem> items;
    int line = 0;
};

// Named parts (block, top, slab, edge...) standing for object ids, so that a
// phrase is written once and each level draws it in its own blocks.
struct Family {
    std::string name;
    std::map<std::string, int> parts;
};

struct ChannelColour {
    int channel = 0;
    Rgb colour;
    bool blending = false;
    double opacity = 1;
};

enum class EventKind { Phrase, Colour, Pulse, Move, Toggle, Spawn, Alpha, Speed, End };

// One statement of the timeline.
struct Event {
    EventKind kind = EventKind::Phrase;
    BeatPos at;
    int line = 0;
    std::string phrase;  // Phrase
    double up = 0;       // Phrase: rows above the ground
    double shift = 0;    // Phrase: cells after the beat
    int times = 1;       // Phrase: placed this many times...
    double every = 0;    // ...this many beats apart
    int channel = 0;     // Colour, Pulse (or the group of a group pulse)
    bool groupPulse = false;
    Rgb colour;
    double duration = 0;  // Colour, Move, Alpha: seconds
    double fadeIn = 0, hold = 0, fadeOut = 0;
    bool blending = false;
    double opacity = 1;
    int group = 0;                // Move, Toggle, Spawn, Alpha
    double moveX = 0, moveY = 0;  // Move: cells
    int easing = 0;
    bool enable = false;  // Toggle
    double delay = 0;     // Spawn
    int speed = 0;        // Speed: the speed index
};

// Pulses on the song's own markers between two places: every marker of at
// least the given weight pulses the channel.
struct MarkerPulses {
    BeatPos from, to;
    int channel = 0;
    Rgb colour;
    double fadeIn = 0, hold = 0, fadeOut = 0;
    double minWeight = 1;
    int line = 0;
};

struct LevelSource {
    std::string file;
    int id = 0;
    std::string name;
    int track = -2;
    int startMode = 0;   // 0 cube, 1 ship, 2 ball, 3 UFO, 4 wave, 5 robot
    int startSpeed = 0;  // the speed index
    bool startMini = false, startFlipped = false;
    int background = 1, ground = 1, groundLine = 1, font = 0;
    std::string family;
    std::vector<ChannelColour> palette;
    std::map<std::string, Phrase> phrases;
    std::map<std::string, Family> families;
    std::vector<Event> events;
    std::vector<MarkerPulses> markerPulses;
};

// A fault of a source, by file and line (0: the level as a whole).
struct SourceError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;
};

// Reads the shared library first, then the level; a level may not redefine a
// phrase or family of the library. Errors name the file and line.
class LevelSourceParser {
  public:
    static std::optional<SourceError> parseFile(const std::string& path, LevelSource& into);
    static std::optional<SourceError> parseText(const std::string& text, const std::string& file,
                                                LevelSource& into);
};

}  // namespace zv::levels
