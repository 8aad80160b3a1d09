// The editor's tool pictures: move and transform glyphs laid on the tool
// button faces, mode buttons, side buttons and the top bar's round buttons.

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// Glyphs without a face: the editor lays them on "ZV_button_0N" itself.
struct ToolRow {
    // Becomes the name of the frame, extension included.
    const char* name;
    Glyph glyph;
    double size;  // share of the frame the glyph fills
    // Handed to the glyph style as its fill; tools that share a glyph are told apart by this and
    // by size, as with the three RotateCw rows in white, cyan and yellow.
    Rgba fill;
};

// Width and height of every tool frame in points. A smaller glyph leaves the frame itself
// unchanged: at size 0.62 it is 14.88 across, with 4.56 free on each side.
constexpr double kToolSide = 24;
constexpr Rgba kToolWhite = palette::kWhite;

constexpr ToolRow kTools[] = {
    {"edit_leftBtn_001.png", Glyph::ArrowLeft, 1, kToolWhite},
    {"edit_rightBtn_001.png", Glyph::ArrowRight, 1, kToolWhite},
    {"edit_upBtn_001.png", Glyph::ArrowUp, 1, kToolWhite},
    {"edit_downBtn_001.png", Glyph::ArrowDown, 1, kToolWhite},
    // Half-cell steps: small arrows.
    {"edit_leftBtn2_001.png", Glyph::ArrowLeft, 0.62, palette::kCyan},
    {"edit_rightBtn2_001.png", Glyph::ArrowRight, 0.62, palette::kCyan},
    {"edit_upBtn2_001.png", Glyph::ArrowUp, 0.62, palette::kCyan},
    {"edit_downBtn2_001.png", Glyph::ArrowDown, 0.62, palette::kCyan},
    // Big steps: chevrons.
    {"edit_leftBtn3_001.png", Glyph::ChevronLeft, 0.9, palette::kYellow},
    {"edit_rightBtn3_001.png", Glyph::ChevronRight, 0.9, palette::kYellow},
    {"edit_upBtn3_001.png", Glyph::ChevronUp, 0.9, palette::kYellow},
    {"edit_downBtn3_001.png", Glyph::ChevronDown, 0.9, palette::kYellow},
    {"edit_cwBtn_001.png", Glyph::RotateCw, 1, kToolWhite},
    {"edit_ccwBtn_001.png", Glyph::RotateCcw, 1, kToolWhite},
    {"edit_rotate45rBtn_001.png", Glyph::RotateCw, 0.8, palette::kCyan},
    {"edit_rotate45lBtn_001.png", Glyph::RotateCcw, 0.8, palette::kCyan},
    {"edit_rotateSnapBtn_001.png", Glyph::RotateCw, 1, palette::kYellow},
    {"edit_freeRotateBtn_001.png", Glyph::Knob, 0.9, kToolWhite},
    {"edit_scaleBtn_001.png", Glyph::Scale, 0.95, kToolWhite},
    {"edit_flipXBtn_001.png", Glyph::FlipX, 1, kToolWhite},
    {"edit_flipYBtn_001.png", Glyph::FlipY, 1, kToolWhite},
    {"edit_delBtn_001.png", Glyph::Trash, 0.95, kToolWhite},
    {"edit_enableRotateBtn_001.png", Glyph::RotateCw, 0.95, palette::kGreen},
    {"edit_freeMoveBtn_001.png", Glyph::Move, 1, kToolWhite},
    {"edit_snapBtn_001.png", Glyph::Magnet, 0.95, kToolWhite},
    {"edit_swipeBtn_001.png", Glyph::Swipe, 1, kToolWhite},
    {"edit_addCBtn_001.png", Glyph::Plus, 0.85, palette::kGreen},
    {"edit_delCBtn_001.png", Glyph::Minus, 0.85, palette::kRed},
    {"ZV_plus2Btn_001.png", Glyph::Plus2, 1, kToolWhite},
    {"ZV_pauseBtn_clean_001.png", Glyph::Pause, 0.85, kToolWhite},
};

// Round buttons of the editor's top corners.
struct RoundRow {
    // Rows of this type also fill the side button table. The shape is not stored here but chosen
    // by the loop that reads the table, so moving a row from one table to the other changes its
    // body and glyph share.
    const char* name;
    // Used for both width and height.
    double side;
    Hue hue;
    Glyph glyph;
};

constexpr RoundRow kRound[] = {
    {"ZV_undoBtn_001.png", 36, Hue::Cyan, Glyph::Undo},
    {"ZV_redoBtn_001.png", 36, Hue::Cyan, Glyph::Redo},
    {"ZV_trashBtn_001.png", 36, Hue::Red, Glyph::Trash},
    {"ZV_playEditorBtn_001.png", 38, Hue::Green, Glyph::Play},
    {"ZV_pauseEditorBtn_001.png", 38, Hue::Green, Glyph::Pause},
    {"ZV_stopEditorBtn_001.png", 38, Hue::Red, Glyph::Stop},
    {"ZV_zoomInBtn_001.png", 36, Hue::Grey, Glyph::ZoomIn},
    {"ZV_zoomOutBtn_001.png", 36, Hue::Grey, Glyph::ZoomOut},
    {"ZV_optionsBtn02_001.png", 36, Hue::Grey, Glyph::Gear},
    {"ZV_pauseBtn_001.png", 36, Hue::Grey, Glyph::Pause},
    {"ZV_hsvBtn_001.png", 26, Hue::Grey, Glyph::Hsv},
    {"ZV_hsv2Btn_001.png", 26, Hue::Yellow, Glyph::Hsv},
    {"ZV_rotationControlBtn01_001.png", 30, Hue::Grey, Glyph::Knob},
    {"ZV_rotationControlBtn02_001.png", 30, Hue::Yellow, Glyph::Knob},
};

