/*
 * Builds undo records in three shapes, filling the single snapshot, the object list or the
 * snapshot list, and UndoHistory picks its way of undoing by the command and by which of these is
 * filled.
 */
#include "editor/layer/undo/UndoObject.h"

namespace editor {

UndoObject* UndoObject::create(objects::GameObject* object, UndoCommand command) {
    auto* record = engine::create<UndoObject>();
    record->command_ = command;
    // A null object leaves the record without a snapshot, which UndoHistory checks for before
    // using it.
    if (object) record->object_ = objects::GameObjectCopy::create(object);
    return record;
}

UndoObject* UndoObject::createWithArray(const ObjectList& objects, UndoCommand command) {
    auto* record = engine::create<UndoObject>();
    record->command_ = command;
    record->objects_ = objects;
    return record;
}

UndoObject* UndoObject::createWithTransformObjects(const ObjectList& objects, UndoCommand command) {
    auto* record = engine::create<UndoObject>();
    record->command_ = command;
    record->snapshots_.reserve(objects.size());
    for (const auto& o : objects) record->snapshots_.emplace_back(objects::GameObjectCopy::create(o.get()));
    return record;
}

}  // namespace editor
