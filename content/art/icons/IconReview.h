#pragma once
// A review sheet of the player icons as players see them: every layer tinted
// in two pairs of game colours, with its glow, the cube riding the ship and
// the UFO, and the robots in their first pose.

#include <string>

namespace art::icons {

bool writeIconReview(const std::string& plistPath, const std::string& outPng);

// Every frame of every monster animation, its parts placed, tinted and glowing
// as the game shows them.
bool writeMonsterReview(const std::string& plistPath, const std::string& outPng);

// The portals, speed portals, pads and rings side by side at play size on the
// level's backdrop, so that kinds that look alike show.
bool writeObjectLineup(const std::string& resourceDir, const std::string& outPng);

// The level backdrops as a level shows them: each background twice side by
// side (so a seam would show) in the default tint, each ground as a strip of
// tiles under its floor line in two ground colours, and the tutorial pictures.
bool writeBackdropReview(const std::string& resourceDir, const std::string& outPng);

// The program's icon for desktops: the first cube in the first colour pair
// on a rounded square of the default backdrop blue, `size` pixels square,
// drawn from the hd sheet that holds the player icons.
bool writeAppIcon(const std::string& plistPath, const std::string& outPng, int size);

}  // namespace art::icons
