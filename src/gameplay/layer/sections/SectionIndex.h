#pragma once
// The level's objects filed into 100-unit wide x-columns, so that culling
// and collision touch only the few columns around the camera and the player.
// One capped function gives the column for filing and for queries: an object
// far to the right (or moved there) shares the last column instead of
// growing the list without bound.

#include <vector>

#include "gameplay/layer/sections/LevelObject.h"

namespace gameplay {

inline constexpr float kSectionWidth = 100;
// The last column; x beyond 100 x this is filed there.
inline constexpr int kMaxSection = 20000;

int sectionForPos(float x);

class SectionIndex {
  public:
    // Files the object by its start x plus its move offset.
    void add(LevelObject* entry);
    void remove(LevelObject* entry);
    // Refiles the object when its x moved it to another column; true then.
    bool reorder(LevelObject* entry);
    int count() const { return static_cast<int>(sections_.size()); }
    // Null for a column that does not exist.
    const std::vector<LevelObject*>* section(int index) const;
    void clear() { sections_.clear(); }

  private:
    std::vector<std::vector<LevelObject*>> sections_;
};

int sectionOf(const objects::GameObject* object);

}  // namespace gameplay
