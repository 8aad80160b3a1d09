#include "RobotRig.h"

#include <cmath>
#include <cstdio>

namespace art::icons {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kThigh = 4.5;  // hip to knee
constexpr double kShin = 4.5;   // knee to ankle
constexpr double kHipY = -3;    // y of the hips, the cell's centre is 0
constexpr double kFarHipX = 1.5;
constexpr double kNearHipX = -1.5;

// A pose as joint angles in degrees: legs swing forward (toward +x) with
// positive angles, knees bend backward with positive bends.
struct Leg {
    double swing, bend, foot;
};
struct Pose {
    double bodyX, bodyY, tilt;  // torso offset and lean (degrees, clockwise)
    double headY;
    Leg nearLeg, farLeg;
};

double rad(double d) {
    return d * kPi / 180;
}

// Forward kinematics of one leg from its hip: thigh, shin and foot centres.
void placeLeg(std::vector<RigPlacement>& out, double hipX, double hipY, const Leg& leg, int thigh, int shin,
              int foot, int z) {
    double a = rad(leg.swing);
    double kx = hipX + std::sin(a) * kThigh, ky = hipY - std::cos(a) * kThigh;
    out.push_back({thigh, (hipX + kx) / 2, (hipY + ky) / 2, 1, 1, -leg.swing, false, z});
    double b = rad(leg.swing - leg.bend);
    double ax = kx + std::sin(b) * kShin, ay = ky - std::cos(b) * kShin;
    out.push_back({shin, (kx + ax) / 2, (ky + ay) / 2, 1, 1, -(leg.swing - leg.bend), false, z + 1});
    // The foot's centre lies forward of and below the ankle.
    double f = rad(leg.foot);
    double fx = ax + 1.6 * std::cos(f) + 1.0 * std::sin(f), fy = ay - 1.0 * std::cos(f) + 1.6 * std::sin(f);
    out.push_back({foot, fx, fy, 1, 1, -leg.foot, false, z + 2});
}

std::vector<RigPlacement> place(const Pose& p) {
    std::vector<RigPlacement> out;
    placeLeg(out, kFarHipX + p.bodyX, kHipY + p.bodyY, p.farLeg, kBackThigh, kBackShin, kBackFoot, 1);
    double t = rad(p.tilt);
    out.push_back({kTorso, p.bodyX, 2.5 + p.bodyY, 1, 1, p.tilt, false, 5});
    // The head rides on the torso's top, following its lean.
    double hy = 10.5 + p.headY;
    out.push_back(
        {kHead, p.bodyX + std::sin(t) * hy + 1, 2.5 + p.bodyY + std::cos(t) * hy, 1, 1, p.tilt, false, 6});
    placeLeg(out, kNearHipX + p.bodyX, kHipY + p.bodyY, p.nearLeg, kFrontThigh, kFrontShin, kFrontFoot, 7);
    return out;
}

// Standing: both feet flat on the cell's floor (y = -15).
constexpr Pose kStand{0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}};

Pose idle(int i) {
    Pose p = kStand;
    double bob = i == 1 ? -0.5 : 0;
    p.bodyY = bob;
    p.headY = i == 1 ? -0.3 : 0;
    // Knees give a little so the feet stay on the floor.
    p.nearLeg = p.farLeg = Leg{i == 1 ? 6.0 : 0.0, i == 1 ? 12.0 : 0.0, 0};
    return p;
}

Pose run(int i, int n) {
    double ph = 2 * kPi * i / n;
    Pose p = kStand;
    p.tilt = 8;
    p.bodyY = -0.8 + 0.8 * std::fabs(std::cos(ph));
    auto leg = [&](double phase) {
        double s = std::sin(phase);
        // Lifted and bent while the leg swings forward, straighter while it pushes back.
        double bend = 10 + 45 * std::max(0.0, std::cos(phase));
        return Leg{34 * s, bend, 12 * s};
    };
    p.nearLeg = leg(ph);
    p.farLeg = leg(ph + kPi);
    return p;
}

