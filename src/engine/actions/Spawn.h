#pragma once
// Runs actions at the same time. Its duration is the longest of theirs; it
// ends when the last of them does.

#include "engine/actions/ActionGroup.h"

namespace engine {

class Spawn : public ActionGroup {
  protected:
    float durationOf(const std::vector<Ref<FiniteTimeAction>>& actions) const override;
    void begin() override;
    void advance(float dt) override;
    void stopChildren() override;

  private:
    // Ends action i; false when that stopped this spawn.
    bool endAction(std::size_t i, unsigned run);
    void finishIfAllEnded(float left);

    std::vector<bool> running_;  // started and not yet finished, per action
};

}  // namespace engine
