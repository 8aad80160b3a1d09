/*
 * Feeds due events before each frame and stops at death, completion or the frame limit, which
 * counts the run's total frames, including those run before the call.
 */
#include "Replay.h"

namespace zv::solver {

ReplayResult replayScript(LevelRun& run, const InputScript& script, int frameLimit,
                          const std::function<void(LevelRun&)>& eachFrame) {
    ReplayResult r;
    std::size_t next = 0;
    while (run.frameIndex() < frameLimit && !run.completed()) {
        next = run.feed(script.events, next);
        run.frame();
        if (eachFrame) eachFrame(run);
        if (run.dead()) {
            // Already counts the fatal frame: dying in a fresh run's first frame gives 1.
            r.deathFrame = run.frameIndex();
            break;
        }
    }
    r.completed = run.completed();
    r.coins = run.coinsTaken();
    r.frames = run.frameIndex();
    return r;
}

}  // namespace zv::solver
