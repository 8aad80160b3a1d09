// The game's logo and the maker's marks, the controller hints and the
// achievement fallback picture.

#include <cmath>

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// The maker's mark: a quill stroke over the name.
void paintQuill(cairo_t* cr, Rect r) {
    // The path is built around the origin after moving to the centre of `r`, so the tilt turns the
    // quill about its own middle. The closing restore undoes both the move and the turn for
    // whatever paintMakerMark draws next.
    cairo_save(cr);
    cairo_translate(cr, r.cx(), r.cy());
    cairo_rotate(cr, -0.6);
    double s = std::min(r.w, r.h) / 2;
    cairo_move_to(cr, 0, s);
    cairo_curve_to(cr, -s * 0.55, s * 0.2, -s * 0.4, -s * 0.6, 0, -s);
    cairo_curve_to(cr, s * 0.4, -s * 0.6, s * 0.55, s * 0.2, 0, s);
    cairo_close_path(cr);
    draw::setColour(cr, palette::kInk);
    cairo_set_line_width(cr, s * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and keeps the path, so the fill then covers its inner half. Of the
    // 0.16 s line only the outer 0.08 s stays visible; filling first would leave the ink twice as
    // heavy.
    cairo_stroke_preserve(cr);
    draw::setVerticalGradient(cr, -s, s, hex(0xe0fbff), palette::kCyan);
    cairo_fill(cr);
    cairo_move_to(cr, 0, s * 1.1);
    cairo_line_to(cr, 0, -s * 0.7);
    cairo_set_line_width(cr, s * 0.08);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintMakerMark(cairo_t* cr, Rect r) {
    // The quill takes a square as tall as the frame and the name is centred in what is left. At
    // 220 by 60 the square is 60 wide, the lettering centre is at 60 + 160 / 2 = 140 and its width
    // argument is 156.
    paintQuill(cr, Rect{r.x, r.y, r.h, r.h});
    LetteringStyle s;
    s.face = Face::Rounded;
    s.top = hex(0xffffff);
    s.bottom = hex(0xc8e8ff);
    s.outlineWidth = std::max(1.5, r.h * 0.06);
    s.shadow = r.h * 0.04;
    drawLettering(cr, "Quillfen", r.x + r.h + (r.w - r.h) / 2, r.cy(), r.h * 0.5, r.w - r.h - 4, s);
}

// The engine's mark: a gear turning a wave, beside the engine's name.
void paintEngineMark(cairo_t* cr, Rect r) {
    // The gear is pushed to the right end of the square left of the name. At 100 by 30 it is 24
    // wide and runs from x 6 to 30, where the lettering's share begins.
    const double g = r.h * 0.8;
    Rect gear{r.x + r.h - g, r.y + (r.h - g) / 2, g, g};
    drawGlyph(cr, Glyph::Gear, gear, GlyphStyle{hex(0xd8f6ff), palette::kInk, 0.1, palette::kCyan});
    LetteringStyle s;
    s.face = Face::Rounded;
    s.top = hex(0xffffff);
    s.bottom = hex(0xffe2a8);
    s.outlineWidth = std::max(1.5, r.h * 0.06);
    s.shadow = r.h * 0.04;
    drawLettering(cr, "Zarvix Engine", r.x + r.h + (r.w - r.h) / 2, r.cy(), r.h * 0.5, r.w - r.h - 2, s);
}

// The game's logo: the name with a cube for its dot, on a glow.
void paintLogo(cairo_t* cr, Rect r) {
    draw::glow(cr, draw::roundedShape(r.h / 2), r.inset(r.h * 0.3), hex(0x4fb6ff), r.h * 0.3);
    LetteringStyle s;
    s.face = Face::DisplayBlack;
    s.top = hex(0xfff6b0);
    s.bottom = palette::kOrange;
    s.outlineWidth = r.h * 0.06;
    s.shadow = r.h * 0.05;
    // The name sits left of the middle to leave room for the cube. At 380 by 90 its centre is
    // 158.5 and its width argument 281, so it ends by x 299, while the unturned cube runs from 317
    // to 362.
    drawLettering(cr, "ZARVIX", r.cx() - r.h * 0.35, r.cy() + r.h * 0.06, r.h * 0.8, r.w - r.h * 1.1, s);
    double c = r.h * 0.5;
    Rect cube{r.right() - c - r.h * 0.2, r.cy() - c / 2 - r.h * 0.04, c, c};
    cairo_save(cr);
    cairo_translate(cr, cube.cx(), cube.cy());
    cairo_rotate(cr, 0.25);
    drawGlyph(cr, Glyph::Cube, Rect{-c / 2, -c / 2, c, c},
              GlyphStyle{palette::kWhite, palette::kInk, 0.12, palette::kGreen});
    cairo_restore(cr);
}

// `arrow` decides which form paintPad draws: 0 gives a disc with `letter` on it, anything else a
// cross, for which `letter` is not read.
struct PadRow {
    const char* name;
    const char* letter;  // a face button's letter, or empty
    Hue hue;
    int arrow;  // d-pad: 0 none, 1 left, 2 right, 3 down
};

constexpr PadRow kPad[] = {
    {"controllerBtn_A_001.png", "A", Hue::Green, 0},
    {"controllerBtn_B_001.png", "B", Hue::Red, 0},
    {"controllerBtn_X_001.png", "X", Hue::Blue, 0},
    {"controllerBtn_Y_001.png", "Y", Hue::Yellow, 0},
    {"controllerBtn_LThumb_001.png", "L", Hue::Dark, 0},
    {"controllerBtn_RThumb_001.png", "R", Hue::Dark, 0},
    {"controllerBtn_DPad_Left_001.png", "", Hue::Dark, 1},
    {"controllerBtn_DPad_Right_001.png", "", Hue::Dark, 2},
    {"controllerBtn_DPad_Down_001.png", "", Hue::Dark, 3},
};

void paintPad(cairo_t* cr, Rect r, const PadRow& p) {
    if (p.arrow == 0) {
        draw::discFace(cr, r.centre(), r.w / 2, hueFace(p.hue, 1.8));
        // Among the disc rows only the two thumb sticks are Dark, so the inner ring marks them as
        // sticks rather than letter buttons.
        if (p.hue == Hue::Dark) {
            cairo_set_line_width(cr, 1.2);
            draw::circle(cr, r.centre(), r.w * 0.32);
            draw::setColour(cr, hex(0xffffff, 0.5));
            cairo_stroke(cr);
        }
        LetteringStyle s;
        s.face = Face::Display;
        s.outlineWidth = 1.4;
        s.shadow = 0;
        drawLettering(cr, p.letter, r.cx(), r.cy() + 1, r.h * 0.5, r.w, s);
        return;
    }
    // A cross with the pressed arm lit.
    double a = r.w * 0.34;
    // Indexed by `arrow` - 1 in the order left, right, down. There is no entry for up, so a row
    // with another arrow number needs its arm added here first.
    Rect arms[] = {{r.x, r.cy() - a / 2, a + 1, a},
                   {r.right() - a - 1, r.cy() - a / 2, a + 1, a},
                   {r.cx() - a / 2, r.bottom() - a - 1, a, a + 1}};
    draw::roundedRect(cr, Rect{r.x, r.cy() - a / 2, r.w, a}, 3);
    draw::roundedRect(cr, Rect{r.cx() - a / 2, r.y, a, r.h}, 3);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    // The same two bars, 1.5 smaller on each side, leave an ink rim around the cross. The lit arm
    // is inset by the same 1.5 so that it does not cover that rim.
    draw::roundedRect(cr, Rect{r.x + 1.5, r.cy() - a / 2 + 1.5, r.w - 3, a - 3}, 2);
    draw::roundedRect(cr, Rect{r.cx() - a / 2 + 1.5, r.y + 1.5, a - 3, r.h - 3}, 2);
    draw::setColour(cr, hex(0x3a4466));
    cairo_fill(cr);
    Rect lit = arms[p.arrow - 1].inset(1.5);
    draw::roundedRect(cr, lit, 2);
    draw::setColour(cr, palette::kCyan);
    cairo_fill(cr);
}

}  // namespace

void launchArt(std::vector<FrameRecipe>& out) {
    out.push_back(makeFrame("ZV_logo_001.png", 380, 90, paintLogo));

    out.push_back(makeFrame("QuillfenLogoBig_001.png", 220, 60, paintMakerMark));
}

// interfaceTextures calls this as well and picks by name: "quillfenlogo_small.png" and
// "gk-icon.png" have no three-digit ending and so also become files, while the numbered names here
// stay frames only.
void interfaceMarks(std::vector<FrameRecipe>& out) {
    out.push_back(makeFrame("quillfenlogo_small.png", 100, 30, paintMakerMark));
    out.push_back(makeFrame("engineLogo_001.png", 100, 30, paintEngineMark));

    out.push_back(makeFrame("gk-icon.png", 40, 40, [](cairo_t* cr, Rect r) {
        paintButton(cr, r, ButtonLook{Body::Rounded, Hue::Blue, Glyph::Trophy, 0.66});
    }));

    for (const PadRow& p : kPad) {
        // The row is copied into the painter, which runs later than this loop.
        out.push_back(makeFrame(p.name, 26, 26, [row = p](cairo_t* cr, Rect r) { paintPad(cr, r, row); }));
    }
    out.push_back(makeFrame("controllerBtn_Start_001.png", 34, 18, [](cairo_t* cr, Rect r) {
        draw::roundedFace(cr, r, r.h / 2, hueFace(Hue::Dark, 1.8));
        drawGlyph(cr, Glyph::Menu, r.inset(4));
    }));
}

}  // namespace art::families
