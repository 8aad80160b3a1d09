/*
 * Keeps the move commands and turns their steps into one summed movement per group. In each
 * sub-step the player's movement has to be set before prepareMoveActions, which rebuilds
 * moveNodes_ from the active commands for the caller to read. Commands that have run out pass from
 * active_ to finished_, where they still count towards the offsets summed after a load.
 */
#include "gameplay/effects/MoveCommands.h"

#include "gameplay/effects/EffectIds.h"

namespace gameplay {

GroupCommandObject* MoveCommands::createMoveCommand(engine::Point offset, int group, float duration,
                                                    int easing, bool lockX, bool lockY) {
    if (offset.x == 0 && offset.y == 0 && !lockX && !lockY) return nullptr;
    // Group 0 fits the tables but is refused here, which leaves 1 to 1100.
    if (group < 1 || !isTableId(group)) return nullptr;
    auto command = std::make_unique<GroupCommandObject>();
    command->setTargetGroupID(group);
    command->runMoveCommand(offset, duration, easing, lockX, lockY);
    // Held by pointer, so the returned address stays good when the vector grows or the command
    // passes to finished_; reset and restore end it.
    active_.push_back(std::move(command));
    return active_.back().get();
}

void MoveCommands::prepareMoveActions(float dt) {
    moveNodes_.clear();
    std::vector<GroupCommandObject*> retired;
    for (auto& command : active_) {
        MoveCNode& node = moveNodes_.getOrCreate(command->getTargetGroupID());
        if (!command->getLastRound()) {
            command->step(dt);
            engine::Point d = command->getDeltaValue();
            // A locked axis takes the player's movement in place of its own delta: with playerDx_
            // at 3, the node and the command's total both grow by 3 in x.
            if (command->getLockX()) d.x = playerDx_;
            if (command->getLockY()) {
                d.y = playerDy_;
                node.followsPlayerY = true;
            }
            command->setTotalValue(command->getTotalValue() + d);
            node.dx += d.x;
            node.dy += d.y;
        }
        command->resetDelta();
        // The sub-step in which a command finishes still adds its movement; the next call adds
        // nothing for it and retires it.
        if (command->getLastRound())
            retired.push_back(command.get());
        else if (command->getIsFinished())
            command->setLastRound(true);
    }
    // Done after the loop above, since erasing from active_ inside it would invalidate its
    // iterators.
    for (GroupCommandObject* done : retired) {
        for (auto it = active_.begin(); it != active_.end(); ++it) {
            if (it->get() != done) continue;
            finished_.push_back(std::move(*it));
            active_.erase(it);
            break;
        }
    }
}

OrderedMap<engine::Point> MoveCommands::getLoadedMoveOffset() {
    OrderedMap<engine::Point> offsets;
    auto add = [&offsets](GroupCommandObject& command) {
        engine::Point value = command.getValue();
        engine::Point total = command.getTotalValue();
        engine::Point& offset = offsets.getOrCreate(command.getTargetGroupID());
        offset.x += command.getLockX() ? total.x : value.x;
        offset.y += command.getLockY() ? total.y : value.y;
        // The summed position already holds this movement, so a leftover delta must not be added
        // again by the next sub-step.
        command.resetDelta();
    };
    for (auto& command : active_) add(*command);
    for (auto& command : finished_) add(*command);
    return offsets;
}

void MoveCommands::reset() {
    active_.clear();
    finished_.clear();
    moveNodes_.clear();
}

void MoveCommands::appendActive(const GroupCommandObject& command) {
    active_.push_back(std::make_unique<GroupCommandObject>(command));
}

void MoveCommands::appendFinished(const GroupCommandObject& command) {
    finished_.push_back(std::make_unique<GroupCommandObject>(command));
}

MoveCommands::Snapshot MoveCommands::snapshot() const {
    Snapshot s;
    for (const auto& c : active_) s.active.push_back(*c);
    for (const auto& c : finished_) s.finished.push_back(*c);
    s.moveNodes = moveNodes_;
    s.playerDx = playerDx_;
    s.playerDy = playerDy_;
    return s;
}

void MoveCommands::restore(const Snapshot& s) {
    reset();
    for (const GroupCommandObject& c : s.active) appendActive(c);
    for (const GroupCommandObject& c : s.finished) appendFinished(c);
    moveNodes_ = s.moveNodes;
    playerDx_ = s.playerDx;
    playerDy_ = s.playerDy;
}

}  // namespace gameplay
