#pragma once
// A frame recipe: the name a sprite is looked up by, its size in points and
// the code that paints it. Families produce recipes; sheets pack them.

#include <cairo.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Geometry.h"

namespace art {

struct FrameRecipe {
    std::string name;  // e.g. "ZV_closeBtn_001.png"
    double width = 0;  // untrimmed size in points
    double height = 0;
    // Paints into a context whose user space is points, origin at the top left.
    std::function<void(cairo_t*, Rect)> paint;
    // Keep the full rectangle: nine-slices and bars are sliced by their untrimmed size.
    bool trim = true;
    // Extrude edge pixels into the padding so that tiles laid edge to edge show no seam.
    bool tile = false;
};

using Family = void (*)(std::vector<FrameRecipe>&);

inline FrameRecipe makeFrame(std::string name, double width, double height,
                             std::function<void(cairo_t*, Rect)> paint, bool trim = true) {
    FrameRecipe f;
    f.name = std::move(name);
    f.width = width;
    f.height = height;
    f.paint = std::move(paint);
    f.trim = trim;
    return f;
}

// A picture that ships as a file of its own (NAME.png, NAME-hd.png), for
// textures the game loads by file name, repeats, or stretches across the screen.
struct TextureRecipe {
    FrameRecipe frame;
    bool repeats = false;  // must be a power of two on both sides at every scale
    bool hdToo = true;     // backgrounds ship at scale 1 only
};

using TextureFamily = void (*)(std::vector<TextureRecipe>&);

}  // namespace art
