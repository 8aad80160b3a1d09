#include "Replay.h"

namespace zv::solver {

ReplayResult replayScript(LevelRun& run, const InputScript& script, int frameLimit,
                          const std::function<void(LevelRun&)>& eachFrame) {
    ReplayResult r;
    std::size_t next = 0;
    while (run.frameIndex() < frameLimit && !run.completed()) {
        for (; next < script.events.size() && script.events[next].frame <= run.frameIndex(); ++next) {
            if (script.events[next].press)
                run.press();
            else
                run.release();
        }
        run.frame();
        if (eachFrame) eachFrame(run);
        if (run.dead()) {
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
