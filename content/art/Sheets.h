#pragma once
// Which families make up which sheet, and the stand-alone texture sets.

#include <string>
#include <vector>

#include "Frame.h"

namespace art {

struct SheetSpec {
    std::string name;  // "ZV_GameSheet03" -> ZV_GameSheet03.png/.plist and -hd
    std::vector<Family> families;
};

struct TextureSetSpec {
    std::string name;
    std::vector<TextureFamily> families;
};

const std::vector<SheetSpec>& allSheets();
const std::vector<TextureSetSpec>& allTextureSets();

const SheetSpec* findSheet(const std::string& name);
const TextureSetSpec* findTextureSet(const std::string& name);

std::vector<FrameRecipe> collectFrames(const SheetSpec& sheet);
std::vector<TextureRecipe> collectTextures(const TextureSetSpec& set);

}  // namespace art
