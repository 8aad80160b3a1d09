#pragma once
// What an editor dialog edits: the one selected object, or every object of
// the selection when none is singled out. A dialog reads its start values
// through `common` ("one value shared by all, or mixed") and `all` (a flag is
// on only when every target has it), and writes every change through `each`.

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "objects/core/GameObject.h"

namespace editor::dialogs {

template <class T>
class EditedTargets {
  public:
    EditedTargets() = default;
    // The single object wins; list entries of another class are left out.
    EditedTargets(objects::GameObject* single, const std::vector<objects::GameObject*>& list) {
        if (single) {
            if (T* t = dynamic_cast<T*>(single)) items_.emplace_back(t);
            return;
        }
        selection_ = true;
        for (objects::GameObject* o : list)
            if (T* t = dynamic_cast<T*>(o)) items_.emplace_back(t);
    }

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    // Opened on the selection rather than on one object.
    bool isSelection() const { return selection_; }
    T* first() const { return items_.empty() ? nullptr : items_.front().get(); }
    T* single() const { return selection_ ? nullptr : first(); }

    template <class F>
    void each(F&& f) const {
        for (const engine::Ref<T>& t : items_) f(*t);
    }

    // The value every target shares; empty when two targets differ (or there
    // are none). Only a real difference is mixed: a shared 0 is a value.
    template <class Get>
    auto common(Get get) const -> std::optional<std::decay_t<decltype(get(std::declval<T&>()))>> {
        using V = std::decay_t<decltype(get(std::declval<T&>()))>;
        std::optional<V> value;
        for (const engine::Ref<T>& t : items_) {
            V v = get(*t);
            if (!value)
                value = std::move(v);
            else if (!(*value == v))
                return std::nullopt;
        }
        return value;
    }
    template <class Get>
    bool all(Get get) const {
        if (items_.empty()) return false;
        for (const engine::Ref<T>& t : items_)
            if (!get(*t)) return false;
        return true;
    }
    template <class Get>
    bool any(Get get) const {
        for (const engine::Ref<T>& t : items_)
            if (get(*t)) return true;
        return false;
    }

  private:
    std::vector<engine::Ref<T>> items_;
    bool selection_ = false;
};

}  // namespace editor::dialogs
