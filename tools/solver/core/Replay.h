#pragma once
// Plays an input script from the start of an attempt: the events of each
// frame go in before it, until the player dies, the level is completed or
// the frames run out.

#include <functional>

#include "InputScript.h"
#include "LevelRun.h"

namespace zv::solver {

struct ReplayResult {
    bool completed = false;
    int coins = 0;
    int deathFrame = -1;  // the frame count at the death; -1: no death
    int frames = 0;
};

// `eachFrame` sees the run after every frame.
ReplayResult replayScript(LevelRun& run, const InputScript& script, int frameLimit,
                          const std::function<void(LevelRun&)>& eachFrame = {});

}  // namespace zv::solver
