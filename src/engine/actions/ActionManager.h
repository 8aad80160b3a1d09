#pragma once
// Runs the actions of every node once a frame. A node keeps its actions
// while it is outside the scene or invisible; leaving the scene pauses them.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Object.h"

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    // Stops every action of every target (the director's reset).
    void removeAllActions();
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Element {
        Ref<Node> target;  // held while the target has actions
        std::vector<Ref<Action>> actions;
        bool paused = false;
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void dropIfEmpty(const Node* target);

    std::unordered_map<const Node*, Element> elements_;
    std::vector<const Node*> order_;  // targets in the order their first action was added
    bool updating_ = false;
};

}  // namespace engine
