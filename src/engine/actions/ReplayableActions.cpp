/*
 * Keeps, for each run, the maker, the starting place and the list of time steps, which together
 * are enough to replay it. run records, track adds a step, save copies the live runs and restore
 * rebuilds them. Targets are held as plain pointers, so a node must outlive its runs here.
 */
#include "engine/actions/ReplayableActions.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

void ReplayableActions::run(Node* target, int tag, std::function<Action*()> make) {
    target->stopActionByTag(tag);
    std::erase_if(runs_, [&](const Run& r) { return r.target == target && r.tag == tag; });
    Action* action = make();
    action->setTag(tag);
    target->runAction(action);
    runs_.push_back({target, tag, std::move(make), target->getPosition(), target->getRotation(), {}});
}

void ReplayableActions::track(float dt) {
    // One started since the manager's update waits for the next.
    std::erase_if(runs_, [](const Run& r) { return !r.target->getActionByTag(r.tag); });
    for (Run& r : runs_) r.steps.push_back(dt);
}

std::vector<ReplayableActions::Run> ReplayableActions::save() const {
    std::vector<Run> going;
    for (const Run& r : runs_)
        if (r.target->getActionByTag(r.tag)) going.push_back(r);
    return going;
}

void ReplayableActions::restore(const std::vector<Run>& runs) {
    for (const Run& r : runs_) r.target->stopActionByTag(r.tag);
    // A saved run may no longer be in runs_, so its tag is cleared as well.
    for (const Run& r : runs) r.target->stopActionByTag(r.tag);
    runs_.clear();
    for (const Run& saved : runs) {
        saved.target->setPosition(saved.startPosition);
        saved.target->setRotation(saved.startRotation);
        Action* action = saved.make();
        action->setTag(saved.tag);
        saved.target->runAction(action);
        // Steps are stored unscaled, so speed is applied here: 0.5 at speed 2 steps by 1.
        for (float dt : saved.steps) action->step(dt * action->getSpeedMod());
        runs_.push_back(saved);
    }
}

}  // namespace engine
