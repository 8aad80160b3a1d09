/*
 * Holds the tables that tie painter functions to sheets and texture sets, and runs them. A caller
 * looks up a spec by name, then passes it to the matching collect function, which lets each listed
 * family append its recipes to one vector.
 */
#include "Sheets.h"

#include "families/Families.h"
#include "icons/IconFamilies.h"

namespace art {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::vector<SheetSpec>& allSheets() {
    // Trigger tiles sit in the second batch with the portals and coins.
    static const std::vector<SheetSpec> sheets{
        {"ZV_LaunchSheet", {families::launchArt}},
        {"ZV_GameSheet", {families::playEffects, families::objectFrames, families::practiceMarkers}},
        {"ZV_GameSheet02",
         {families::secondBatchObjects, families::triggerIcons,
          // Player icons.
          icons::cubeIcons, icons::shipIcons, icons::ballIcons, icons::ufoIcons, icons::waveIcons,
          icons::robotIcons, icons::trailIcons, icons::groundLines}},
        {"ZV_GameSheet03",
         {families::interfacePanels, families::interfaceButtons, families::interfaceIcons,
          families::interfaceLettering, families::editorTools, families::interfaceMarks, families::navigation,
          families::smallMarks,
          // Thumbnails of the level backdrops.
          icons::levelArtThumbnails}},
        {"ZV_GameSheetGlow", {families::objectGlows}},
        {"FireSheet_01", {families::fireFrames}},
    };
    return sheets;
}

const std::vector<TextureSetSpec>& allTextureSets() {
    static const std::vector<TextureSetSpec> sets{
        {"interface", {families::interfaceTextures}},
        // Level backdrops, trails and tutorial pictures.
        {"backgrounds", {icons::backgrounds}},
        {"grounds", {icons::grounds, icons::streakTextures}},
        {"tutorial", {icons::tutorialPictures}},
        {"particles", {families::particleTextures}},
    };
    return sets;
}

// Compares the whole name, case included, and returns null when no sheet has it. The pointer
// belongs to the table and must not be deleted.
const SheetSpec* findSheet(const std::string& name) {
    for (const SheetSpec& s : allSheets())
        if (s.name == name) return &s;
    return nullptr;
}

const TextureSetSpec* findTextureSet(const std::string& name) {
    for (const TextureSetSpec& s : allTextureSets())
        if (s.name == name) return &s;
    return nullptr;
}

// Families run in table order on the same vector, so a family must append and leave earlier
// entries alone.
std::vector<FrameRecipe> collectFrames(const SheetSpec& sheet) {
    std::vector<FrameRecipe> frames;
    for (Family f : sheet.families) f(frames);
    return frames;
}

std::vector<TextureRecipe> collectTextures(const TextureSetSpec& set) {
    std::vector<TextureRecipe> textures;
    for (TextureFamily f : set.families) f(textures);
    return textures;
}

}  // namespace art
