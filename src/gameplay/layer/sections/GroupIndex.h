#pragma once
// Group id to the objects carrying it. Group ids index a table of 1101 slots
// (0 to 1100); an id outside it stores nothing and reads as an empty group.

#include <array>
#include <vector>

#include "gameplay/layer/sections/LevelObject.h"

namespace gameplay {

inline constexpr int kGroupSlots = 1101;

class GroupIndex {
  public:
    static bool isGroupId(int id) { return id >= 0 && id < kGroupSlots; }

    const std::vector<LevelObject*>& group(int id) const;
    std::vector<LevelObject*>* mutableGroup(int id);
    // Adds to (or removes from) every group the object carries.
    void add(LevelObject* entry);
    void remove(LevelObject* entry);
    void clear();

  private:
    std::array<std::vector<LevelObject*>, kGroupSlots> groups_;
};

}  // namespace gameplay
