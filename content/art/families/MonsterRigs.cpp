#include "MonsterRigs.h"

#include <cmath>

namespace art::families {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kSheet = "ZV_GameSheet";

double phase(int index, int frames) {
    return 2 * kPi * index / frames;
}

// A part fixed to a body that turns by `degrees` (clockwise) about `pivot`
// and stretches by `stretch` upward from it: the part's offset from the pivot
// follows both.
PartPlacement onBody(int part, double dx, double dy, double pivotX, double pivotY, double degrees,
                     double stretch, int z) {
    double a = degrees * kPi / 180, y = dy * stretch;
    return {part,
            pivotX + dx * std::cos(a) + y * std::sin(a),
            pivotY - dx * std::sin(a) + y * std::cos(a),
            1,
            1,
            degrees,
            false,
            z};
}

// The chomper (918): a spiked ball with three pods circling it on a tilted
// orbit, in front of the body on the lower half and behind it on the upper.
enum ChomperPart { kPodA = 0, kChomperBody = 1, kPodB = 2, kPodC = 3 };
constexpr int kChomperFrames = 12;
constexpr double kOrbitX = 28, kOrbitY = 8;

std::vector<PartPlacement> chomperPose(const std::string&, int i) {
    double t = phase(i, kChomperFrames);
    double pulse = 1 + 0.04 * std::sin(t);
    std::vector<PartPlacement> out{{kChomperBody, 0, 0, pulse, pulse, 7 * std::sin(t), false, 0}};
    const int pods[] = {kPodA, kPodB, kPodC};
    for (int k = 0; k < 3; ++k) {
        // A loop turns the pods by a third, so that each takes the next one's place.
        double a = t / 3 + k * 2 * kPi / 3;
        double depth = std::sin(a);  // 1: far side, up on the screen
        double s = 0.9 - 0.15 * depth;
        out.push_back({pods[k], kOrbitX * std::cos(a), kOrbitY * depth, s, s, a * 180 / kPi * 2, false,
                       depth > 0 ? -1 : 1});
    }
    return out;
}

// The crawler (1327): a spiny dome on two feet. "idle01" breathes and blinks,
// "idle02" hops and looks about.
enum CrawlerPart { kCrawlerEyes = 0, kCrawlerBody = 1, kCrawlerFeet = 2 };
constexpr double kCrawlerBase = -12.5;  // the body's bottom edge

std::vector<PartPlacement> crawlerPose(const std::string& name, int i) {
    double lift = 0, squash = 1, look = 0, blink = 1, feet = 0;
    if (name == "idle02") {
        double t = double(i) / 10;
        lift = 6 * std::sin(kPi * t);
        squash = i == 0 || i == 9 ? 0.9 : 1 + 0.06 * std::sin(kPi * t);
        feet = -2 * std::sin(kPi * t);
        look = 2.5 * std::sin(2 * kPi * t);
    } else {
        double t = phase(i, 8);
        squash = 1 - 0.05 * (0.5 - 0.5 * std::cos(t));
        blink = i == 5 ? 0.2 : 1;
    }
    double widen = 1 + (1 - squash) * 0.8;
    double base = kCrawlerBase + lift;
    PartPlacement body{kCrawlerBody, 0, base + 12.5 * squash, widen, squash, 0, false, 0};
    PartPlacement eyes{kCrawlerEyes, look, base + 15.5 * squash, 1, blink, 0, false, 1};
    PartPlacement legs{kCrawlerFeet, 0, kCrawlerBase + 5 + lift * 0.6 + feet, 1, 1, 0, false, -1};
    return {eyes, body, legs};
}

// The stalker (1328): a tall hooded body rooted at its base. "idle01" sways
// about the base, "idle02" rears up and raises its crest.
enum StalkerPart { kStalkerEyes = 0, kStalkerBody = 1, kStalkerCrest = 2 };
constexpr double kStalkerBase = -25;

std::vector<PartPlacement> stalkerPose(const std::string& name, int i) {
    double sway = 0, stretch = 1, crest = 0, stare = 1;
    if (name == "idle02") {
        double t = std::sin(kPi * i / 11);
        stretch = 1 + 0.1 * t;
        crest = 4 * t;
        stare = 1 + 0.35 * t;
        sway = -3 * t;
    } else {
        sway = 5 * std::sin(phase(i, 10));
    }
    PartPlacement body = onBody(kStalkerBody, 0, 25, 0, kStalkerBase, sway, stretch, 0);
    body.scaleY = stretch;
    PartPlacement eyes = onBody(kStalkerEyes, 0, 37, 0, kStalkerBase, sway, stretch, 1);
    eyes.scaleX = eyes.scaleY = stare;
    PartPlacement top = onBody(kStalkerCrest, 0, 45 + crest, 0, kStalkerBase, sway, stretch, -1);
    top.scaleY = 1 + crest / 10;
    return {eyes, body, top};
}

AnimEntry idle(const char* name, int frames, double delay, bool looped) {
    return {name, frames, delay, looped, 0, true, ""};
}

}  // namespace

// The crawler's and the stalker's idles end, so that the game may pick the
// next one; the chomper loops its one.
const std::vector<MonsterRig>& monsterRigs() {
    static const std::vector<MonsterRig> rigs{
        {{"ZVBeast01",
          kSheet,
          "ZVBeast01_AnimDesc.plist",
          "idle01",
          {idle("idle01", kChomperFrames, 0.06, true)},
          "",
          ""},
         {{"ZVBeast01_02_001.png", ""},
          {"ZVBeast01_01_001.png", ""},
          {"ZVBeast01_02_001.png", ""},
          {"ZVBeast01_02_001.png", ""}},
         chomperPose},
        {{"ZVBeast02",
          kSheet,
          "ZVBeast02_AnimDesc.plist",
          "idle01",
          {idle("idle01", 8, 0.1, false), idle("idle02", 10, 0.06, false)},
          "",
          ""},
         {{"ZVBeast02_02_001.png", ""}, {"ZVBeast02_01_001.png", ""}, {"ZVBeast02_03_001.png", ""}},
         crawlerPose},
        {{"ZVBeast03",
          kSheet,
          "ZVBeast03_AnimDesc.plist",
          "idle01",
          {idle("idle01", 10, 0.1, false), idle("idle02", 12, 0.07, false)},
          "",
          ""},
         {{"ZVBeast03_02_001.png", ""}, {"ZVBeast03_01_001.png", ""}, {"ZVBeast03_03_001.png", ""}},
         stalkerPose},
    };
    return rigs;
}

std::string monsterAnimDescPlist(const MonsterRig& rig) {
    std::vector<AnimFrame> frames;
    for (const AnimEntry& a : rig.type.animations)
        for (int i = 0; i < a.frames; ++i)
            frames.push_back({animFrameName(rig.type.name, a, i + 1), rig.pose(a.name, i)});
    return animDescPlist(frames, rig.parts);
}

std::vector<TypeDefinition> monsterTypes() {
    std::vector<TypeDefinition> types;
    for (const MonsterRig& rig : monsterRigs()) types.push_back(rig.type);
    // The sludge bubbles frame by frame on its own frames.
    AnimEntry bubble{"idle01", 8, 0.09, true, 0, false, "dA_blackSludge_01"};
    types.push_back({"BlackSludge", kSheet, "", "idle01", {bubble}, "", ""});
    return types;
}

}  // namespace art::families
