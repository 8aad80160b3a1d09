#pragma once
// A spawn waiting for its delay: when it has run, the group's triggers fire.

#include <optional>
#include <string>
#include <string_view>

namespace gameplay {

struct SpawnTriggerAction {
    bool finished = false;
    float delay = 0;
    float elapsed = 0;
    int target = 0;

    static SpawnTriggerAction create(float delay, int group) {
        SpawnTriggerAction spawn;
        spawn.delay = delay;
        spawn.target = group;
        return spawn;
    }
    void step(float dt) {
        if (finished) return;
        elapsed += dt;
        finished = elapsed >= delay;
    }
    bool isFinished() const { return finished; }

    std::string getSaveString() const;
    static std::optional<SpawnTriggerAction> createFromString(std::string_view text);
};

}  // namespace gameplay
