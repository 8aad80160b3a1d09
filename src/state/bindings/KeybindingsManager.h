#pragma once
// The store of keyboard bindings. The lookup is fixed (space is the one bound
// key); the two custom-binding dictionaries are kept and saved in the game
// manager's file for a later bindings screen.

#include "engine/base/Containers.h"
#include "engine/nodes/Node.h"
#include "state/Singleton.h"

namespace platform {
class DS_Dictionary;
}

namespace state {

// A bound command's number, and the number (0, 1 or 2) of the group it belongs to.
using ZVKeyCommand = int;
using ZVKeyGroup = int;

class KeybindingsManager : public engine::Node, public Singleton<KeybindingsManager> {
  public:
    // Its saved state comes from the game manager's load: a first use before
    // the game manager exists runs that load now, so it cannot replace later changes.
    bool init() override;
    static constexpr int kSpaceKey = 32;
    static constexpr int kJumpCommand = 1;

    static ZVKeyCommand commandForKey(int keyCode, ZVKeyGroup group, bool control, bool alt, bool shift);
    static ZVKeyCommand commandForKeyNoMods(int keyCode, ZVKeyGroup group) {
        return commandForKey(keyCode, group, false, false, false);
    }
    ZVKeyCommand commandForKeyMods(int keyCode, ZVKeyGroup group) const;
    static int keyForCommand(ZVKeyCommand command) { return 0; }
    static ZVKeyGroup groupForCommand(ZVKeyCommand command);
    engine::Dictionary* keyToCommandForGroup(ZVKeyGroup group);
    engine::Dictionary* commandToKeyForGroup(ZVKeyGroup group);

    void firstSetup();
    void encodeDataTo(platform::DS_Dictionary& document);
    void dataLoaded(platform::DS_Dictionary& document);

    engine::Dictionary* getKeyToCommandDict() const { return keyToCommandDict_.get(); }
    engine::Dictionary* getCommandToKeyDict() const { return commandToKeyDict_.get(); }

  private:
    static engine::Dictionary* groupIn(engine::Ref<engine::Dictionary>& table, int group);

    engine::Ref<engine::Dictionary> keyToCommandDict_;
    engine::Ref<engine::Dictionary> commandToKeyDict_;
};

}  // namespace state
