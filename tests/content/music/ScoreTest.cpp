// Reading scores and turning them into events: errors name their line, chords are voice-led,
// bass and melody land on the right notes, beat markers take their weights from the drums.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Arranger.h"
#include "BeatMarkers.h"
#include "Renderer.h"
#include "ScoreParser.h"

namespace {

using namespace zv::music;

const char* kSmall = R"(tempo 120
key D major
inst kick kick
inst snare snare
inst bass synth low=26
inst pad synth center=62
inst lead synth oct=4
prog p C Am F G
drums d 1
  kick  X.......x.......
  snare ....X.......o...
bass b 1 R...5...O...3...
chords c 1 x---------------
lead l 1 1 - - - 5 - - - +4 - - - 1' . . .
section s 4 prog=p drums=d bass=b pad=c lead=l
arrange s
)";

Score small() {
    ParseResult r = ScoreParser::parse(kSmall);
    EXPECT_TRUE(r.score) << r.error;
    return *r.score;
}

std::vector<NoteEvent> of(const Score& score, const Arrangement& a, const std::string& name) {
    std::vector<NoteEvent> out;
    for (const NoteEvent& e : a.events)
        if (score.instruments[static_cast<size_t>(e.instrument)].name == name) out.push_back(e);
    return out;
}

TEST(ScoreParser, ReportsWhatIsWrongAndWhere) {
    struct Case {
        std::string change, from, to, error;
    };
    const Case cases[] = {
        {"unknown chord", "C Am F G", "C Am F Gq", "line 8: unknown chord Gq"},
        {"bad chord root", "C Am F G", "C Hm F G", "line 8: bad note Hm"},
        {"uneven steps", "R...5...O...3...", "R...5...O...3..", "line 12: pattern b: 15 steps a bar"},
        {"missing pattern", "lead=l", "lead=nope", "line 15: unknown pattern nope"},
        {"drum lane without drum", "  snare ....X", "  bongo ....X", "no drum named bongo"},
        {"unknown section", "arrange s", "arrange s t", "unknown section t"},
        {"bad lead note", "+4 - -", "x4 - -", "line 14: bad lead note x4"},
        {"wrong pattern kind", "drums=d bass=b", "drums=b bass=b", "wrong kind"},
    };
    for (const Case& c : cases) {
        std::string text = kSmall;
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.change;
        text.replace(at, c.from.size(), c.to);
        ParseResult r = ScoreParser::parse(text);
        EXPECT_FALSE(r.score) << c.change;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.change << ": " << r.error;
    }
}

TEST(Arranger, PlacesBassAndMelodyOnTheirNotes) {
    Score score = small();
    Arrangement a = Arranger::arrange(score);
    EXPECT_EQ(a.beats, 16.0);
    std::vector<NoteEvent> bass = of(score, a, "bass");
    ASSERT_EQ(bass.size(), 16u);
    // Over C: root C2 (36, the first C at or above D1), its fifth, octave and third.
    EXPECT_EQ(bass[0].pitch, 36);
    EXPECT_EQ(bass[1].pitch, 43);
    EXPECT_EQ(bass[2].pitch, 48);
    EXPECT_EQ(bass[3].pitch, 40);
    EXPECT_EQ(bass[7].pitch, 33 + 3);        // the minor third above A1
    EXPECT_DOUBLE_EQ(bass[0].length, 0.25);  // a rest ends the note; only '-' holds it
    std::vector<NoteEvent> lead = of(score, a, "lead");
    ASSERT_GE(lead.size(), 4u);
    EXPECT_EQ(lead[0].pitch, 62);  // D4
    EXPECT_EQ(lead[1].pitch, 69);  // A4
    EXPECT_EQ(lead[2].pitch, 68);  // G#4, the raised fourth
    EXPECT_EQ(lead[3].pitch, 74);  // D5
    EXPECT_DOUBLE_EQ(lead[3].length, 0.25);
}

TEST(Arranger, LeadsChordVoicesByStep) {
    Score score = small();
    Arrangement a = Arranger::arrange(score);
    std::map<int, std::vector<int>> byBar;
    for (const NoteEvent& e : of(score, a, "pad")) byBar[e.bar].push_back(static_cast<int>(e.pitch));
    ASSERT_EQ(byBar.size(), 4u);
    for (int bar = 1; bar < 4; ++bar) {
        std::vector<int> prev = byBar[bar - 1], now = byBar[bar];
        std::sort(prev.begin(), prev.end());
        std::sort(now.begin(), now.end());
        ASSERT_EQ(prev.size(), now.size());
        int moved = 0;
        for (size_t i = 0; i < now.size(); ++i) moved += std::abs(now[i] - prev[i]);
        // Common tones stay and the rest move by step: a triad a tone higher moves three voices by two.
        EXPECT_LE(moved, 6) << "bar " << bar;
        for (int n : now) EXPECT_LE(std::abs(n - 62), 9);
    }
}

TEST(BeatMarkers, WeighDownbeatsKicksAndSnares) {
    Score score = small();
    Arrangement a = Arranger::arrange(score);
    std::vector<BeatMarker> m = BeatMarkers::fromArrangement(score, a, 0.07);
    // Per bar at 120: the downbeat kick, the snare on beat two, the kick on beat three; the
    // ghost snare on beat four is left out.
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(BeatMarkers::format({m[0], m[1], m[2], m[3]}), "0.07~1.00~0.57~0.80~1.07~0.90~2.07~1.00");
}

TEST(Renderer, LoopsAreWholeBarsOfSamples) {
    Score score = small();
    score.tempo = 130.0;
    Arrangement a = Arranger::arrange(score);
    a.beats = 26 * 4;  // the practice loop's length
    EXPECT_EQ(Renderer::loopSamples(score, a, 44100.0), 2116800);
}

}  // namespace
