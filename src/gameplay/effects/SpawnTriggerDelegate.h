#pragma once
// Receives the spawns whose delay has run: the owning layer fires the
// spawn-triggered triggers of the group.

namespace gameplay {

class SpawnTriggerDelegate {
  public:
    virtual ~SpawnTriggerDelegate() = default;
    virtual void spawnGroup(int group) { (void)group; }
};

}  // namespace gameplay
