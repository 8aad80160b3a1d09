#pragma once
// The player's icons, the level backdrops and the tutorial pictures, by the
// sheet or texture set they land in.

#include <vector>

#include "../Frame.h"

namespace art::icons {

// ZV_GameSheet02: the player icons with their layers, the robot's parts,
// the trails shown in the garage, the boost flame, floor lines and the
// ground's edge shadow.
void cubeIcons(std::vector<FrameRecipe>& out);
void shipIcons(std::vector<FrameRecipe>& out);
void ballIcons(std::vector<FrameRecipe>& out);
void ufoIcons(std::vector<FrameRecipe>& out);
void waveIcons(std::vector<FrameRecipe>& out);
void robotIcons(std::vector<FrameRecipe>& out);
void trailIcons(std::vector<FrameRecipe>& out);
void groundLines(std::vector<FrameRecipe>& out);

// ZV_GameSheet03: the pickers' thumbnails of every background and ground.
void levelArtThumbnails(std::vector<FrameRecipe>& out);

// Stand-alone textures: backgrounds (scale 1 only), grounds with their
// second layers, the streak textures and the tutorial pictures.
void backgrounds(std::vector<TextureRecipe>& out);
void grounds(std::vector<TextureRecipe>& out);
void streakTextures(std::vector<TextureRecipe>& out);
void tutorialPictures(std::vector<TextureRecipe>& out);

}  // namespace art::icons
