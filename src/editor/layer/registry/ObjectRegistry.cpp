/*
 * Files each object in the full list that retains it, in the list of its trigger kind if it has
 * one, and in a list per group id it carries. The kind and group lists hold plain pointers, so an
 * object must leave them before it is released. Membership is read from the ids on the object, so
 * code that changes them must refile the object or call recreateGroups.
 */
#include "editor/layer/registry/ObjectRegistry.h"

#include <algorithm>

namespace editor {

namespace {

struct ListOfKey {
    int key;
    TriggerList list;
};
constexpr ListOfKey kListOfKey[] = {
    {ObjectId::MoveTrigger, TriggerList::Move},   {ObjectId::PulseTrigger, TriggerList::Pulse},
    {ObjectId::AlphaTrigger, TriggerList::Alpha}, {ObjectId::ToggleTrigger, TriggerList::Toggle},
    {ObjectId::SpawnTrigger, TriggerList::Spawn},
};

const std::vector<objects::GameObject*> kNoObjects;

// Taking &*o lets one template serve both plain pointers and retaining references. The order of
// the rest is kept, and an absent object changes nothing.
template <class T>
void eraseOne(std::vector<T>& list, const objects::GameObject* object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& o) { return &*o == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// On false, list is left unset, so it must not be read.
bool triggerListFor(const objects::GameObject* object, TriggerList& list) {
    for (const ListOfKey& k : kListOfKey)
        if (k.key == object->getObjectKey()) {
            list = k.list;
            return true;
        }
    if (object->isColorTrigger()) {
        list = TriggerList::Color;
        return true;
    }
    return false;
}

ObjectRegistry::ObjectRegistry() : groups_(kGroupSlots) {}

// Only the group lists refuse duplicates, so an object must be added just once.
void ObjectRegistry::add(objects::GameObject* object) {
    TriggerList kind;
    if (triggerListFor(object, kind)) {
        list(kind).push_back(static_cast<objects::EffectGameObject*>(object));
        setDirty(kind, true);
    }
    all_.emplace_back(object);
    addToGroups(object);
}

void ObjectRegistry::remove(objects::GameObject* object) {
    // Keeps the object alive to the end of the call, even if all_ held the last reference.
    engine::Ref<objects::GameObject> keep(object);
    TriggerList kind;
    if (triggerListFor(object, kind)) eraseOne(list(kind), object);
    removeFromGroups(object);
    eraseOne(all_, object);
}

void ObjectRegistry::clear() {
    for (auto& l : lists_) l.clear();
    // Empties the slots but keeps all 1101, which the group methods index directly.
    for (auto& g : groups_) g.clear();
    all_.clear();
    coins_ = 0;
}

// This is the live list, so a loop over it must not change the group's membership.
const std::vector<objects::GameObject*>& ObjectRegistry::getGroup(int id) const {
    return isGroupId(id) ? groups_[static_cast<std::size_t>(id)] : kNoObjects;
}

void ObjectRegistry::addToGroup(objects::GameObject* object, int id) {
    if (!isGroupId(id)) return;
    auto& g = groups_[static_cast<std::size_t>(id)];
    if (std::find(g.begin(), g.end(), object) == g.end()) g.push_back(object);
}

void ObjectRegistry::addToGroups(objects::GameObject* object) {
    for (int i = 0; i < object->getGroupCount(); ++i) addToGroup(object, object->getGroupID(i));
}

void ObjectRegistry::removeFromGroup(objects::GameObject* object, int id) {
    if (!isGroupId(id)) return;
    eraseOne(groups_[static_cast<std::size_t>(id)], object);
    // The count is the object's own and is not lowered here, so the reset happens only if its last
    // id is already gone.
    if (object->getGroupCount() == 0) object->resetGroupDisabled();
}

void ObjectRegistry::removeFromGroups(objects::GameObject* object) {
    for (int i = 0; i < object->getGroupCount(); ++i) removeFromGroup(object, object->getGroupID(i));
}

void ObjectRegistry::recreateGroups() {
    for (auto& g : groups_) g.clear();
    for (const auto& o : all_) addToGroups(o.get());
}

}  // namespace editor
