#pragma once
// The editor's placed objects filed into 100-unit x-columns, so that hit
// tests, culling and the playtest touch only the columns around a point.
// The column of an object is the play layer's capped one (start x plus move
// offset), so no x grows the list without bound. Removal moves the column's
// last object into the freed place; the level string keeps that order.

#include <vector>

#include "engine/base/Object.h"
#include "objects/core/GameObject.h"

namespace editor {

class EditorSections {
  public:
    using Section = std::vector<objects::GameObject*>;

    // Files the object by its current column and stores the column in it.
    void add(objects::GameObject* object);
    // Takes the object out of the column it is stored in; false when it was not there.
    bool remove(objects::GameObject* object);
    // Refiles the object when its column changed; true then.
    bool reorder(objects::GameObject* object);
    // At least 1, as the interface's scroll limits expect.
    int getSectionCount() const { return sections_.empty() ? 1 : static_cast<int>(sections_.size()); }
    int size() const { return static_cast<int>(sections_.size()); }
    // Null for a column that does not exist.
    const Section* section(int index) const;
    const std::vector<Section>& all() const { return sections_; }
    void clear() { sections_.clear(); }

    // Calls f for every object of columns first..last (clamped), in column order.
    template <class F>
    void forRange(int first, int last, F&& f) const {
        if (first < 0) first = 0;
        if (last >= size()) last = size() - 1;
        for (int i = first; i <= last; ++i)
            for (objects::GameObject* o : sections_[static_cast<std::size_t>(i)]) f(o);
    }
    template <class F>
    void forEach(F&& f) const {
        forRange(0, size() - 1, f);
    }

  private:
    std::vector<Section> sections_;
};

}  // namespace editor
