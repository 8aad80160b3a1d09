/*
 * Answers key lookups from a fixed rule and separately keeps two dictionaries of bindings, one for
 * each direction, split by group. The lookup does not read the dictionaries; they are made on
 * demand by groupIn and travel through encodeDataTo and dataLoaded.
 */
#include "state/bindings/KeybindingsManager.h"

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "state/manager/GameManager.h"

namespace state {

namespace {
// Names in the saved document; encodeDataTo and dataLoaded must use the same ones, or saved
// bindings are not found.
constexpr const char* kKeyToCommandKey = "KBM_001";
constexpr const char* kCommandToKeyKey = "KBM_002";
constexpr int kLastPlayCommand = 3;

}  // namespace

// keyCode alone decides: 32 gives command 1 in any group, and every other key gives 0, meaning no
// command.
ZVKeyCommand KeybindingsManager::commandForKey(int keyCode, ZVKeyGroup group, bool control, bool alt,
                                               bool shift) {
    return keyCode == kSpaceKey ? kJumpCommand : 0;
}

ZVKeyCommand KeybindingsManager::commandForKeyMods(int keyCode, ZVKeyGroup group) const {
    // The modifiers do not change the fixed lookup.
    return commandForKey(keyCode, group, false, false, false);
}

// Commands 1 to 3 are group 1, 0 is group 0, and all others, such as 4, fall into group 2.
ZVKeyGroup KeybindingsManager::groupForCommand(ZVKeyCommand command) {
    if (command == 0) return 0;
    if (command >= 1 && command <= kLastPlayCommand) return 1;
    return 2;
}

bool KeybindingsManager::init() {
    GameManager::sharedState();
    return true;
}

// Takes the member by reference so that a table made here is kept. A missing group is added at
// once, so callers can write to the returned dictionary and have it saved.
engine::Dictionary* KeybindingsManager::groupIn(engine::Ref<engine::Dictionary>& table, int group) {
    if (!table) table = engine::Dictionary::create();
    const std::string key = fmt::format("{}", group);
    auto* dict = table->get<engine::Dictionary>(key);
    if (!dict) {
        dict = engine::Dictionary::create();
        table->setObject(dict, key);
    }
    return dict;
}

engine::Dictionary* KeybindingsManager::keyToCommandForGroup(ZVKeyGroup group) {
    return groupIn(keyToCommandDict_, group);
}
engine::Dictionary* KeybindingsManager::commandToKeyForGroup(ZVKeyGroup group) {
    return groupIn(commandToKeyDict_, group);
}

void KeybindingsManager::firstSetup() {
    keyToCommandDict_ = engine::Dictionary::create();
    commandToKeyDict_ = engine::Dictionary::create();
}

void KeybindingsManager::encodeDataTo(platform::DS_Dictionary& document) {
    document.setDictForKey(kKeyToCommandKey, keyToCommandDict_.get());
    document.setDictForKey(kCommandToKeyKey, commandToKeyDict_.get());
}

// Replaces both tables outright, so pointers taken earlier from the group getters no longer refer
// to the current bindings.
void KeybindingsManager::dataLoaded(platform::DS_Dictionary& document) {
    keyToCommandDict_ = document.getDictForKey(kKeyToCommandKey);
    commandToKeyDict_ = document.getDictForKey(kCommandToKeyKey);
}

}  // namespace state
