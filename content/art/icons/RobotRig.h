#pragma once
// The robot's skeleton: which parts it has, where they sit in every frame
// of its animations, and the two property lists the game reads — the part
// placements ("Robot_AnimDesc.plist") and the robot's animation definition.
// All six robots share the skeleton; each draws its own parts to fit it.

#include <string>
#include <vector>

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

// A part's placement in one frame: centre in points from the robot's centre,
// y up; rotation in degrees, clockwise.
struct RigPlacement {
    int part = 0;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    bool flipX = false;
    int z = 0;
};

struct RobotAnimation {
    const char* name;  // "run" -> frames "Robot_run_001.png"...
    int frames;
    double delay;  // seconds per frame
    bool looped;
    int prio;
};
const std::vector<RobotAnimation>& robotAnimations();

// The placements of frame `index` (from 0) of the animation `name`; the
// first pose of "idle" when `name` is empty.
std::vector<RigPlacement> robotPose(const std::string& name, int index);
// The review's pose: idle, frame 0.
inline std::vector<RigPlacement> robotPose(int /*robot*/, int index) {
    return robotPose("idle", index);
}

// The property lists, as text.
std::string robotAnimDescPlist();
std::string robotTypeDefinition();  // the "Robot" entry of the object definitions, one dict

}  // namespace art::icons
