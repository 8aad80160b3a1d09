#pragma once
// The editor's two bounded lists of undo records and the one worker that
// undoes or redoes the newest record of either. Bringing objects back,
// taking them out and refiling moved ones is the editor layer's business;
// it implements `UndoTarget`. Each list keeps 200 records, or 1000 with the
// long-history game variable, and drops the oldest.

#include <deque>

#include "editor/layer/undo/UndoObject.h"

namespace editor {

class UndoTarget {
  public:
    virtual ~UndoTarget() = default;
    // Back into the level (sections and registration), out of it, and
    // refiled after a transform was put back.
    virtual void restoreObject(objects::GameObject* object) = 0;
    virtual void takeOutObject(objects::GameObject* object) = 0;
    virtual void restoredTransform(objects::GameObject* object) = 0;
    virtual EditorUIHost& ui() = 0;
};

class UndoHistory {
  public:
    static constexpr std::size_t kShortLimit = 200;
    static constexpr std::size_t kLongLimit = 1000;

    explicit UndoHistory(UndoTarget& target) : target_(target) {}

    // Unless keepRedo, a new action makes redo impossible.
    void addToUndoList(UndoObject* record, bool keepRedo);
    void addToRedoList(UndoObject* record);
    bool hasAction(bool undo) const { return undo ? !undo_.empty() : !redo_.empty(); }
    void undoLastAction() { handleAction(true); }
    void redoLastAction() { handleAction(false); }
    void clearRedo() { redo_.clear(); }
    void clear() {
        undo_.clear();
        redo_.clear();
    }
    const std::deque<engine::Ref<UndoObject>>& undoList() const { return undo_; }
    const std::deque<engine::Ref<UndoObject>>& redoList() const { return redo_; }

  private:
    void handleAction(bool undo);
    // Runs one record and answers the record that reverses it.
    engine::Ref<UndoObject> perform(UndoObject& record, UndoCommand command);
    void bringBack(objects::GameObject* object);
    void takeOut(objects::GameObject* object);
    static std::size_t limit();
    static void push(std::deque<engine::Ref<UndoObject>>& list, UndoObject* record);

    UndoTarget& target_;
    std::deque<engine::Ref<UndoObject>> undo_, redo_;
};

}  // namespace editor
