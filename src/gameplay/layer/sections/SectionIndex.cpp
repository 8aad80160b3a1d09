/*
 * Files level entries into a vector of columns by x, and stores the chosen column in each object's
 * placement. Removal and refiling go by that stored index, since x may have changed since the
 * entry was filed.
 */
#include "gameplay/layer/sections/SectionIndex.h"

#include <algorithm>

namespace gameplay {

int sectionForPos(float x) {
    // Also catches NaN, which compares false.
    if (!(x > 0)) return 0;
    float column = x / kSectionWidth;
    // Capped while still a float, because casting a value too large for int is undefined. x = 250
    // gives column 2, and infinity gives the last column.
    if (column >= static_cast<float>(kMaxSection)) return kMaxSection;
    return static_cast<int>(column);
}

int sectionOf(const objects::GameObject* object) {
    const objects::ObjectPlacement& p = object->placement();
    return sectionForPos(p.startPos.x + p.tempOffset.x);
}

void SectionIndex::add(LevelObject* entry) {
    int index = sectionOf(entry->object());
    if (index >= count()) sections_.resize(static_cast<std::size_t>(index) + 1);
    sections_[static_cast<std::size_t>(index)].push_back(entry);
    entry->object()->placement().sectionIdx = index;
}

// An entry missing from its stored column, or stored under a column that does not exist, is left
// alone.
void SectionIndex::remove(LevelObject* entry) {
    int index = entry->object()->placement().sectionIdx;
    if (index < 0 || index >= count()) return;
    auto& list = sections_[static_cast<std::size_t>(index)];
    auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end()) return;
    // Order within a column carries no meaning: swap with the last.
    *it = list.back();
    list.pop_back();
}

bool SectionIndex::reorder(LevelObject* entry) {
    if (sectionOf(entry->object()) == entry->object()->placement().sectionIdx) return false;
    remove(entry);
    add(entry);
    return true;
}

const std::vector<LevelObject*>* SectionIndex::section(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &sections_[static_cast<std::size_t>(index)];
}

}  // namespace gameplay
