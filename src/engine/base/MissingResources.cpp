/*
 * Keeps one process-wide list of resources that failed to load and logs each the first time it is
 * seen. Readers get a copy made under the lock, so they can walk it while other threads go on
 * recording.
 */
#include "engine/base/MissingResources.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/base/GameLog.h"

namespace engine {

namespace {

// Indexed by the numeric value of ResourceKind, so the order of the first names must follow the
// enum: Sound is 3 and gives "sound".
constexpr std::array<std::string_view, 9> kKindNames = {"frame", "texture", "font",  "sound",   "animation",
                                                        "file",  "sheet",   "glyph", "particle"};

// Loaders may run off the main thread (the HTTP worker, image decoding), so
// the record takes a lock; it is touched only when something is missing.
struct Registry {
    std::mutex mutex;
    std::vector<MissingResource> entries;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void MissingResources::record(ResourceKind kind, std::string_view name) {
    Registry& r = registry();
    {
        // The lock covers both the search and the insertion, so two threads reporting the same
        // resource cannot both add it. The block ends before the log call, so the file output
        // there does not hold up other users of the registry.
        std::lock_guard lock(r.mutex);
        bool known = std::any_of(r.entries.begin(), r.entries.end(),
                                 [&](const MissingResource& e) { return e.kind == kind && e.name == name; });
        if (known) return;
        r.entries.push_back({kind, std::string(name)});
    }
    GameLog::write("resources",
                   "the " + std::string(kindName(kind)) + " " + std::string(name) + " is missing");
}

std::vector<MissingResource> MissingResources::list() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries;
}

std::vector<std::string> MissingResources::names() {
    std::vector<std::string> out;
    // Works on the copy from list(), which has released the lock by then. An entry reads like
    // "texture:hero.png".
    for (const MissingResource& e : list()) out.push_back(std::string(kindName(e.kind)) + ":" + e.name);
    return out;
}

void MissingResources::clear() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
}

std::string_view MissingResources::kindName(ResourceKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

}  // namespace engine
