// Words set as pictures: banners of the end screen and the hints that point
// new players at a button, plus the wide caption buttons that carry a word.

#include <algorithm>

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// Turns three tables and one single button into frame recipes whose pictures carry words, glyphs
// or a plain button face. interfaceLettering appends them to the caller's list, and its callbacks
// hold copies of their row data. Words go through paintWord, which takes its colours from
// toneStyle and may set an arrow beside or above the text. Captions go through paintCaption, which
// lays a face first and then shares the width between glyph and text.
enum class Tone { Gold, White, Green, Cyan, Pink };

struct WordRow {
    const char* name;
    const char* text;
    double w, h;
    Tone tone;
    Glyph pointer;  // a hint's arrow; Glyph::Count for none
};

// Sets just the two gradient colours and leaves the rest of the style to the caller. White keeps
// the colours that LetteringStyle starts with.
LetteringStyle toneStyle(Tone t) {
    LetteringStyle s;
    switch (t) {
        case Tone::Gold:
            s.top = palette::kGoldLight, s.bottom = palette::kOrange;
            break;
        case Tone::White:
            break;
        case Tone::Green:
            s.top = hex(0xd8ffb0), s.bottom = palette::kGreen;
            break;
        case Tone::Cyan:
            s.top = hex(0xe0fbff), s.bottom = palette::kCyan;
            break;
        case Tone::Pink:
            s.top = hex(0xffe0f4), s.bottom = palette::kPink;
            break;
    }
    return s;
}

// A marker that is compared against before drawing, so paintWord never passes it to drawGlyph.
constexpr Glyph kNone = Glyph::Count;

const WordRow kWords[] = {
    {"ZV_levelComplete_001.png", "Level Complete!", 330, 62, Tone::Gold, kNone},
    {"ZV_practiceComplete_001.png", "Practice Complete!", 350, 62, Tone::Green, kNone},
    {"ZV_newBest_001.png", "New Best!", 190, 48, Tone::Gold, kNone},
    {"ZV_watchReplay_001.png", "Watch Replay", 150, 38, Tone::Cyan, kNone},
    {"ZV_chrSel_001.png", "Pick your icon!", 130, 40, Tone::White, Glyph::ArrowUp},
    {"ZV_lvlEdit_001.png", "Build levels!", 120, 40, Tone::White, Glyph::ArrowUp},
    {"ZV_optionsTxt_001.png", "Settings", 100, 28, Tone::White, Glyph::ArrowRight},
    {"ZV_practiceTxt_001.png", "Practice", 100, 28, Tone::Green, Glyph::ArrowRight},
    {"ZV_nameTxt_001.png", "Your name", 110, 28, Tone::White, Glyph::ArrowRight},
    {"ZV_followTxt_001.png", "Follow", 70, 24, Tone::Pink, kNone},
    {"ZV_myLevelsTxt_001.png", "My levels", 90, 24, Tone::White, kNone},
    {"ZV_youtubeTxt_001.png", "Videos", 80, 24, Tone::White, kNone},
    {"ZV_viewProfileTxt_001.png", "Your profile", 120, 40, Tone::White, Glyph::ArrowLeft},
    {"ZV_unlockTxt_001.png", "Unlock", 90, 28, Tone::Gold, kNone},
    {"zv_globalRankTxt_001.png", "Global rank", 70, 16, Tone::White, kNone},
    {"developedBy_001.png", "Developed by", 110, 26, Tone::White, kNone},
    {"poweredBy_001.png", "Powered by", 100, 26, Tone::White, kNone},
};

void paintWord(cairo_t* cr, Rect r, const WordRow& w) {
    LetteringStyle s = toneStyle(w.tone);
    // The outline grows with the frame but not below 1.5: a height of 62 gives 4.34, while 16
    // would give 1.12 and is raised to 1.5.
    s.outlineWidth = std::max(1.5, r.h * 0.07);
    double textW = r.w, textX = r.cx();
    if (w.pointer != kNone) {
        // Hints point at their button: the arrow sits on the side (or below) it names.
        double g = r.h * 0.55;
        Rect arrow;
        // The commas keep the three assignments in one statement, as the branches have no braces.
        // Moving the centre by half of what the width loses keeps the text in the middle of the
        // remaining space: at 100 by 28 the arrow takes 15.4, the text keeps 84.6 and its centre
        // moves 7.7 to the left.
        if (w.pointer == Glyph::ArrowRight)
            arrow = Rect{r.right() - g, r.cy() - g / 2, g, g}, textW -= g, textX -= g / 2;
        else if (w.pointer == Glyph::ArrowLeft)
            arrow = Rect{r.x, r.cy() - g / 2, g, g}, textW -= g, textX += g / 2;
        else
            arrow = Rect{r.cx() - g / 2, r.y, g, g};
        GlyphStyle gs;
        gs.fill = palette::kYellow;
        drawGlyph(cr, w.pointer, arrow, gs);
        // Here the text goes into the strip below the arrow. At a height of 40 the arrow takes 22,
        // so the text is placed at y = 31 with size 14.4. The return keeps the word from being
        // drawn a second time.
        if (w.pointer == Glyph::ArrowUp) {
            drawLettering(cr, w.text, r.cx(), r.y + g + (r.h - g) / 2, (r.h - g) * 0.8, r.w, s);
            return;
        }
    }
    drawLettering(cr, w.text, textX, r.cy(), r.h * 0.62, textW, s);
}

