// Save documents: the bytes of a save file, as the game finds it at start.
// The first byte picks the file (the game's state or the own levels); the
// rest is the file, compressed or plain. Whatever loads must save, and the
// next start with that save must save it again unchanged.

#include <regex>
#include <string>

#include "FuzzSupport.h"
#include "platform/save/GManager.h"
#include "state/levels/LocalLevelManager.h"
#include "state/manager/GameManager.h"

namespace {

struct Store {
    const char* file;
    platform::GManager* (*open)();
    void (*drop)();
};

const Store kStores[] = {
    {state::GameManager::kFileName,
     [] { return static_cast<platform::GManager*>(state::GameManager::sharedState()); },
     [] { state::GameManager::resetSharedState(); }},
    {state::LocalLevelManager::kFileName,
     [] { return static_cast<platform::GManager*>(state::LocalLevelManager::sharedState()); },
     [] { state::LocalLevelManager::resetSharedState(); }},
};

// The start count goes up at every start; nothing else may change.
std::string withoutStartCount(std::string save) {
    static const std::regex kBootups("<k>bootups</k><i>[0-9]+</i>");
    return std::regex_replace(save, kBootups, "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::dataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Store& store = kStores[data[0] % 2];
    const std::string backup = std::string(store.file) + ".bak";
    fuzz::writeDataFile(store.file, fuzz::text(data + 1, size - 1));
    fuzz::removeDataFile(backup);

    // A start with this file, then a second start with what the first saved.
    store.drop();
    const std::string first = store.open()->getSaveString();
    store.drop();
    fuzz::writeDataFile(store.file, first);
    fuzz::removeDataFile(backup);
    const std::string second = store.open()->getSaveString();
    if (withoutStartCount(second) != withoutStartCount(first))
        fuzz::fail("a save changes over a restart:\n" + first + "\n---\n" + second);
    store.drop();
    fuzz::endFrame();
    return 0;
}
