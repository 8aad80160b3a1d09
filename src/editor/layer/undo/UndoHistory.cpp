/*
 * Undoes or redoes a step by popping the newest record of one list, running it against the target
 * and pushing the record that reverses it onto the other. Records keep the command as it was first
 * done, and a redo maps it to its opposite, so one worker serves both directions. Create, delete
 * and selection records travel between the lists themselves, while a transform is replaced by a
 * new record of the state it overwrites.
 */
#include "editor/layer/undo/UndoHistory.h"

#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace editor {

namespace {

// Redoing a record does the opposite of undoing it.
UndoCommand forRedo(UndoCommand c) {
    switch (c) {
        case UndoCommand::Delete:
            return UndoCommand::New;
        case UndoCommand::New:
            return UndoCommand::Delete;
        case UndoCommand::Paste:
            return UndoCommand::DeleteMulti;
        case UndoCommand::DeleteMulti:
            return UndoCommand::Paste;
        // Transform and Select are their own opposites: running one stores the present state in
        // exchange for the recorded one.
        default:
            return c;
    }
}

}  // namespace

std::size_t UndoHistory::limit() {
    return state::GameManager::sharedState()->getGameVariable(state::GameVariable::LongUndoHistory)
               ? kLongLimit
               : kShortLimit;
}

void UndoHistory::push(std::deque<engine::Ref<UndoObject>>& list, UndoObject* record) {
    // Read on each push, so a lowered limit takes hold here: with 1000 records and a limit of 200,
    // 801 are dropped and the new one makes 200.
    std::size_t cap = limit();
    while (list.size() >= cap) list.pop_front();
    list.emplace_back(record);
}

void UndoHistory::addToUndoList(UndoObject* record, bool keepRedo) {
    if (!record) return;
    // A redo passes keepRedo, since the steps still waiting in the redo list must survive it.
    if (!keepRedo) redo_.clear();
    push(undo_, record);
}

void UndoHistory::addToRedoList(UndoObject* record) {
    if (record) push(redo_, record);
}

void UndoHistory::bringBack(objects::GameObject* object) {
    target_.restoreObject(object);
    // wasSelected is the mark takeOut leaves, so an object taken out while selected comes back
    // selected.
    if (object->editor().wasSelected) target_.ui().addToSelection({engine::Ref<objects::GameObject>(object)});
}

void UndoHistory::takeOut(objects::GameObject* object) {
    // Noted before the deselect call below, while isSelected still tells the old state.
    object->editor().wasSelected = object->editor().isSelected;
    target_.ui().deselectObject(object);
    target_.takeOutObject(object);
}

engine::Ref<UndoObject> UndoHistory::perform(UndoObject& record, UndoCommand command) {
    switch (command) {
        case UndoCommand::Delete:
            if (record.getObject()) bringBack(record.getObject()->getObject());
            return &record;
        case UndoCommand::New:
            if (record.getObject()) takeOut(record.getObject()->getObject());
            return &record;
        case UndoCommand::Paste:
            // The loop runs over a copy of the list, so nothing the target does in between can
            // disturb the iteration.
            for (const auto& o : ObjectList(record.getObjects())) takeOut(o.get());
            return &record;
        case UndoCommand::DeleteMulti:
            for (const auto& o : ObjectList(record.getObjects())) bringBack(o.get());
            return &record;
        case UndoCommand::Transform: {
            UndoObject* inverse = nullptr;
            if (record.hasSnapshots()) {
                // The present state of the whole list is captured before the first reset. An
                // object now at x 90 with a snapshot at 60 goes to 60, and the inverse holds 90
                // for the way back.
                ObjectList now;
                now.reserve(record.getSnapshots().size());
                for (const auto& s : record.getSnapshots()) now.emplace_back(s->getObject());
                inverse = UndoObject::createWithTransformObjects(now, UndoCommand::Transform);
                for (const auto& s : record.getSnapshots()) {
                    s->resetObject();
                    target_.restoredTransform(s->getObject());
                }
            } else if (record.getObject()) {
                objects::GameObject* o = record.getObject()->getObject();
                inverse = UndoObject::create(o, UndoCommand::Transform);
                record.getObject()->resetObject();
                target_.restoredTransform(o);
            } else {
                return &record;
            }
            // Without the flag the step would lose its partner on the way back.
            inverse->setIsLinked(record.getIsLinked());
            return inverse;
        }
        case UndoCommand::Select: {
            // Saved before it is replaced; the record then carries the former selection to the
            // other list.
            ObjectList saved = target_.ui().getSelectedObjects();
            target_.ui().replaceSelection(record.getObjects());
            record.setObjects(std::move(saved));
            return &record;
        }
    }
    return &record;
}

void UndoHistory::handleAction(bool undo) {
    auto& list = undo ? undo_ : redo_;
    if (list.empty()) return;
    // Holds the record past pop_back, which may drop the list's last reference to it.
    engine::Ref<UndoObject> record = list.back();
    list.pop_back();
    UndoCommand c = undo ? record->getCommand() : forRedo(record->getCommand());
    engine::Ref<UndoObject> result = perform(*record, c);
    if (undo)
        addToRedoList(result.get());
    else
        addToUndoList(result.get(), true);
    // A linked record belongs with the one pushed right after it.
    if (undo) {
        // With a linked L pushed before A, undoing A also undoes L, which leaves L newest in the
        // redo list. Redoing then runs L first and, as it is linked, goes on to A.
        if (!undo_.empty() && undo_.back()->getIsLinked()) undoLastAction();
    } else if (record->getIsLinked() && !redo_.empty()) {
        redoLastAction();
    }
}

}  // namespace editor
