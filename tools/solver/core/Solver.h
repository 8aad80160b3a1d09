#pragma once
// The search for an input script that completes a level. From the current
// frame it runs on without input until the player dies; every press (or,
// in the held modes, every change of the button) that could prevent that
// death is tried from a snapshot of the run, the ones that get the player
// past it form windows of frames, and the search goes on from the chosen
// frame of the best window, backing off to the next choice when a later
// death cannot be avoided. A level's coins can be made part of the goal:
// passing one without taking it counts as a death.

#include <optional>
#include <string>
#include <vector>

#include "InputScript.h"
#include "LevelRun.h"

namespace zv::solver {

// The song's beat grid, to place a press on a beat when its window allows.
struct BeatGrid {
    double tempo = 120;
    double offset = 0;
    // Seconds from t to the nearest beat or half beat.
    double distance(double t) const;
};

struct SolveOptions {
    bool takeCoins = true;
    // A press is looked for at most this many frames before the death it prevents.
    int lookback = 100;
    // A try that is still alive this many frames past the death it prevents has prevented it.
    int horizon = 60;
    // Choices tried at one decision before the search backs off.
    int maxTries = 4;
    // Tells on standard error where the search found no way past a death.
    bool trace = false;
};

// One choice the search made: the press (or change) and what it knew of it.
struct Decision {
    int frame = 0;
    int hold = 0;         // frames the press was held; 0: a change of a held button
    int windowFirst = 0;  // the run of frames around `frame` that also got past
    int windowLast = 0;
    bool clean = false;       // the press alone got past (a landing or a safe flight after it)
    bool held = false;        // a change in a held mode (ship, wave)
    double beatDistance = 0;  // seconds to the nearest beat or half beat
    int window() const { return windowLast - windowFirst + 1; }
};

struct Solution {
    InputScript script;
    std::vector<Decision> decisions;
};

class Solver {
  public:
    Solver(LevelRun& run, BeatGrid grid, SolveOptions options);
    // Searches from the run's current frame; the run itself is not advanced.
    std::optional<Solution> solve();

  private:
    struct Outcome;
    struct Candidate;

    // Runs `work` and puts the run back as it was before it.
    template <class Work>
    auto lookAhead(Work&& work);
    std::optional<Solution> search();
    Outcome runOn(int untilFrame, const std::vector<InputEvent>& events, float obstacleX);
    std::vector<Candidate> scan(int first, int last, const Outcome& base);
    std::vector<const Candidate*> ordered(const std::vector<Candidate>& all,
                                          std::vector<Decision>& notes) const;
    void apply(const std::vector<InputEvent>& events, int untilFrame);
    bool missedCoin() const;
    float nextCoinGap() const;

    LevelRun& run_;
    BeatGrid grid_;
    SolveOptions options_;
    bool held_ = false;
};

}  // namespace zv::solver
