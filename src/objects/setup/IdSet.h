#pragma once
// Sets of object ids written as inclusive ranges, the form the object code's
// id sets take.

#include <initializer_list>
#include <span>

namespace objects {

struct IdRange {
    int first;
    int last;
    constexpr IdRange(int id) : first(id), last(id) {}
    constexpr IdRange(int a, int b) : first(a), last(b) {}
};

using IdSet = std::span<const IdRange>;

constexpr bool inSet(IdSet set, int id) {
    for (const IdRange& r : set)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

}  // namespace objects
