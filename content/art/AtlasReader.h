#pragma once
// Reads back a frame list written by the atlas writer, for the checks and
// the contact sheets.

#include <cairo.h>

#include <map>
#include <optional>
#include <string>

namespace art {

struct FrameEntry {
    int x = 0, y = 0, w = 0, h = 0;  // trimmed rectangle in the texture
    double offsetX = 0, offsetY = 0;
    double sourceW = 0, sourceH = 0;  // untrimmed size in pixels
    bool rotated = false;
};

struct FrameList {
    std::map<std::string, FrameEntry> frames;
    std::string textureFileName;
    int width = 0, height = 0;
};

// Returns nothing, with the reason in `error`, when the file is missing or malformed.
std::optional<FrameList> readFrameList(const std::string& path, std::string* error);

// Reads a frame list and the texture it names, for review pictures; reports
// a failure on stderr and returns nothing. The caller owns the surface.
std::optional<FrameList> readSheet(const std::string& plistPath, cairo_surface_t** texture);

}  // namespace art