struct CaptionRow {
    const char* name;
    const char* text;
    double w, h;
    Hue hue;
    Glyph glyph;  // Glyph::Count for a word alone
};

const CaptionRow kCaptions[] = {
    {"NextBtn_001.png", "Next", 92, 40, Hue::Green, Glyph::ArrowRight},
    {"startBtn_001.png", "Start", 100, 44, Hue::Green, Glyph::Play},
    {"gplusSignIn_001.png", "Sign in", 110, 32, Hue::Green, Glyph::Gamepad},
    {"gplusSignOut_001.png", "Sign out", 110, 32, Hue::Grey, Glyph::Gamepad},
};

void paintCaption(cairo_t* cr, Rect r, const CaptionRow& c) {
    draw::roundedFace(cr, r, r.h * 0.3, hueFace(c.hue, 2));
    double g = r.h * 0.6;
    double textX = r.cx();
    // Leaves 7 units free at either end of the button.
    double room = r.w - 14;
    if (c.glyph != Glyph::Count) {
        // The right arrow follows the word; other glyphs stand before it.
        bool trailing = c.glyph == Glyph::ArrowRight;
        double gx = trailing ? r.right() - g - 8 : r.x + 8;
        drawGlyph(cr, c.glyph, Rect{gx, r.cy() - g / 2, g, g});
        // Text centre and room change together so that the word stays clear of the glyph. For
        // "Next" at 92 by 40, g is 24 and the glyph starts at 60; the centre moves from 46 to 32
        // and the room falls from 78 to 50, so the text spans 7 to 57.
        textX += trailing ? -g / 2 - 2 : g / 2 + 2;
        room -= g + 4;
    }
    LetteringStyle s;
    s.outlineWidth = 1.8;
    s.shadow = 1;
    drawLettering(cr, c.text, textX, r.cy(), r.h * 0.48, room, s);
}

// Long buttons of the search screen: a caption and an icon are laid on them.
struct LongRow {
    const char* name;
    double w, h;
    Hue hue;
};

constexpr LongRow kLongButtons[] = {
    {"ZV_longBtn02_001.png", 90, 30, Hue::Green},
    {"ZV_longBtn03_001.png", 150, 46, Hue::Cyan},
    {"ZV_longBtn04_001.png", 110, 40, Hue::Blue},
};

}  // namespace

void interfaceLettering(std::vector<FrameRecipe>& out) {
    for (const WordRow& w : kWords) {
        // The copy in row keeps the callback independent of the loop variable. The strings it
        // points to are literals and live as long as the program.
        out.push_back(makeFrame(w.name, w.w, w.h, [row = w](cairo_t* cr, Rect r) { paintWord(cr, r, row); }));
    }
    for (const CaptionRow& c : kCaptions) {
        out.push_back(
            makeFrame(c.name, c.w, c.h, [row = c](cairo_t* cr, Rect r) { paintCaption(cr, r, row); }));
    }
    for (const LongRow& l : kLongButtons) {
        out.push_back(makeFrame(l.name, l.w, l.h, [hue = l.hue](cairo_t* cr, Rect r) {
            draw::roundedFace(cr, r, r.h * 0.3, hueFace(hue, 2));
        }));
    }
    // The user search button stands alone, so it shows its purpose.
    out.push_back(makeFrame("ZV_longBtn05_001.png", 52, 30, [](cairo_t* cr, Rect r) {
        draw::roundedFace(cr, r, 9, hueFace(Hue::Violet, 2));
        drawGlyph(cr, Glyph::Person, Rect{r.x + 6, r.y + 5, 20, 20});
        // The two glyph boxes overlap by 2 units, from x = 24 to 26, and the later one lies on
        // top.
        drawGlyph(cr, Glyph::Search, Rect{r.x + 24, r.y + 5, 20, 20});
    }));
}

}  // namespace art::families
