#pragma once
// Fires the triggers of a group, where a trigger may spawn another group at
// once. Zero-delay spawn chains used to recurse once per link and could run
// out of stack on a long chain; this walks them with an explicit stack in the
// same order: a spawned group runs completely before the rest of the group
// that spawned it, and spawns requested by one trigger run in request order.

#include <cstddef>
#include <functional>
#include <vector>

namespace gameplay {

class GroupSpawner {
  public:
    // How many objects the group has now, and one object's turn (which may
    // call `spawn` for further groups).
    using CountFn = std::function<std::size_t(int group)>;
    using VisitFn = std::function<void(int group, std::size_t index)>;

    GroupSpawner(CountFn count, VisitFn visit) : count_(std::move(count)), visit_(std::move(visit)) {}

    // Runs the group now, or, while a walk is running, as the next thing it does.
    void spawn(int group);
    bool isRunning() const { return running_; }

  private:
    struct Frame {
        int group;
        std::size_t next;
    };
    CountFn count_;
    VisitFn visit_;
    std::vector<Frame> stack_;
    std::vector<int> requested_;
    bool running_ = false;
};

}  // namespace gameplay
