// Panels, nine-slice faces, bars and frames: the surfaces that screens are
// laid out on. Nine-slices keep their full rectangle (no trimming).

#include <cmath>

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// Appends recipes for panels, boxes, bars, tabs and list frames to the caller's list.
// interfacePanels is the entry point and passes name, size and paint callback through frame, which
// leaves trimming off unless asked. Surfaces that recur share a painter, such as paintPanel,
// paintBox or paintTableEdge, while single pieces are drawn in their own callbacks. Most pictures
// are built up in layers, so the order of the fills matters. Frames meant to repeat get their tile
// flag set on the finished recipe.
struct PanelLook {
    Rgba top, bottom, rim;
    // Radius of the outer ink edge. paintPanel takes 2 and then 5 off it for the inner layers, so
    // it should be larger than 5.
    double radius;
};

// A popup panel: ink edge, light rim, gradient body with a soft inner sheen.
void paintPanel(cairo_t* cr, Rect r, const PanelLook& p) {
    // Three filled layers lie on top of one another, and what the next one leaves uncovered
    // becomes the border: 2 units of ink, then 3 of rim.
    draw::roundedRect(cr, r, p.radius);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    Rect rim = r.inset(2);
    // The radius shrinks by the same amount as the rectangle, which keeps the corners concentric
    // and the border even around them.
    draw::roundedRect(cr, rim, p.radius - 2);
    draw::setVerticalGradient(cr, rim.y, rim.bottom(), lighter(p.rim, 0.3), p.rim);
    cairo_fill(cr);
    Rect body = rim.inset(3);
    draw::roundedRect(cr, body, p.radius - 5);
    draw::setVerticalGradient(cr, body.y, body.bottom(), p.top, p.bottom);
    cairo_fill(cr);
    // Inner shadow under the rim gives the body depth.
    draw::roundedRect(cr, body, p.radius - 5);
    // The line is centred on the body's edge, so 1 unit darkens the rim and 1 the body.
    cairo_set_line_width(cr, 2);
    draw::setColour(cr, hex(0x000000, 0.25));
    cairo_stroke(cr);
}

// A translucent or white rounded box meant to be tinted.
void paintBox(cairo_t* cr, Rect r, double radius, Rgba top, Rgba bottom) {
    draw::roundedRect(cr, r, radius);
    draw::setVerticalGradient(cr, r.y, r.bottom(), top, bottom);
    cairo_fill(cr);
}

// Trimming is off by default because a nine-slice is cut at fixed distances from its edges, so its
// rectangle must stay whole. Free-standing pictures such as thumbs and dots pass true.
FrameRecipe frame(const char* name, double w, double h, std::function<void(cairo_t*, Rect)> paint,
                  bool trim = false) {
    return makeFrame(name, w, h, std::move(paint), trim);
}

constexpr PanelLook kBluePanel{palette::kPanelTop, palette::kPanelBottom, palette::kPanelRim, 16};
constexpr PanelLook kWarmPanel{palette::kPanelWarmTop, palette::kPanelWarmBottom, palette::kPanelWarmRim, 18};
constexpr PanelLook kVioletPanel{hex(0x7b4fe0), hex(0x40208f), hex(0xd2b8ff), 16};

struct NineSlice {
    const char* name;
    Hue hue;
};

// The button faces: index 1 to 6 of the caption buttons.
constexpr NineSlice kButtonFaces[] = {
    {"ZV_button_01.png", Hue::Green}, {"ZV_button_02.png", Hue::Cyan}, {"ZV_button_03.png", Hue::Pink},
    {"ZV_button_04.png", Hue::Grey},  {"ZV_button_05.png", Hue::Red},  {"ZV_button_06.png", Hue::Violet},
};

constexpr double kButtonSide = 40;
constexpr double kPanelSide = 80;
constexpr double kAlertSide = 94;
// Equal to kButtonSide, but it sizes the small tintable boxes, so either can change without the
// other.
constexpr double kSmallSide = 40;