Pose jumpStart(int i) {
    Pose p = kStand;
    if (i == 0) {  // crouch
        p.bodyY = -2.2;
        p.nearLeg = Leg{28, 56, 0};
        p.farLeg = Leg{24, 50, 0};
    } else {  // push
        p.bodyY = 0.8;
        p.tilt = 4;
        p.nearLeg = Leg{-8, 6, -18};
        p.farLeg = Leg{-14, 8, -22};
    }
    return p;
}

Pose jumpLoop(int i) {
    Pose p = kStand;
    p.tilt = 3;
    p.bodyY = 0.5;
    double k = i == 1 ? 4 : 0;
    p.nearLeg = Leg{18 + k, 40 + k, 10};
    p.farLeg = Leg{-10 - k, 30, -10};
    return p;
}

Pose fallStart(int i) {
    Pose p = kStand;
    p.tilt = -2;
    p.nearLeg = Leg{10.0 - 4 * i, 22.0 - 6 * i, 4};
    p.farLeg = Leg{-4.0 + 2 * i, 18.0 - 4 * i, -4};
    return p;
}

Pose fallLoop(int i) {
    Pose p = kStand;
    p.tilt = -3;
    p.bodyY = 0.3;
    double k = i == 1 ? 3 : 0;
    p.nearLeg = Leg{4 + k, 12, 8};
    p.farLeg = Leg{-6 - k, 14, -6};
    return p;
}

}  // namespace

PartSize robotPartSize(int part) {
    switch (part) {
        case kBackThigh:
        case kFrontThigh:
            return {7, 9};
        case kBackShin:
        case kFrontShin:
            return {7, 9};
        case kBackFoot:
        case kFrontFoot:
            return {10, 6};
        case kTorso:
            return {20, 14};
        case kHead:
            return {22, 16};
        default:
            return {1, 1};
    }
}

bool isFarPart(int part) {
    return part == kBackThigh || part == kBackShin || part == kBackFoot;
}

const std::vector<AnimEntry>& robotAnimations() {
    static const std::vector<AnimEntry> list{
        {"idle", 2, 0.4, true, 5, true, ""},         {"run", 8, 0.055, true, 5, true, ""},
        {"jump_start", 2, 0.06, false, 2, true, ""}, {"jump_loop", 2, 0.12, true, 3, true, ""},
        {"fall_start", 2, 0.08, false, 2, true, ""}, {"fall_loop", 2, 0.12, true, 3, true, ""},
    };
    return list;
}

std::vector<RigPlacement> robotPose(const std::string& name, int i) {
    if (name == "run") return place(run(i, 8));
    if (name == "jump_start") return place(jumpStart(i));
    if (name == "jump_loop") return place(jumpLoop(i));
    if (name == "fall_start") return place(fallStart(i));
    if (name == "fall_loop") return place(fallLoop(i));
    return place(idle(i));
}

std::string robotAnimDescPlist() {
    std::vector<AnimFrame> frames;
    for (const AnimEntry& a : robotAnimations())
        for (int i = 0; i < a.frames; ++i)
            frames.push_back({animFrameName("Robot", a, i + 1), robotPose(a.name, i)});
    std::vector<PartTexture> parts;
    char buf[32];
    for (int part = 0; part < kRobotPartCount; ++part) {
        std::snprintf(buf, sizeof buf, "robot_01_%02d_001.png", part);
        parts.push_back({buf, isFarPart(part) ? "back0" + std::to_string(part - kBackThigh + 1) : ""});
    }
    return animDescPlist(frames, parts);
}

TypeDefinition robotTypeDefinition() {
    return {"Robot", "ZV_GameSheet02", "Robot_AnimDesc.plist", "idle", robotAnimations(), "", ""};
}

}  // namespace art::icons
