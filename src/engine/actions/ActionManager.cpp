/*
 * Keeps a held reference and a list of actions for each target node, and steps them in the order
 * the targets were added. A step can run callbacks that add, remove or pause actions, so update
 * walks copies and looks up the live entry again around each step. Emptied entries stay in the map
 * during that walk, and a sweep at its end drops them.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = elements_.find(target);
    return it == elements_.end() ? nullptr : &it->second;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = elements_.find(target);
    return it == elements_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Ref<Action> keep(action);
    // An action runs on one node at a time: running it on another node moves it.
    Node* previous = action->getOriginalTarget();
    // The reference taken above keeps the action alive if the old node's list held the last one.
    // An action that has finished still names its original target, and the removal then finds
    // nothing to do.
    if (previous && previous != target) removeAction(action);
    Element* e = find(target);
    if (!e) {
        e = &elements_[target];
        e->target = target;
        // The argument counts for a new entry; a target that already has one keeps its own flag.
        e->paused = paused;
        order_.push_back(target);
    }
    // Running an action that already runs restarts it.
    auto& list = e->actions;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Action>& a) { return a == action; });
    // A restarted action moves to the end of the list, so it now steps after its siblings.
    if (it != list.end()) list.erase(it);
    list.push_back(keep);
    action->startWithTarget(target);
}

void ActionManager::dropIfEmpty(const Node* target) {
    if (updating_) return;  // swept after the walk
    auto it = elements_.find(target);
    if (it == elements_.end() || !it->second.actions.empty()) return;
    order_.erase(std::remove(order_.begin(), order_.end(), target), order_.end());
    Ref<Node> last = std::move(it->second.target);
    elements_.erase(it);
    // `last` may be the final reference: the node dies here, after the map is consistent.
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    std::vector<Ref<Action>> old;
    // The live list is empty before the stops run, so whatever a stop leads to sees none of these
    // actions. If one is added meanwhile, the entry is not empty and dropIfEmpty leaves it.
    old.swap(e->actions);
    for (auto& a : old) a->stop();
    dropIfEmpty(target);
}

void ActionManager::removeAllActions() {
    // A copy, since dropIfEmpty erases from order_ as the targets go.
    std::vector<const Node*> targets = order_;
    for (const Node* target : targets) removeAllActionsFromTarget(const_cast<Node*>(target));
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Element* e = find(target);
    if (!e) return;
    auto& list = e->actions;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Action>& a) { return a == action; });
    if (it == list.end()) return;
    Ref<Action> keep = *it;
    // Erased before stop, so the list no longer shows the action while it stops; the local
    // reference keeps it alive.
    list.erase(it);
    keep->stop();
    dropIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    auto& list = e->actions;
    // Takes the first match in running order; others with the same tag go on.
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Ref<Action>& a) { return a->getTag() == tag; });
    if (it == list.end()) return;
    Ref<Action> keep = *it;
    list.erase(it);
    keep->stop();
    dropIfEmpty(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions)
        if (a->getTag() == tag) return a.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    return e ? e->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // A target that gets its entry during the walk is not in this copy and waits for the next
    // update.
    std::vector<const Node*> order = order_;
    for (const Node* key : order) {
        Element* e = find(key);
        if (!e || e->paused) continue;
        Ref<Node> target = e->target;  // held for the calls
        std::vector<Ref<Action>> actions = e->actions;
        for (auto& action : actions) {
            e = find(key);
            // A callback of an earlier action may have paused the target, and the rest then wait
            // until it resumes.
            if (!e || e->paused) break;
            auto& live = e->actions;
            if (std::find(live.begin(), live.end(), action) == live.end()) continue;  // removed meanwhile
            action->step(dt * action->getSpeedMod());
            if (action->isDone()) {
                // The step may have removed the action, which also stopped it; searching again
                // avoids a second stop.
                e = find(key);
                if (!e) break;
                auto& now = e->actions;
                auto it = std::find(now.begin(), now.end(), action);
                if (it != now.end()) {
                    now.erase(it);
                    action->stop();
                }
            }
        }
    }
    // Cleared before the sweep, because dropIfEmpty returns at once while it is set.
    updating_ = false;
    // Every target, including those that got their first action during the walk.
    order = order_;
    for (const Node* key : order) dropIfEmpty(key);
}

}  // namespace engine
