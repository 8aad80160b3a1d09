#pragma once
// Bitmap fonts: glyphs of an openly licensed face rendered in the house style
// onto one page, with a text description in the common bitmap-font format.

#include <string>
#include <vector>

#include "Geometry.h"

namespace art {

struct FontLook {
    Rgba top;  // fill gradient over the capital height
    Rgba bottom;
    Rgba outline;
    double outlineWidth;  // points
    Rgba shadow;
    double shadowDrop;  // points below the letters
};

struct FontSpec {
    const char* name;       // "bigFont" -> bigFont.fnt/.png and -hd
    const char* faceFile;   // font file name, searched in the font folders
    const char* fallback;   // always-installed face used when the first is missing
    double lineHeight;      // points
    double maxMeanAdvance;  // points; 0 for no limit
    FontLook look;
    bool bullet;  // also U+2022
};

const std::vector<FontSpec>& allFonts();
const FontSpec* findFont(const std::string& name);

// Writes `<dir>/<name>.fnt/.png` at scale 1 or `-hd` at scale 2.
bool bakeFont(const std::string& dir, const FontSpec& spec, double scale);

}  // namespace art
