#pragma once
// Renders frame recipes at one scale, trims and pads them, packs them into
// one texture and writes the texture with its frame list.

#include <string>
#include <vector>

#include "Frame.h"

namespace art {

struct AtlasResult {
    int width = 0;
    int height = 0;
    int frames = 0;
};

// Writes `<dir>/<name><suffix>.png` and `.plist`; suffix is "" at scale 1, "-hd" at scale 2.
// Returns false with a message on stderr when a frame is malformed or a file cannot be written.
bool writeAtlas(const std::string& dir, const std::string& name, double scale,
                const std::vector<FrameRecipe>& frames, AtlasResult* result);

// Writes one stand-alone texture at the given scale.
bool writeTexture(const std::string& dir, const TextureRecipe& texture, double scale);

// "NAME.png" -> "NAME-hd.png" at scale 2, unchanged at scale 1.
std::string scaledFileName(const std::string& file, double scale);

}  // namespace art
