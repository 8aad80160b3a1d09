/*
 * Holds the selected objects and hands them out as plain pointers, taking the owning list first
 * and the single object only when that list is empty. Joining the list goes with selectObject and
 * leaving it with deselectObject, so an object's look follows its membership, while setting or
 * clearing the single one touches no object.
 */
#include "editor/ui/selection/EditorSelection.h"

#include <algorithm>

#include "objects/core/GameObject.h"

namespace editor {

ObjectPtrs EditorSelection::listObjects() const {
    ObjectPtrs out;
    for (const auto& obj : list_) out.push_back(obj.get());
    return out;
}

bool EditorSelection::contains(const objects::GameObject* obj) const {
    // An empty single_ is ruled out first, so a null obj does not match it.
    if (single_ && single_.get() == obj) return true;
    return std::any_of(list_.begin(), list_.end(), [&](const auto& o) { return o.get() == obj; });
}

ObjectPtrs EditorSelection::objects() const {
    if (!list_.empty()) return listObjects();
    if (single_) return {single_.get()};
    return {};
}

ObjectPtrs EditorSelection::selectedObjects() const {
    ObjectPtrs out;
    for (objects::GameObject* obj : objects())
        if (obj->getObjectKey() != objects::ObjectId::TeleportExit) out.push_back(obj);
    return out;
}

bool EditorSelection::append(objects::GameObject* obj, engine::Color3B color) {
    if (std::any_of(list_.begin(), list_.end(), [&](const auto& o) { return o.get() == obj; })) return false;
    list_.emplace_back(obj);
    obj->selectObject(color);
    return true;
}

void EditorSelection::remove(objects::GameObject* obj) {
    obj->deselectObject();
    list_.erase(std::remove_if(list_.begin(), list_.end(), [&](const auto& o) { return o.get() == obj; }),
                list_.end());
}

void EditorSelection::clearList() {
    for (auto& obj : list_) obj->deselectObject();
    list_.clear();
}

objects::GameObject* EditorSelection::getCycledObject(const ObjectPtrs& candidates, bool includeSelected,
                                                      int counter) {
    objects::GameObject* best = nullptr;
    for (objects::GameObject* obj : candidates) {
        if (!includeSelected && obj->editor().isSelected) continue;
        // Strictly less, so of equal stamps the earlier candidate wins.
        if (!best || obj->editor().editorSelectIdx < best->editor().editorSelectIdx) best = obj;
    }
    // Stamps 3, 1, 2 with counter 4 pick the second object and leave 3, 4, 2, so the next call
    // takes the third; the walk needs a counter that rises between calls.
    if (best) best->editor().editorSelectIdx = counter;
    return best;
}

}  // namespace editor
