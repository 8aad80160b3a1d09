#pragma once
// The openly licensed type faces the art is set in, found by file name in the
// system's font folders, and text drawn with them in the house style.

#include <cairo.h>

#include <string>
#include <vector>

#include "Geometry.h"
#include "Palette.h"

namespace art {

// Faces by role; each names its file and a fallback that is always installed.
enum class Face { Display, DisplayBlack, Rounded, Body, BodyBlack, Humanist, Count };

struct FaceFile {
    Face face;
    const char* file;
    const char* fallback;
};

class Faces {
  public:
    // Folders searched, recursively, for font files.
    static void setSearchPath(std::vector<std::string> dirs);
    // Absolute path of a font file by its file name; empty when not found.
    static std::string find(const std::string& fileName);
    static std::string path(Face face);
    // A cairo face for the role, or null when neither file exists.
    static cairo_font_face_t* cairoFace(Face face);
    // A cairo face of a font file, or null; `family` receives the face's family name.
    static cairo_font_face_t* openFile(const std::string& path, std::string* family);
};

struct LetteringStyle {
    Face face = Face::DisplayBlack;
    Rgba top = palette::kWhite;
    Rgba bottom = hex(0xd8e6ff);
    Rgba outline = palette::kInk;
    double outlineWidth = 2.4;  // points
    double shadow = 1.5;        // drop of the outline copy below the letters, points
};

// Draws one line of text, centred on (cx, cy) and shrunk to fit `maxWidth`.
void drawLettering(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
                   const LetteringStyle& style);

}  // namespace art
