/*
 * Keeps one row factory per list kind in a single map shared by all lists.
 */
#include "ui/lists/ListRowFactory.h"

#include <map>

namespace ui {

namespace {
std::map<VorlListType, ListRowFactory>& registry() {
    static std::map<VorlListType, ListRowFactory> factories;
    return factories;
}
}  // namespace

void ListRowFactories::add(VorlListType type, ListRowFactory factory) {
    if (!factory.make) {
        remove(type);
        return;
    }
    // Assigning to an existing kind reuses its map entry, so a pointer from find then sees the new
    // factory; remove and clear make such pointers dangle.
    registry()[type] = std::move(factory);
}

void ListRowFactories::remove(VorlListType type) {
    registry().erase(type);
}

void ListRowFactories::clear() {
    registry().clear();
}

const ListRowFactory* ListRowFactories::find(VorlListType type) {
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace ui
