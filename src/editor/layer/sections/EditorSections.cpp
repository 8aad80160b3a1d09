/*
 * The column index stored in each object ties the methods together: add writes it, remove searches
 * only that column, and reorder compares it with the current one.
 */
#include "editor/layer/sections/EditorSections.h"

#include <algorithm>

#include "gameplay/layer/sections/SectionIndex.h"

namespace editor {

void EditorSections::add(objects::GameObject* object) {
    int index = gameplay::sectionOf(object);
    // With 3 columns, index 5 grows the list to 6 and leaves columns 3 and 4 empty.
    if (index >= size()) sections_.resize(static_cast<std::size_t>(index) + 1);
    sections_[static_cast<std::size_t>(index)].push_back(object);
    object->placement().sectionIdx = index;
}

bool EditorSections::remove(objects::GameObject* object) {
    int index = object->placement().sectionIdx;
    if (index < 0 || index >= size()) return false;
    Section& list = sections_[static_cast<std::size_t>(index)];
    auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) return false;
    *it = list.back();
    list.pop_back();
    return true;
}

bool EditorSections::reorder(objects::GameObject* object) {
    if (gameplay::sectionOf(object) == object->placement().sectionIdx) return false;
    // Has to come before add, which overwrites the stored index that remove relies on.
    remove(object);
    add(object);
    return true;
}

const EditorSections::Section* EditorSections::section(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &sections_[static_cast<std::size_t>(index)];
}

}  // namespace editor
