/*
 * Turns a ButtonLook into a picture: the hue picks a colour pair, the body picks the shape of the
 * face, and the glyph is drawn last, on top. buttonFrame wraps this painting in a recipe that
 * keeps its own copy of the look.
 */
#include "ButtonBase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace art::families {

namespace {

struct HuePair {
    Rgba light, deep;
};

// Indexed by the value of Hue, so the pairs must stay in the order of that enum, with Dark last.
constexpr std::array<HuePair, 10> kHues{{
    {palette::kGreen, palette::kGreenDeep},
    {palette::kCyan, palette::kCyanDeep},
    {palette::kPink, palette::kPinkDeep},
    {palette::kGrey, palette::kGreyDeep},
    {palette::kRed, palette::kRedDeep},
    {palette::kViolet, palette::kVioletDeep},
    {palette::kOrange, palette::kOrangeDeep},
    {palette::kYellow, palette::kYellowDeep},
    {palette::kBlue, palette::kBlueDeep},
    {hex(0x3a4466), hex(0x161c36)},
}};

}  // namespace

Rgba hueLight(Hue h) {
    return kHues[static_cast<int>(h)].light;
}
Rgba hueDeep(Hue h) {
    return kHues[static_cast<int>(h)].deep;
}
draw::Face hueFace(Hue h, double rimWidth) {
    return draw::buttonFace(hueLight(h), hueDeep(h), rimWidth);
}

void paintButton(cairo_t* cr, Rect r, const ButtonLook& look) {
    double side = std::min(r.w, r.h);
    // Rim grows with the button within limits: 24 points give 1.44, raised to 1.5; 40 give 2.4; 62
    // give 3.72, cut to 3.
    double rim = std::clamp(side * 0.06, 1.5, 3.0);
    Rect body{r.cx() - r.w / 2, r.cy() - r.h / 2, r.w, r.h};
    if (look.body == Body::Disc) {
        draw::discFace(cr, r.centre(), side / 2, hueFace(look.hue, rim));
    } else if (look.body == Body::Rounded) {
        draw::roundedFace(cr, body, side * 0.24, hueFace(look.hue, rim));
    }
    // A bare glyph takes the whole shorter side, so glyphSize has no effect there.
    double g = look.body == Body::Bare ? side : side * look.glyphSize;
    GlyphStyle style;
    style.accent = look.accent;
    style.outline = look.body == Body::Bare ? 0.16 : 0.14;
    drawGlyph(cr, look.glyph, Rect{r.cx() - g / 2, r.cy() - g / 2, g, g}, style);
}

FrameRecipe buttonFrame(std::string name, double w, double h, ButtonLook look) {
    return makeFrame(std::move(name), w, h, [look](cairo_t* cr, Rect r) { paintButton(cr, r, look); });
}

}  // namespace art::families
