// Trigger objects as the editor shows them: a dark tile 30 x 30 with the
// trigger's glyph, colour triggers with the channel they tint. Triggers are
// placed objects, so they live on the main object sheet.

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

struct TriggerRow {
    const char* name;
    Glyph glyph;       // Glyph::Count for a colour trigger
    const char* mark;  // a colour trigger's channel
    Rgba tint;
    double turn;  // quarter turns of the glyph
};

constexpr Glyph kColour = Glyph::Count;
constexpr double kTrigger = 30;

const TriggerRow kTriggers[] = {
    {"edit_eTintBGBtn_001.png", kColour, "BG", hex(0x3f7cff), 0},
    {"edit_eTintGBtn_001.png", kColour, "G", hex(0x2fbf5a), 0},
    {"edit_eTintG2Btn_001.png", kColour, "G2", hex(0x2fbf9a), 0},
    {"edit_eTintLBtn_001.png", kColour, "L", hex(0xf0f0f0), 0},
    {"edit_eTint3DLBtn_001.png", kColour, "3DL", hex(0xc0c8d8), 0},
    {"edit_eTintObjBtn_001.png", kColour, "Obj", hex(0xff5fc8), 0},
    // The editor writes the tinted channel's number on this one.
    {"edit_eTintCol01Btn_001.png", kColour, "", hex(0xffa928), 0},
    {"edit_eAlphaBtn_001.png", Glyph::Fade, "", palette::kWhite, 0},
    {"edit_ePulseBtn_001.png", Glyph::Pulse, "", palette::kYellow, 0},
    {"edit_eMoveComBtn_001.png", Glyph::Move, "", palette::kCyan, 0},
    {"edit_eSpawnBtn_001.png", Glyph::Spawn, "", palette::kWhite, 0},
    {"edit_eToggleBtn_001.png", Glyph::Toggle, "", palette::kWhite, 0},
    {"edit_eToggleBtn2_001.png", Glyph::Toggle, "", palette::kGrey, 0},
    {"edit_eGhostEBtn_001.png", Glyph::Ghost, "", palette::kWhite, 0},
    {"edit_eGhostDBtn_001.png", Glyph::Ghost, "", palette::kGreyDeep, 0},
    {"edit_eStartPosBtn_001.png", Glyph::Flag, "", palette::kWhite, 0},
    // Enter effects: where objects come from as they enter the screen.
    {"edit_eeNoneBtn_001.png", Glyph::Close, "", palette::kGrey, 0},
    {"edit_eeFABtn_001.png", Glyph::Fade, "", palette::kCyan, 0},
    {"edit_eeSUBtn_001.png", Glyph::ArrowUp, "", palette::kGreen, 0},
    {"edit_eeSDBtn_001.png", Glyph::ArrowDown, "", palette::kGreen, 0},
    {"edit_eeFTBtn_001.png", Glyph::ArrowDown, "", palette::kCyan, 0},
    {"edit_eeFBBtn_001.png", Glyph::ArrowUp, "", palette::kCyan, 0},
    {"edit_eeFLBtn_001.png", Glyph::ArrowRight, "", palette::kCyan, 0},
    {"edit_eeFRBtn_001.png", Glyph::ArrowLeft, "", palette::kCyan, 0},
    {"edit_eeFALBtn_001.png", Glyph::ChevronRight, "", palette::kOrange, 0},
    {"edit_eeFARBtn_001.png", Glyph::ChevronLeft, "", palette::kOrange, 0},
    {"edit_eeFRHBtn_001.png", Glyph::RotateCw, "", palette::kPink, 0},
    {"edit_eeFRHInvBtn_001.png", Glyph::RotateCcw, "", palette::kPink, 0},
};

void paintTrigger(cairo_t* cr, Rect r, const TriggerRow& t) {
    draw::roundedFace(cr, r, 6, draw::Face{hex(0x4a5478), hex(0x1a2040), palette::kInk, 2, 0.3, 0.2});
    if (t.glyph == kColour) {
        draw::discFace(cr, Point{r.cx(), r.cy() - 2}, r.w * 0.3,
                       draw::Face{lighter(t.tint, 0.3), t.tint, palette::kInk, 1.5, 0.45, 0.15});
        LetteringStyle s;
        s.face = Face::Display;
        s.outlineWidth = 1.4;
        s.shadow = 0;
        drawLettering(cr, t.mark, r.cx(), r.bottom() - 6, 9, r.w - 4, s);
        return;
    }
    GlyphStyle g;
    g.fill = t.tint;
    drawGlyph(cr, t.glyph, r.inset(6), g);
}

}  // namespace

void triggerIcons(std::vector<FrameRecipe>& out) {
    for (const TriggerRow& t : kTriggers) {
        out.push_back(makeFrame(
            t.name, kTrigger, kTrigger, [row = t](cairo_t* cr, Rect r) { paintTrigger(cr, r, row); }, false));
    }
}

}  // namespace art::families
