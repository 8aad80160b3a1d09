#pragma once
// Actions that can be put back where they had got to. Each is run through
// here with the way to make it again; the owner tells, once a frame after
// the action manager's update, the time the actions were given. A saved run
// is put back by making the action anew on its target, from the target's
// place and turn at its start, and stepping it through the same times, which
// brings it bit for bit to where it was.

#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Action;
class Node;

class ReplayableActions {
  public:
    struct Run {
        Node* target = nullptr;
        int tag = 0;
        std::function<Action*()> make;
        Vec2 startPosition;
        float startRotation = 0;
        std::vector<float> steps;  // the times it has been stepped with
    };

    // Runs the action `make` gives on `target` under `tag`, replacing the one there.
    void run(Node* target, int tag, std::function<Action*()> make);
    // The manager has just stepped the actions by dt: the runs still going took it.
    void track(float dt);
    // The runs still going.
    std::vector<Run> save() const;
    // Stops every run of this owner and puts back the saved ones; the targets
    // are left where the replay puts them, for the owner to place after.
    void restore(const std::vector<Run>& runs);

  private:
    std::vector<Run> runs_;
};

}  // namespace engine
