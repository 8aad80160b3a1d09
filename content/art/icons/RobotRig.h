#pragma once
// The robot's skeleton: which parts it has, where they sit in every frame
// of its animations, and the two property lists the game reads — the part
// placements ("Robot_AnimDesc.plist") and the robot's animation definition.
// All six robots share the skeleton; each draws its own parts to fit it.

#include <string>
#include <vector>

#include "../PartAnimPlist.h"

namespace art::icons {

// Parts by tag. Tags equal the parts' order in the description, so a part
// is found by either. The far leg is dimmed by the game.
enum RobotPart : int {
    kBackThigh = 0,
    kBackShin = 1,
    kBackFoot = 2,
    kTorso = 3,
    kHead = 4,
    kFrontThigh = 5,
    kFrontShin = 6,  // carries the boost flame
    kFrontFoot = 7,
    kRobotPartCount = 8
};

// Untrimmed part sizes in points; every robot's part frames have these sizes,
// with the joint layout centred, so placements fit all of them.
struct PartSize {
    double w, h;
};
PartSize robotPartSize(int part);
bool isFarPart(int part);

using RigPlacement = PartPlacement;

// "run" has the frames "Robot_run_001.png"...
const std::vector<AnimEntry>& robotAnimations();

// The placements of frame `index` (from 0) of the animation `name`; the
// first pose of "idle" when `name` is empty.
std::vector<RigPlacement> robotPose(const std::string& name, int index);
// The review's pose: idle, frame 0.
inline std::vector<RigPlacement> robotPose(int /*robot*/, int index) {
    return robotPose("idle", index);
}

// The property lists, as text.
std::string robotAnimDescPlist();
TypeDefinition robotTypeDefinition();  // the "Robot" entry of the object definitions

}  // namespace art::icons
