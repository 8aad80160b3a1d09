#pragma once
// The move commands of the level: advanced once per physics sub-step, their
// movement summed per group so that the layer moves each group's objects
// once whatever the number of commands on it.

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "gameplay/effects/GroupCommandObject.h"
#include "gameplay/effects/OrderedMap.h"

namespace gameplay {

// A group's movement in the current sub-step.
struct MoveCNode {
    float dx = 0;
    float dy = 0;
    // A command that follows player 1's y moved the group: its objects take
    // their last position again after the move.
    bool followsPlayerY = false;
};

class MoveCommands {
  public:
    // Null when there is nothing to do or the group is not a valid group.
    GroupCommandObject* createMoveCommand(engine::Point offset, int group, float duration, int easing,
                                          bool lockX, bool lockY);
    // Player 1's movement in the current sub-step, for the locked axes.
    void setPlayerXVelocity(float dx) { playerDx_ = dx; }
    void setPlayerYVelocity(float dy) { playerDy_ = dy; }
    void prepareMoveActions(float dt);
    const OrderedMap<MoveCNode>& getDeltaMoveActionsDict() const { return moveNodes_; }
    // Summed positions of every command per group, after a state load.
    OrderedMap<engine::Point> getLoadedMoveOffset();
    void reset();

    void appendActive(const GroupCommandObject& command);
    void appendFinished(const GroupCommandObject& command);
    const std::vector<std::unique_ptr<GroupCommandObject>>& active() const { return active_; }
    const std::vector<std::unique_ptr<GroupCommandObject>>& finished() const { return finished_; }

    // The commands and the sub-step's sums, by value.
    struct Snapshot {
        std::vector<GroupCommandObject> active, finished;
        OrderedMap<MoveCNode> moveNodes;
        float playerDx = 0, playerDy = 0;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

  private:
    std::vector<std::unique_ptr<GroupCommandObject>> active_;
    std::vector<std::unique_ptr<GroupCommandObject>> finished_;
    OrderedMap<MoveCNode> moveNodes_;
    float playerDx_ = 0;
    float playerDy_ = 0;
};

}  // namespace gameplay