// A slider groove: a framed rail with a clear window the fill shows through.
void paintGroove(cairo_t* cr, Rect r, Rgba frameTop, Rgba frameBottom) {
    // Under the even-odd rule, two nested outlines in one path fill just the area between them,
    // which leaves the window clear. The rule stays set for the second fill below, which needs it
    // too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // At 210 by 16 the window is 206 by 8, so the rail is 4 units thick along the top and bottom.
    Rect window{r.x + 2, r.y + 4, r.w - 4, r.h - 8};
    draw::roundedRect(cr, r, r.h / 2);
    draw::roundedRect(cr, window, window.h / 2);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    Rect ring = r.inset(1.2);
    draw::roundedRect(cr, ring, ring.h / 2);
    // A negative inset grows the window, and its radius grows by the same 1.2. Along the top and
    // bottom the 4 units of rail thus become 1.2 of ink, 1.6 of colour and 1.2 of ink.
    draw::roundedRect(cr, window.inset(-1.2), window.h / 2 + 1.2);
    draw::setVerticalGradient(cr, ring.y, ring.bottom(), frameTop, frameBottom);
    cairo_fill(cr);
}

void paintStripes(cairo_t* cr, Rect r, Rgba top, Rgba bottom, Rgba stripe) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    draw::setVerticalGradient(cr, r.y, r.bottom(), top, bottom);
    cairo_fill(cr);
    // Diagonal bands with a period that divides the width, so the bar repeats cleanly.
    double period = r.w / 2;
    // At 32 by 8 the period is 16, and bands 0 and 1 fill the bar. Bands -1 and 2 lie beyond its
    // sides at that size; they come into view once the height is more than half a period.
    for (int i = -1; i <= 2; ++i) {
        double x = r.x + i * period;
        cairo_move_to(cr, x, r.bottom());
        cairo_line_to(cr, x + period * 0.5, r.bottom());
        // The top edge is shifted by the bar's height, which gives a slant of 45 degrees at
        // whatever size.
        cairo_line_to(cr, x + period * 0.5 + r.h, r.y);
        cairo_line_to(cr, x + r.h, r.y);
        cairo_close_path(cr);
    }
    // The bands are gathered in one path and filled together, over the gradient and under the
    // gloss.
    draw::setColour(cr, stripe);
    cairo_fill(cr);
    // A translucent white strip over the top 35% serves as the gloss.
    cairo_rectangle(cr, r.x, r.y, r.w, r.h * 0.35);
    draw::setColour(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
}

