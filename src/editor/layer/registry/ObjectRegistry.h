#pragma once
// What the editor layer knows of its objects apart from where they lie:
// every object in insertion order (retained), the per-kind trigger lists
// with their dirty marks, the object list of every group id and the user
// coin count. Group ids index a table of 1101 slots; an id outside it (a
// cloned level can carry any number) stores nothing and reads as an empty
// group, as in play.

#include <array>
#include <vector>

#include "editor/layer/EditorUIHost.h"
#include "objects/kinds/EffectGameObject.h"

namespace editor {

inline constexpr int kGroupSlots = 1101;

// The trigger kinds the editor keeps lists of.
enum class TriggerList : int { Pulse, Color, Alpha, Spawn, Toggle, Move };
inline constexpr int kTriggerListCount = 6;

namespace ObjectId = objects::ObjectId;

// The list an object belongs to, or none.
bool triggerListFor(const objects::GameObject* object, TriggerList& list);

class ObjectRegistry {
  public:
    ObjectRegistry();

    // Appends to all objects, its trigger list (marking it dirty) and its groups.
    void add(objects::GameObject* object);
    void remove(objects::GameObject* object);
    void clear();

    const ObjectList& all() const { return all_; }
    std::vector<objects::EffectGameObject*>& list(TriggerList kind) { return lists_[index(kind)]; }
    bool isDirty(TriggerList kind) const { return dirty_[index(kind)]; }
    void setDirty(TriggerList kind, bool dirty) { dirty_[index(kind)] = dirty; }
    void dirtifyAll() { dirty_.fill(true); }

    // --- groups
    static bool isGroupId(int id) { return id >= 0 && id < kGroupSlots; }
    // The objects of a group; empty for an id outside the table.
    const std::vector<objects::GameObject*>& getGroup(int id) const;
    void addToGroup(objects::GameObject* object, int id);
    void addToGroups(objects::GameObject* object);
    void removeFromGroup(objects::GameObject* object, int id);
    void removeFromGroups(objects::GameObject* object);
    void recreateGroups();

    int getCoinCount() const { return coins_; }
    void changeCoins(int by) { coins_ += by; }

  private:
    static std::size_t index(TriggerList kind) { return static_cast<std::size_t>(kind); }

    ObjectList all_;
    std::array<std::vector<objects::EffectGameObject*>, kTriggerListCount> lists_;
    std::array<bool, kTriggerListCount> dirty_{};
    std::vector<std::vector<objects::GameObject*>> groups_;
    int coins_ = 0;
};

}  // namespace editor
