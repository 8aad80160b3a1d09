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

class KeybindingsManager : public engine::Node, public Singleton<KeybindingsManager> {
  public:
    // Its saved state comes from the game manager's load: a first use before
    // the game manager exists runs that load now, so it cannot replace later changes.
    bool init() override;
    static constexpr int kSpaceKey = 32;
    static constexpr int kJumpCommand = 1;

    static int commandForKey(int keyCode, int group, bool control, bool alt, bool shift);
    static int commandForKeyNoMods(int keyCode, int group) {
        return commandForKey(keyCode, group, false, false, false);
    }
    int commandForKeyMods(int keyCode, int group) const;
    static int keyForCommand(int command) { return 0; }
    static int groupForCommand(int command);
    engine::Dictionary* keyToCommandForGroup(int group);
    engine::Dictionary* commandToKeyForGroup(int group);

    void firstSetup();
    void encodeDataTo(platform::DS_Dictionary& document);
    void dataLoaded(platform::DS_Dictionary& document);

    engine::Dictionary* getKeyToCommandDict() const { return keyToCommand_.get(); }
    engine::Dictionary* getCommandToKeyDict() const { return commandToKey_.get(); }

  private:
    static engine::Dictionary* groupIn(engine::Ref<engine::Dictionary>& table, int group);

    engine::Ref<engine::Dictionary> keyToCommand_;
    engine::Ref<engine::Dictionary> commandToKey_;
};

}  // namespace state
