#pragma once
// What the solver reports of a level: how tight its timing is on the path
// without coins, how narrow its flights are, how many of its jumps fall on
// the music, and whether its coins lie off that path.

#include <string>
#include <vector>

#include "Solver.h"

namespace zv::solver {

struct LevelReport {
    int id = 0;
    int difficulty = 0;
    double seconds = 0;          // song time at the end
    int jumps = 0;               // presses in the ground modes on the path without coins
    int onBeat = 0;              // of those, on a beat or half beat
    int tightestWindow = 0;      // frames; 0 when there is no jump
    int tightestFrame = 0;       // where it is
    int requiredWindow = 0;      // what the level's place asks for
    double narrowestFlight = 0;  // units of free height in the flying modes; 0: no flight
    int flightFrames = 0;
    int coinsOnEasyPath = 0;    // coins the path without coins takes anyway
    bool scriptPasses = false;  // the script with coins completes the level with all three

    bool passes() const;
    // One row of the table in the level guide.
    std::string row() const;
    static std::string header();
};

// The window a level's place asks for: 8 frames in levels 1 to 4, 5 at
// difficulty 3 and 4, 3 in the rest.
int requiredWindow(int id, int difficulty);

// Flights narrow in the same order as the windows: every level that flies
// must fly narrower than each flying level of an easier place (levels 1 to 4,
// then difficulty 3 and 4, then the rest). One message for each pair that
// does not; none when the order holds.
std::vector<std::string> flightOrderFaults(const std::vector<LevelReport>& reports);

// Fills the path measures of `report` from the path without coins, played
// again from the start of a fresh run.
void measurePath(int levelId, const Solution& easy, LevelReport& report);

}  // namespace zv::solver
