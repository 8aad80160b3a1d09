/*
 * Keeps, for each group id, a list of pointers to the level objects carrying it, without owning
 * them. add and remove both read the ids from the object itself, so its groups must not change
 * between the two calls.
 */
#include "gameplay/layer/sections/GroupIndex.h"

#include <algorithm>

namespace gameplay {

namespace {
// Lets group return a reference even for an id outside the table, such as 1101.
const std::vector<LevelObject*> kEmpty;
}

const std::vector<LevelObject*>& GroupIndex::group(int id) const {
    return isGroupId(id) ? groups_[static_cast<std::size_t>(id)] : kEmpty;
}

std::vector<LevelObject*>* GroupIndex::mutableGroup(int id) {
    return isGroupId(id) ? &groups_[static_cast<std::size_t>(id)] : nullptr;
}

void GroupIndex::add(LevelObject* entry) {
    objects::GameObject* o = entry->object();
    for (int i = 0; i < o->getGroupCount(); ++i) {
        std::vector<LevelObject*>* list = mutableGroup(o->getGroupID(i));
        // The search keeps an entry single when it is added again or its object names one group
        // twice.
        if (list && std::find(list->begin(), list->end(), entry) == list->end()) list->push_back(entry);
    }
}

void GroupIndex::remove(LevelObject* entry) {
    objects::GameObject* o = entry->object();
    for (int i = 0; i < o->getGroupCount(); ++i)
        if (std::vector<LevelObject*>* list = mutableGroup(o->getGroupID(i)))
            list->erase(std::remove(list->begin(), list->end(), entry), list->end());
}

void GroupIndex::clear() {
    for (auto& list : groups_) list.clear();
}

}  // namespace gameplay
