#pragma once
// What is selected: one object, or a list of them; never both. Also picks
// among overlapping objects so that repeated taps walk through the stack.

#include "editor/ui/EditorLayerHost.h"
#include "engine/base/Object.h"

namespace editor {

class EditorSelection {
  public:
    static constexpr engine::Color3B kSelectedColor{0, 255, 0};
    static constexpr engine::Color3B kPastedColor{0, 255, 255};

    objects::GameObject* single() const { return single_.get(); }
    const std::vector<engine::Ref<objects::GameObject>>& list() const { return list_; }
    ObjectPtrs listObjects() const;
    bool empty() const { return !single_ && list_.empty(); }
    bool contains(const objects::GameObject* obj) const;
    // The selection as a list: the list, else the single object, else nothing.
    ObjectPtrs objects() const;
    // Without teleport exits.
    ObjectPtrs selectedObjects() const;

    void setSingle(objects::GameObject* obj) { single_ = obj; }
    void clearSingle() { single_ = nullptr; }
    // Appends with the selection colour; false when it was already there.
    bool append(objects::GameObject* obj, engine::Color3B color);
    void remove(objects::GameObject* obj);
    // Deselects every object of the list and empties it.
    void clearList();

    // The object with the oldest pick stamp among the candidates, stamped with `counter`.
    static objects::GameObject* getCycledObject(const ObjectPtrs& candidates, bool includeSelected,
                                                int counter);

  private:
    engine::Weak<objects::GameObject> single_;
    std::vector<engine::Ref<objects::GameObject>> list_;
};

}  // namespace editor
