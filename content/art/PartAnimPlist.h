#pragma once
// Writers of the two property lists that drive part-animated characters:
// the description of where every part sits in every frame ("*_AnimDesc.plist")
// and the animation types of "objectDefinitions.plist". The robot and the
// animated monsters describe their rigs as data and share these writers.

#include <string>
#include <vector>

namespace art {

// One part's placement in one frame: centre in points from the character's
// centre, y up; rotation in degrees, clockwise.
struct PartPlacement {
    int part = 0;  // index into the description's part list
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    bool flipX = false;
    int z = 0;
};

struct AnimFrame {
    std::string name;  // "Robot_run_001.png"
    std::vector<PartPlacement> parts;
};

struct PartTexture {
    std::string frame;     // the sprite frame the part shows
    std::string customId;  // empty: none
};

std::string animDescPlist(const std::vector<AnimFrame>& frames, const std::vector<PartTexture>& parts);

struct AnimEntry {
    std::string name;    // "idle01"
    int frames = 1;      // frames 001 to this number
    double delay = 0.1;  // seconds per frame
    bool looped = false;
    int prio = 0;
    bool usesParts = true;      // shown on the part sprite, else frame by frame
    std::string animFrameName;  // empty: the type's name + "_" + the animation's
};

struct TypeDefinition {
    std::string name;         // the key in the definitions
    std::string spriteSheet;  // without ".png"
    std::string animDesc;     // empty for a type drawn frame by frame
    std::string defaultAnimation;
    std::vector<AnimEntry> animations;
    // A template (its name holds "xyz") copied with "xyz" replaced by a tag;
    // when both are set, nothing else is written.
    std::string copy, replaceTag;
};

// The frame names of an animation, "%s_%03d.png" of its base from 1.
std::string animFrameName(const std::string& type, const AnimEntry& a, int number);

std::string objectDefinitionsPlist(const std::vector<TypeDefinition>& types);

}  // namespace art
