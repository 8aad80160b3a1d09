#pragma once
// Button bodies shared by the interface families: a face of one of the
// button colours, in a shape, with a glyph on it.

#include <string>

#include "../Draw.h"
#include "../Frame.h"
#include "../Glyphs.h"

namespace art::families {

enum class Hue { Green, Cyan, Pink, Grey, Red, Violet, Orange, Yellow, Blue, Dark };
enum class Body { Disc, Rounded, Bare };

Rgba hueLight(Hue h);
Rgba hueDeep(Hue h);
draw::Face hueFace(Hue h, double rimWidth = 2);

struct ButtonLook {
    Body body = Body::Disc;
    Hue hue = Hue::Green;
    Glyph glyph = Glyph::Play;
    double glyphSize = 0.62;  // share of the shorter side the glyph fills
    std::optional<Rgba> accent = {};
};

void paintButton(cairo_t* cr, Rect r, const ButtonLook& look);
FrameRecipe buttonFrame(std::string name, double w, double h, ButtonLook look);

}  // namespace art::families