// The corner ornament of list screens, anchored at its lower left corner.
void paintSideArt(cairo_t* cr, Rect r) {
    Point corner{r.x, r.bottom()};
    // Goes from the largest radius to the smallest, so that the smaller quarter discs stay visible
    // on top. At a width of 96 the radii are 93.12, 75.84, 58.56 and 41.28.
    for (int i = 4; i >= 1; --i) {
        double rad = r.w * (0.25 + i * 0.18);
        cairo_move_to(cr, corner.x, corner.y);
        // With y pointing down, -M_PI / 2 is straight up and 0 is to the right, so the arc sweeps
        // the quarter that lies inside the rectangle. Starting at the corner and closing the path
        // makes it a wedge.
        cairo_arc(cr, corner.x, corner.y, rad, -M_PI / 2, 0);
        cairo_close_path(cr);
        // The step (4 - i) / 4.0 runs from 0 to 0.75 and the opacity from 0.55 to 0.85, so the
        // inner discs are denser. The divisor has to be a double, or the integer division would
        // give 0 each time.
        draw::setColour(cr, mix(hex(0x1a3f9e), hex(0x4fb6ff), (4 - i) / 4.0).withAlpha(0.55 + 0.1 * (4 - i)));
        cairo_fill_preserve(cr);
        draw::setColour(cr, hex(0x0b1030, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Three blocks stacked against the corner.
    const double blocks[][3] = {{0.04, 0.72, 0.22}, {0.27, 0.8, 0.15}, {0.04, 0.52, 0.17}};
    for (const auto& b : blocks) {
        // The three numbers are left, top and side as fractions of the rectangle. At 96 by 96 the
        // first block stands at 3.84, 69.12 with a side of 21.12.
        Rect q{r.x + r.w * b[0], r.y + r.h * b[1], r.w * b[2], r.h * b[2]};
        draw::roundedFace(cr, q, 2.5, draw::Face{hex(0xffffff), hex(0x9fd2ff), palette::kInk, 1.5, 0.3, 0.2});
    }
}

// Keeps edge width, ink and shading the same across the list frames and tab backgrounds; callers
// choose radius and colours.
void paintTableEdge(cairo_t* cr, Rect r, double radius, Rgba top, Rgba bottom) {
    draw::roundedFace(cr, r, radius, draw::Face{top, bottom, palette::kInk, 2, 0.35, 0.3});
}

void paintTab(cairo_t* cr, Rect r, const char* word, bool on) {
    Rect body{r.x, r.y, r.w, r.h + 6};  // the bottom edge runs into the list below
    // The clip cuts off the 6 extra units, and with them the lower outline and most of the bottom
    // curve, so the tab looks open below. It must be undone before the lettering, which would
    // otherwise be clipped as well.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    draw::roundedFace(cr, body, 9,
                      on ? draw::Face{hex(0xffcf5a), hex(0xd67a12), palette::kInk, 2, 0.45, 0.15}
                         : draw::Face{hex(0x8a5a32), hex(0x5a3419), palette::kInk, 2, 0.2, 0.2});
    cairo_restore(cr);
    LetteringStyle text;
    text.face = Face::Display;
    text.outlineWidth = 1.6;
    text.shadow = 1;
    // Giving both ends of the gradient one colour makes the word flat and dull. A chosen tab keeps
    // the style's own colours.
    if (!on) text.top = text.bottom = hex(0xc8b8a8);
    // The word stands in the upper part: the list's frame hides the lower
    // part of the tabs that are not chosen.
    drawLettering(cr, word, r.cx(), r.y + 14, 15, r.w - 12, text);
}

}  // namespace

// Adds to the end of the list and leaves earlier entries alone. The callbacks capture by value or
// use constants at namespace scope, so none of them depends on locals of this function.
void interfacePanels(std::vector<FrameRecipe>& out) {
    for (const NineSlice& b : kButtonFaces) {
        Hue hue = b.hue;
        out.push_back(frame(b.name, kButtonSide, kButtonSide,
                            [hue](cairo_t* cr, Rect r) { draw::roundedFace(cr, r, 10, hueFace(hue, 2)); }));
    }
    out.push_back(frame("ZV_square01.png", kPanelSide, kPanelSide,
                        [](cairo_t* cr, Rect r) { paintPanel(cr, r, kBluePanel); }));
    out.push_back(frame("ZV_square02.png", kPanelSide, kPanelSide,
                        [](cairo_t* cr, Rect r) { paintPanel(cr, r, kVioletPanel); }));
    out.push_back(frame("square01_001.png", kAlertSide, kAlertSide,
                        [](cairo_t* cr, Rect r) { paintPanel(cr, r, kWarmPanel); }));
    // Boxes that callers tint: dark ones for inset areas, white ones for any colour.
    out.push_back(frame("square02_001.png", kPanelSide, kPanelSide, [](cairo_t* cr, Rect r) {
        // The alpha values make the box itself translucent, a little denser at the top than at the
        // bottom.
        paintBox(cr, r, 14, hex(0x000000, 0.55), hex(0x000000, 0.45));
    }));
    // Same colours as the large box, but on half the side and with a radius of 8 in place of 14,
    // so that the corners suit small areas.
    out.push_back(frame("square02_small.png", kSmallSide, kSmallSide, [](cairo_t* cr, Rect r) {
        paintBox(cr, r, 8, hex(0x000000, 0.55), hex(0x000000, 0.45));
    }));
    out.push_back(frame("square02b_001.png", kPanelSide, kPanelSide,
                        [](cairo_t* cr, Rect r) { paintBox(cr, r, 14, hex(0xffffff), hex(0xe4e4e4)); }));
    out.push_back(frame("square02b_small.png", kSmallSide, kSmallSide,
                        [](cairo_t* cr, Rect r) { paintBox(cr, r, 8, hex(0xffffff), hex(0xe4e4e4)); }));
    out.push_back(frame("square04_001.png", kPanelSide, kPanelSide,
                        [](cairo_t* cr, Rect r) { paintBox(cr, r, 22, hex(0xffffff), hex(0xffffff)); }));
    out.push_back(frame("whiteSquare60_001.png", 30, 30, [](cairo_t* cr, Rect r) {
        draw::roundedRect(cr, r, 5);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        // The white area is inset by 2 and has a smaller radius, which leaves the ink below
        // showing as a border.
        draw::roundedRect(cr, r.inset(2), 3.5);
        draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff), hex(0xdcdcdc));
        cairo_fill(cr);
    }));
    out.push_back(frame("ZV_colorBtn_001.png", 30, 30, [](cairo_t* cr, Rect r) {
        draw::discFace(cr, r.centre(), r.w / 2,
                       draw::Face{hex(0xffffff), hex(0xcfcfcf), palette::kInk, 2, 0.35, 0.15});
    }));
    out.push_back(frame("playerSquare_001.png", 30, 30, [](cairo_t* cr, Rect r) {
        draw::roundedFace(cr, r, 3, draw::Face{hex(0xffffff), hex(0xd0d0d0), palette::kInk, 2.5, 0.3, 0.2});
    }));

    // Bars. The progress bar is white so that both its container and its fill take a tint.
    out.push_back(frame("ZV_progressBar_001.png", 340, 20,
                        [](cairo_t* cr, Rect r) { paintBox(cr, r, 10, hex(0xffffff), hex(0xe0e0e0)); }));
    out.push_back(frame("slidergroove.png", 210, 16,
                        [](cairo_t* cr, Rect r) { paintGroove(cr, r, hex(0xf4f8ff), hex(0x9fb4d8)); }));
    out.push_back(frame("slidergroove2.png", 210, 16,
                        [](cairo_t* cr, Rect r) { paintGroove(cr, r, hex(0x5a6690), hex(0x2a3058)); }));
    out.push_back(frame("slidergroove_02.png", 210, 16,
                        [](cairo_t* cr, Rect r) { paintGroove(cr, r, hex(0xffe9a8), hex(0xd69a2a)); }));
    // Held in a local because frame has no parameter for tiling. The flag must be set before
    // push_back, which copies the recipe into the list.
    FrameRecipe bar = frame("sliderBar.png", 32, 8, [](cairo_t* cr, Rect r) {
        paintStripes(cr, r, hex(0x7dff6a), hex(0x1fb43a), hex(0xffffff, 0.22));
    });
    bar.tile = true;
    out.push_back(bar);
    FrameRecipe bar2 = frame("sliderBar2.png", 32, 8, [](cairo_t* cr, Rect r) {
        paintStripes(cr, r, hex(0xffffff), hex(0xc8c8c8), hex(0xffffff, 0.35));
    });
    bar2.tile = true;
    out.push_back(bar2);
    // Returns a paint callback for a given centre colour, so the normal and the selected thumb
    // differ in that colour alone. The colour is captured by value since the callback outlives the
    // call that made it.
    auto thumb = [](Rgba centre) {
        return [centre](cairo_t* cr, Rect r) {
            draw::discFace(cr, r.centre(), r.w / 2,
                           draw::Face{hex(0xffffff), hex(0xb8c4dc), palette::kInk, 2, 0.5, 0.2});
            // The coloured centre is a second disc over the first: at a width of 28 its radius is
            // 6.16 against 14.
            draw::discFace(cr, r.centre(), r.w * 0.22,
                           draw::Face{lighter(centre, 0.3), centre, palette::kInk, 1.2, 0.4, 0});
        };
    };
    out.push_back(frame("sliderthumb.png", 28, 28, thumb(palette::kCyanDeep), true));
    out.push_back(frame("sliderthumbsel.png", 28, 28, thumb(palette::kYellowDeep), true));
    auto moveThumb = [](Hue hue) {
        return [hue](cairo_t* cr, Rect r) {
            // A radius of half the height rounds the ends fully, which gives a pill.
            draw::roundedFace(cr, r, r.h / 2, hueFace(hue, 2));
            drawGlyph(cr, Glyph::ArrowLeft, Rect{r.x + 3, r.y + 4, r.h - 8, r.h - 8});
            // Mirrors the left arrow. At 40 by 24 the glyphs are 16 wide and cover 3 to 19 and 21
            // to 37, with 3 units free at either end.
            drawGlyph(cr, Glyph::ArrowRight, Rect{r.right() - r.h + 5, r.y + 4, r.h - 8, r.h - 8});
        };
    };
    out.push_back(frame("ZV_moveBtn.png", 40, 24, moveThumb(Hue::Orange), true));
    out.push_back(frame("ZV_moveSBtn.png", 40, 24, moveThumb(Hue::Yellow), true));

    // Spinners and timers.
    out.push_back(frame(
        "loadingCircle.png", 64, 64,
        [](cairo_t* cr, Rect r) {
            constexpr int kDots = 12;
            for (int i = 0; i < kDots; ++i) {
                // Starts at the top and goes clockwise, as y points down, in steps of 30 degrees.
                double a = -M_PI / 2 + i * 2 * M_PI / kDots;
                // Runs from 1/12 to 1 and never reaches 0, so even the faintest dot has an opacity
                // of 0.3125. Size, colour and opacity all follow it, which makes a tail that grows
                // towards the last dot: at a width of 64 the radius goes from about 2.5 to 5.44.
                double t = double(i + 1) / kDots;
                Point c{r.cx() + std::cos(a) * r.w * 0.38, r.cy() + std::sin(a) * r.w * 0.38};
                draw::circle(cr, c, r.w * (0.035 + 0.05 * t));
                draw::setColour(cr, mix(hex(0x3fa9ff), hex(0xffffff), t).withAlpha(0.25 + 0.75 * t));
                cairo_fill(cr);
            }
        },
        true));
    out.push_back(frame(
        "smallDot.png", 8, 8,
        [](cairo_t* cr, Rect r) {
            draw::circle(cr, r.centre(), r.w / 2);
            draw::setRadialGradient(cr, r.centre(), r.w / 2, hex(0xffffff), hex(0xe6e6e6));
            cairo_fill(cr);
        },
        true));
    // The red dot that carries an unread count on a button.
    out.push_back(frame(
        "ZV_counterDot_001.png", 44, 44,
        [](cairo_t* cr, Rect r) {
            // The radius stays 2 short of the frame to make room for the outline: 20 plus half of
            // the 3 unit stroke reaches 21.5 of the 22 available.
            draw::circle(cr, r.centre(), r.w / 2 - 2);
            draw::setRadialGradient(cr, r.centre(), r.w / 2, hex(0xff5a4a), hex(0xc8161b));
            cairo_fill_preserve(cr);
            draw::setColour(cr, palette::kInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        },
        true));
    out.push_back(frame(
        "timer_outerCircle.png", 56, 56,
        [](cairo_t* cr, Rect r) {
            // Two circles in one path leave a hole under the even-odd rule, so the middle of the
            // ring stays clear. Both the ink and the gold fill below rely on it.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            draw::circle(cr, r.centre(), r.w / 2);
            draw::circle(cr, r.centre(), r.w / 2 - 6);
            draw::setColour(cr, palette::kInk);
            cairo_fill(cr);
            // The gold ring lies between radii 26.5 and 23.5 inside an ink ring from 28 to 22,
            // which leaves 1.5 units of ink on either side.
            draw::circle(cr, r.centre(), r.w / 2 - 1.5);
            draw::circle(cr, r.centre(), r.w / 2 - 4.5);
            draw::setVerticalGradient(cr, r.y, r.bottom(), palette::kGoldLight, palette::kGoldDeep);
            cairo_fill(cr);
        },
        true));
    out.push_back(frame(
        "timer_innerCircle.png", 46, 46,
        [](cairo_t* cr, Rect r) {
            // The radius of 23 is 1 more than the hole in timer_outerCircle.png, so when both are
            // centred at the same scale no gap shows between them.
            draw::circle(cr, r.centre(), r.w / 2);
            draw::setColour(cr, hex(0xffffff));
            cairo_fill(cr);
        },
        true));

    // Screen furniture.
    out.push_back(frame("edit_barBG_001.png", 128, 90, [](cairo_t* cr, Rect r) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0x2a3466), hex(0x10142e));
        cairo_fill(cr);
        // The ink line and the bright line below it are laid over the gradient along the top edge,
        // so they have to follow the body fill.
        cairo_rectangle(cr, r.x, r.y, r.w, 3);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, r.x, r.y + 3, r.w, 1.5);
        draw::setColour(cr, hex(0x6f8cff, 0.9));
        cairo_fill(cr);
    }));
    out.push_back(frame(
        "ZV_topBar_001.png", 420, 30,
        [](cairo_t* cr, Rect r) {
            // The sides slope inwards by 26 each, so the bar is 420 wide at the top and 368 at the
            // bottom.
            cairo_move_to(cr, r.x, r.y);
            cairo_line_to(cr, r.right(), r.y);
            cairo_line_to(cr, r.right() - 26, r.bottom());
            cairo_line_to(cr, r.x + 26, r.bottom());
            cairo_close_path(cr);
            draw::setColour(cr, palette::kInk.withAlpha(0.85));
            cairo_fill(cr);
            // The inner shape starts at the same top edge and stops 3 units above the bottom, so
            // ink shows at the sides and below but not as a line along the top.
            cairo_move_to(cr, r.x + 8, r.y);
            cairo_line_to(cr, r.right() - 8, r.y);
            cairo_line_to(cr, r.right() - 29, r.bottom() - 3);
            cairo_line_to(cr, r.x + 29, r.bottom() - 3);
            cairo_close_path(cr);
            draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0x1a3f9e, 0.9), hex(0x3f7cff, 0.9));
            cairo_fill(cr);
        },
        true));
    out.push_back(frame("ZV_sideArt_001.png", 96, 96, paintSideArt, true));
    out.push_back(frame("pauseBG_001.png", 480, 400, [](cairo_t* cr, Rect r) {
        // The panel is 30 units taller than the frame and its corner radius is 24, so the whole
        // lower curve and edge fall below the frame. The pause background therefore has rounded
        // corners just at the top.
        paintPanel(cr, Rect{r.x + 10, r.y, r.w - 20, r.h + 30},
                   PanelLook{hex(0x2a3466), hex(0x10142e), hex(0x6f8cff), 24});
    }));
    out.push_back(frame("shopTabBG_001.png", 200, 60, [](cairo_t* cr, Rect r) {
        // Starts 12 units above the frame, which puts the upper outline and most of the top curve
        // out of view, so the piece looks open at the top.
        paintTableEdge(cr, Rect{r.x, r.y - 12, r.w, r.h + 12}, 14, hex(0xa060ff), hex(0x4a2cc0));
    }));

    // List frames: the table's top (with or without a title), bottom and sides.
    out.push_back(frame(
        "ZV_table_top_001.png", 396, 52,
        [](cairo_t* cr, Rect r) {
            // The band covers y = 8 to 44 of the 52 units. The title plate drawn after it uses the
            // full height, so it stands out 8 units above and below.
            paintTableEdge(cr, Rect{r.x, r.y + 8, r.w, r.h - 16}, 12, palette::kOrange, palette::kOrangeDeep);
            draw::roundedFace(cr, Rect{r.cx() - 110, r.y, 220, r.h}, 14,
                              draw::Face{palette::kGold, palette::kGoldDeep, palette::kInk, 2, 0.45, 0.2});
        },
        true));
    out.push_back(frame("ZV_table_top02_001.png", 396, 24, [](cairo_t* cr, Rect r) {
        paintTableEdge(cr, r, 10, palette::kOrange, palette::kOrangeDeep);
    }));
    out.push_back(frame("ZV_table_bottom_001.png", 396, 24, [](cairo_t* cr, Rect r) {
        paintTableEdge(cr, r, 10, palette::kOrange, palette::kOrangeDeep);
    }));
    out.push_back(frame("ZV_table_side_001.png", 14, 100, [](cairo_t* cr, Rect r) {
        // Ink shows just at the left and right. A line along the top or bottom would appear again
        // at every repeat of the tile.
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, r.x + 2, r.y, r.w - 4, r.h);
        // The gradient runs across the width, so its colours are the same in every row and the
        // tile repeats without a seam. It is built by hand because the helper used elsewhere here
        // runs vertically.
        cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.right(), 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.75, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.33, 0.05);
        cairo_set_source(cr, p);
        // The context took its own reference in cairo_set_source, so dropping ours here is right
        // and the pattern still lives for the fill.
        cairo_pattern_destroy(p);
        cairo_fill(cr);
    }));
    // Marks the recipe appended last, so it must directly follow the push_back of the side piece.
    // Another frame put in between would receive the flag instead.
    out.back().tile = true;
    out.push_back(frame("highscore_hr_top_001.png", 320, 34, [](cairo_t* cr, Rect r) {
        paintTableEdge(cr, r, 10, palette::kCyan, palette::kBlueDeep);
    }));
    out.push_back(frame("highscore_hr_side_001.png", 12, 100, [](cairo_t* cr, Rect r) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, r.x + 2, r.y, r.w - 4, r.h);
        draw::setColour(cr, palette::kBlue);
        cairo_fill(cr);
    }));
    out.back().tile = true;
    out.push_back(frame("blueBottomBar_001.png", 320, 24, [](cairo_t* cr, Rect r) {
        paintTableEdge(cr, r, 10, palette::kCyan, palette::kBlueDeep);
    }));
    out.push_back(frame("fullTabBG_001.png", 300, 30, [](cairo_t* cr, Rect r) {
        // The body is 10 units taller than the frame, exactly its corner radius, so the lower
        // curve falls outside and the sides run straight to the bottom edge.
        paintTableEdge(cr, Rect{r.x, r.y, r.w, r.h + 10}, 10, hex(0x5a3419), hex(0x3a200e));
    }));
    out.push_back(frame("ZV_commentTop_001.png", 340, 16,
                        [](cairo_t* cr, Rect r) { paintTableEdge(cr, r, 8, hex(0xffc27a), hex(0xa0521c)); }));
    out.push_back(frame("ZV_commentSide_001.png", 16, 100, [](cairo_t* cr, Rect r) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, r.x + 2, r.y, r.w - 4, r.h);
        draw::setColour(cr, hex(0xd9883a));
        cairo_fill(cr);
        // A light strip 2 units wide, 4 from the left, adds relief. It spans the full height so
        // that it joins up when the piece repeats.
        cairo_rectangle(cr, r.x + 4, r.y, 2, r.h);
        draw::setColour(cr, hex(0xffffff, 0.3));
        cairo_fill(cr);
    }));
    out.back().tile = true;

    struct TabRow {
        const char* on;
        const char* off;
        const char* word;
    };
    constexpr TabRow kTabs[] = {
        {"top_tab_on_001.png", "top_tab_off_001.png", "Top 100"},
        {"friends_tab_on_001.png", "friends_tab_off_001.png", "Friends"},
        {"global_tab_on_001.png", "global_tab_off_001.png", "Global"},
        {"creators_tab_on_001.png", "creators_tab_off_001.png", "Creators"},
    };
    for (const TabRow& t : kTabs) {
        // Copies the pointer for the callbacks to capture. kTabs is a local array that ends with
        // this function, so a reference to its row would dangle, whereas the literal it points to
        // stays valid.
        const char* word = t.word;
        out.push_back(frame(t.on, 94, 40, [word](cairo_t* cr, Rect r) { paintTab(cr, r, word, true); }));
        out.push_back(frame(t.off, 94, 40, [word](cairo_t* cr, Rect r) { paintTab(cr, r, word, false); }));
    }

    // Editor tabs of the build palette.
    out.push_back(frame("ZV_tabOn_001.png", 34, 18, [](cairo_t* cr, Rect r) {
        // The extra 6 units equal the corner radius, so the lower corners fall below the frame and
        // the tab meets what lies under it with straight sides.
        draw::roundedFace(cr, Rect{r.x, r.y, r.w, r.h + 6}, 6, hueFace(Hue::Cyan, 1.5));
    }));
    out.push_back(frame("ZV_tabOff_001.png", 34, 18, [](cairo_t* cr, Rect r) {
        draw::roundedFace(cr, Rect{r.x, r.y, r.w, r.h + 6}, 6, hueFace(Hue::Dark, 1.5));
    }));
}

}  // namespace art::families
