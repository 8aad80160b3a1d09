#pragma once
// Every family of pictures, by the sheet it lands in. A new family (objects,
// player icons) is one more file here and one more entry in the sheet table.

#include <vector>

#include "../Frame.h"

namespace art::families {

void interfacePanels(std::vector<FrameRecipe>& out);
void interfaceButtons(std::vector<FrameRecipe>& out);
void interfaceIcons(std::vector<FrameRecipe>& out);
void interfaceLettering(std::vector<FrameRecipe>& out);
void editorTools(std::vector<FrameRecipe>& out);
void launchArt(std::vector<FrameRecipe>& out);
void interfaceMarks(std::vector<FrameRecipe>& out);
void playEffects(std::vector<FrameRecipe>& out);
void navigation(std::vector<FrameRecipe>& out);
void triggerIcons(std::vector<FrameRecipe>& out);
void smallMarks(std::vector<FrameRecipe>& out);
void practiceMarkers(std::vector<FrameRecipe>& out);

// Level objects, by the sheet their batch draws from.
void objectFrames(std::vector<FrameRecipe>& out);
void secondBatchObjects(std::vector<FrameRecipe>& out);
void fireFrames(std::vector<FrameRecipe>& out);
void objectGlows(std::vector<FrameRecipe>& out);

// Stand-alone textures: the interface pictures loaded by file name, and the
// repeating and stretched ones.
void interfaceTextures(std::vector<TextureRecipe>& out);
// The particle lists' textures, loaded by file name.
void particleTextures(std::vector<TextureRecipe>& out);

}  // namespace art::families
