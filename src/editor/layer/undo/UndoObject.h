#pragma once
// One step of the editor's undo and redo lists: what was done (the command)
// and to which objects. Records retain their objects, so a deleted object
// stays alive, out of the level, until its record is dropped. Transform
// records hold snapshots of the state before the change.

#include <vector>

#include "editor/layer/EditorUIHost.h"
#include "objects/records/GameObjectCopy.h"

namespace editor {

enum class UndoCommand : int {
    Delete = 1,  // one object was deleted
    New = 2,     // one object was created
    Paste = 3,   // objects were pasted
    DeleteMulti = 4,
    Transform = 5,  // objects were moved, turned, scaled or flipped
    Select = 6,     // the selection changed
};

class UndoObject : public engine::Object {
  public:
    using Snapshots = std::vector<engine::Ref<objects::GameObjectCopy>>;

    // A record of one object (a snapshot of it).
    static UndoObject* create(objects::GameObject* object, UndoCommand command);
    // A record of a list of objects (paste, delete, selection).
    static UndoObject* createWithArray(const ObjectList& objects, UndoCommand command);
    // A transform record with one snapshot per object, in order.
    static UndoObject* createWithTransformObjects(const ObjectList& objects, UndoCommand command);

    bool init() { return true; }

    objects::GameObjectCopy* getObject() const { return object_.get(); }
    UndoCommand getCommand() const { return command_; }
    const ObjectList& getObjects() const { return objects_; }
    void setObjects(ObjectList objects) { objects_ = std::move(objects); }
    const Snapshots& getSnapshots() const { return snapshots_; }
    bool hasSnapshots() const { return !snapshots_.empty(); }
    bool getIsLinked() const { return isLinked_; }
    void setIsLinked(bool linked) { isLinked_ = linked; }

  private:
    engine::Ref<objects::GameObjectCopy> object_;
    UndoCommand command_ = UndoCommand::New;
    ObjectList objects_;
    Snapshots snapshots_;
    bool isLinked_ = false;
};

}  // namespace editor
