#pragma once
// The gameplay fixture levels: small level strings, each with the presses
// made as player 1 reaches an x, how far it runs and whether the run ends in
// a death. The fixture tests play them on the stage and check what each
// leaves behind; the play-and-editor test plays each in both and compares
// the paths.

#include <initializer_list>
#include <string>
#include <vector>

namespace playtest {

// A header and objects joined into a level string.
inline std::string level(std::initializer_list<std::string> objects, const std::string& header = "kA2,0") {
    std::string text = header + ";";
    for (const std::string& o : objects) text += o + ";";
    return text;
}

// A row of solid blocks from x0 to x1 (inclusive) at height y, each with
// the extra keys given.
inline std::string blocks(int x0, int x1, float y, const std::string& extra = "") {
    std::string out;
    for (int x = x0; x <= x1; x += 30)
        out += "1,1,2," + std::to_string(x) + ",3," + std::to_string(y) + extra + ";";
    if (!out.empty()) out.pop_back();
    return out;
}

// The button goes down when player 1 reaches x and stays down for frames.
struct Press {
    float x;
    int frames = 1;
};

struct FixtureLevel {
    const char* name;
    std::string text;
    std::vector<Press> presses;
    float until;  // run until player 1 passes this x (or dies, or finishes)
    bool dies;
};

namespace fixturelevels {

// Each vehicle through its portal, and what one press does in it.
inline std::vector<FixtureLevel> vehicleLevels() {
    return {
        {"cube jump", level({}), {{100}}, 300, false},
        {"ship climbs while held", level({"1,13,2,150,3,15"}), {{200, 40}}, 500, false},
        // A block far away keeps the end (which comes 300 before it) out of the run.
        {"ball flips to the corridor's top",
         level({"1,47,2,150,3,15", "1,1,2,900,3,900"}),
         {{250}},
         600,
         false},
        {"UFO hops on each press", level({"1,111,2,150,3,15"}), {{200}, {240}, {280}}, 400, false},
        {"wave rises at 45 degrees while held", level({"1,660,2,150,3,15"}), {{200, 20}}, 330, false},
        {"robot jumps higher while held", level({"1,745,2,150,3,15"}), {{200, 30}}, 450, false},
        {"robot tap is a low jump", level({"1,745,2,150,3,15"}), {{200}}, 400, false},
        {"a cube portal ends the ship", level({"1,13,2,150,3,15", "1,12,2,400,3,15"}), {}, 700, false},
    };
}

// Size and gravity portals.
inline std::vector<FixtureLevel> sizeAndGravityLevels() {
    const std::string roof = blocks(120, 900, 165);  // bottom at 240
    return {
        {"mini jump is lower", level({"1,101,2,150,3,15"}), {{250}}, 400, false},
        {"normal size again", level({"1,101,2,150,3,15", "1,99,2,300,3,15"}), {}, 400, false},
        {"flip portal stands the cube under the roof", level({roof, "1,11,2,150,3,15"}), {}, 500, false},
        {"normal gravity portal brings it down",
         level({roof, "1,11,2,150,3,15", "1,10,2,500,3,150"}),
         {},
         800,
         false},
        {"a flipped cube that reaches the floor dies",
         level({"1,11,2,150,3,15", "1,10,2,200,3,15"}),
         {{300}},
         700,
         false},
    };
}

// Pads and rings.
inline std::vector<FixtureLevel> padAndRingLevels() {
    const std::string roof = blocks(270, 900, 195);  // bottom at 270
    return {
        {"yellow pad", level({"1,35,2,300,3,2"}), {}, 500, false},
        {"pink pad", level({"1,140,2,300,3,2"}), {}, 500, false},
        {"gravity pad", level({roof, "1,67,2,300,3,2"}), {}, 600, false},
        {"yellow ring mid-jump", level({"1,36,2,340,3,60"}), {{300}, {335}}, 500, false},
        {"pink ring mid-jump is lower", level({"1,141,2,340,3,60"}), {{300}, {335}}, 500, false},
        {"a ring not pressed does nothing", level({"1,36,2,340,3,60"}), {{300}}, 500, false},
        // Flipped first, the full jump goes away from the new floor: down into the old one.
        {"green ring flips, then jumps", level({"1,1022,2,340,3,60"}), {{300}, {335}}, 600, true},
        // Taken at the floor within the flip's grace, the floor holds the
        // cube, and the button held down makes no jump back into it.
        {"green ring at the floor, held", level({roof, "1,1022,2,340,3,15"}), {{320, 40}}, 700, false},
    };
}

// Mirror and dual portals, slopes, moving platforms and crushing.
inline std::vector<FixtureLevel> mirrorDualSlopeAndPlatformLevels() {
    return {
        {"mirror on", level({"1,45,2,200,3,15"}), {}, 400, false},
        {"mirror off again", level({"1,45,2,200,3,15", "1,46,2,350,3,15"}), {}, 500, false},
        {"dual on: player 2 runs upside down", level({"1,286,2,200,3,15"}), {}, 400, false},
        {"dual off", level({"1,286,2,200,3,15", "1,287,2,400,3,15"}), {}, 600, false},
        {"a slope carries the cube up onto the blocks",
         level({"1,289,2,300,3,15", blocks(330, 600, 15)}),
         {},
         550,
         false},
        // Blocks in group 2 level with the floor, lifted by 30 while the cube runs on them.
        {"a rising platform lifts the cube",
         level({blocks(300, 600, -15, ",57,2"), "1,901,2,330,3,200,51,2,29,30,10,0.2"}),
         {},
         550,
         false},
        // A decoration laid over the blocks (a skin) rides up with its group.
        {"a decoration in the group rises with it",
         level({blocks(300, 600, -15, ",57,2"), "1,867,2,450,3,-15,57,2",
                "1,901,2,330,3,200,51,2,29,30,10,0.2"}),
         {},
         550,
         false},
        {"the same block at rest lets the cube pass",
         level({"1,1,2,390,3,45,57,3", "1,1,2,420,3,45,57,3"}),
         {},
         600,
         false},
        {"a block coming down crushes the cube",
         level({"1,1,2,390,3,45,57,3", "1,1,2,420,3,45,57,3", "1,901,2,370,3,200,51,3,29,-30,10,0.1"}),
         {},
         600,
         true},
    };
}

// Every trigger, fired by passing it (or touching it).
inline std::vector<FixtureLevel> triggerLevels() {
    const std::string spikeInGroup4 = "1,8,2,500,3,15,57,4";
    return {
        {"a spike kills", level({spikeInGroup4}), {}, 700, true},
        {"toggle off the spike's group",
         level({spikeInGroup4, "1,1049,2,100,3,200,51,4,56,0"}),
         {},
         700,
         false},
        {"spawn a toggle that clears the spike",
         level({spikeInGroup4, "1,1268,2,100,3,200,51,5", "1,1049,2,50,3,300,51,4,56,0,62,1,57,5"}),
         {},
         700,
         false},
        {"a delayed spawn reaches the layer when its delay has run",
         level({spikeInGroup4, "1,1268,2,100,3,200,51,5,63,0.3", "1,1049,2,50,3,300,51,4,56,0,62,1,57,5"}),
         {},
         700,
         false},
        {"but not before: a spawn still waiting leaves the spike",
         level({spikeInGroup4, "1,1268,2,100,3,200,51,5,63,5", "1,1049,2,50,3,300,51,4,56,0,62,1,57,5"}),
         {},
         700,
         true},
        {"a touch trigger fires only when touched",
         level({spikeInGroup4, "1,1049,2,300,3,15,51,4,56,0,11,1"}),
         {},
         700,
         false},
        {"an untouched touch trigger does not fire",
         level({spikeInGroup4, "1,1049,2,300,3,300,51,4,56,0,11,1"}),
         {},
         700,
         true},
        {"move the spike out of the way",
         level({spikeInGroup4, "1,901,2,100,3,200,51,4,29,90,10,0"}),
         {},
         700,
         false},
        {"colour trigger turns the background red",
         level({"1,899,2,100,3,200,7,255,8,0,9,0,10,0,23,1000"}),
         {},
         300,
         false},
        {"alpha trigger fades a group",
         level({"1,1,2,600,3,15,57,6", "1,1007,2,100,3,200,51,6,10,0,35,0.25"}),
         {},
         300,
         false},
        {"ghost triggers turn the afterimages on and off",
         level({"1,32,2,100,3,200", "1,33,2,300,3,200"}),
         {},
         200,
         false},
        {"and off again", level({"1,32,2,100,3,200", "1,33,2,300,3,200"}), {}, 400, false},
        {"pulse trigger holds a colour on a channel",
         level({"1,1006,2,100,3,200,7,0,8,255,9,0,45,0,46,5,47,0,51,1000,52,0"}),
         {},
         300,
         false},
    };
}

// A start position in each of its settings.
inline std::vector<FixtureLevel> startPositionLevels() {
    const std::string roof = blocks(600, 1500, 165);  // bottom at 240
    return {
        {"ship", level({"1,31,2,600,3,75,kA2,1"}), {}, 700, false},
        {"ball", level({"1,31,2,600,3,15,kA2,2"}), {}, 700, false},
        {"mini at the fastest speed", level({"1,31,2,600,3,15,kA3,1,kA4,3"}), {}, 700, false},
        {"flipped under a roof", level({roof, "1,31,2,600,3,135,kA11,1"}), {}, 800, false},
    };
}

// Pads, rings and every vehicle's portal in one run, with presses in each.
inline FixtureLevel throughEveryVehicle() {
    return {
        "through every vehicle",
        level({"1,35,2,200,3,2", "1,36,2,420,3,70", "1,13,2,600,3,45", "1,47,2,900,3,45", "1,111,2,1200,3,45",
               "1,660,2,1500,3,45", "1,745,2,1800,3,15", "1,101,2,2000,3,15", "1,203,2,2100,3,15"}),
        {{400}, {650, 20}, {950}, {1250}, {1300}, {1550, 15}, {1850, 10}},
        2400,
        false};
}

// Every level above.
inline std::vector<FixtureLevel> all() {
    std::vector<FixtureLevel> levels;
    for (auto group : {vehicleLevels, sizeAndGravityLevels, padAndRingLevels,
                       mirrorDualSlopeAndPlatformLevels, triggerLevels, startPositionLevels})
        for (FixtureLevel& l : group()) levels.push_back(std::move(l));
    levels.push_back(throughEveryVehicle());
    return levels;
}

}  // namespace fixturelevels
}  // namespace playtest
