/*
 * Takes the actions in the order given, then sets the duration that the subclass derives from
 * them.
 */
#include "engine/actions/ActionGroup.h"

namespace engine {

bool ActionGroup::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    actions_.clear();
    for (FiniteTimeAction* action : actions) {
        if (!action) return false;
        actions_.emplace_back(action);
    }
    return initWithDuration(durationOf(actions_));
}

}  // namespace engine