// Square side buttons of the edit mode (copy, paste, deselect...), 40 x 40.
constexpr RoundRow kSide[] = {
    {"ZV_copyBtn_001.png", 40, Hue::Blue, Glyph::Copy},
    {"ZV_pasteBtn_001.png", 40, Hue::Blue, Glyph::Paste},
    {"ZV_deSelBtn_001.png", 40, Hue::Blue, Glyph::SelectOff},
    {"ZV_duplicateObjectBtn_001.png", 40, Hue::Green, Glyph::Plus2},
    {"ZV_editObjBtn_001.png", 40, Hue::Orange, Glyph::ObjectEdit},
    {"ZV_groupIDBtn_001.png", 40, Hue::Violet, Glyph::GroupId},
};

// Mode buttons of the left bar: a glyph and a word, normal and selected.
struct ModeRow {
    const char* name;
    const char* word;
    Glyph glyph;
    // Picks the face colour and whether the word is greyed; the glyph is drawn alike in both
    // states.
    bool selected;
};

// Each mode takes two rows that differ only in name and flag, so a change of word or glyph has to
// be made in both to keep the button steady when it is selected.
constexpr ModeRow kModes[] = {
    {"edit_buildBtn_001.png", "Build", Glyph::Hammer, false},
    {"edit_buildSBtn_001.png", "Build", Glyph::Hammer, true},
    {"edit_editBtn_001.png", "Edit", Glyph::Pencil, false},
    {"edit_editSBtn_001.png", "Edit", Glyph::Pencil, true},
    {"edit_deleteBtn_001.png", "Delete", Glyph::Trash, false},
    {"edit_deleteSBtn_001.png", "Delete", Glyph::Trash, true},
};

constexpr double kModeW = 74;
constexpr double kModeH = 28;

}  // namespace

// Appends the four tables one after another to whatever out already holds.
void editorTools(std::vector<FrameRecipe>& out) {
    for (const ToolRow& t : kTools) {
        // The lambda copies its row, so the painter does not depend on the loop variable when it
        // is called later.
        out.push_back(makeFrame(t.name, kToolSide, kToolSide, [row = t](cairo_t* cr, Rect r) {
            // Glyph side in points, taken from the width alone; that is enough because tool frames
            // are square.
            double s = r.w * row.size;
            GlyphStyle g;
            g.fill = row.fill;
            g.outline = 0.16;
            drawGlyph(cr, row.glyph, Rect{r.cx() - s / 2, r.cy() - s / 2, s, s}, g);
        }));
    }
    // A 36 point disc carries a glyph of 21.6. No accent is set, so grey buttons here do not get
    // the grey accent that interfaceButtons gives its own.
    for (const RoundRow& b : kRound)
        out.push_back(buttonFrame(b.name, b.side, b.side, ButtonLook{Body::Disc, b.hue, b.glyph, 0.6}));
    // On a side of 40 the glyph is 25.6 across and paintButton rounds the corners by 9.6.
    for (const RoundRow& b : kSide)
        out.push_back(buttonFrame(b.name, b.side, b.side, ButtonLook{Body::Rounded, b.hue, b.glyph, 0.64}));
    for (const ModeRow& m : kModes) {
        out.push_back(makeFrame(m.name, kModeW, kModeH, [row = m](cairo_t* cr, Rect r) {
            draw::roundedFace(cr, r, 8, hueFace(row.selected ? Hue::Cyan : Hue::Dark, 2));
            // The glyph's square comes from the height: in a 74 by 28 frame it is 20 across,
            // starts 5 from the left edge and has 4 above and below.
            drawGlyph(cr, row.glyph, Rect{r.x + 5, r.y + 4, r.h - 8, r.h - 8});
            LetteringStyle s;
            s.face = Face::Display;
            s.outlineWidth = 1.6;
            s.shadow = 1;
            // One flat colour for top and bottom dims the word on the dark face; a selected word
            // keeps the default colours of LetteringStyle.
            if (!row.selected) s.top = s.bottom = hex(0xb8c4dc);
            // The word gets the space right of a square as wide as the frame is high. For 74 by 28
            // starting at x 0, that is 28 to 70 with its middle at 49, a size of 14 and a width
            // limit of 38.
            drawLettering(cr, row.word, r.x + r.h + (r.w - r.h - 4) / 2, r.cy() + 1, r.h * 0.5, r.w - r.h - 8,
                          s);
        }));
    }
}

}  // namespace art::families
