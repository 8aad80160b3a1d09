#pragma once
// The run-time state of everything triggers change while a level runs:
// colour channels, pulses, group opacity fades, move commands, delayed
// spawns, disabled groups and touched triggers. A thin front over those
// parts; it needs no drawing, so the play layer, the editor and tests drive
// it directly. The whole state goes to and from text for checkpoints. It is
// also the store of a level's channel definitions (the level settings hold
// one through `LevelColorChannels`): each definition is a colour action.

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/effects/ColorChannels.h"
#include "gameplay/effects/MoveCommands.h"
#include "gameplay/effects/OpacityFades.h"
#include "gameplay/effects/OrderedMap.h"
#include "gameplay/effects/PulseEffects.h"
#include "gameplay/effects/SpawnTriggerAction.h"
#include "gameplay/effects/SpawnTriggerDelegate.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/seams/LevelColorChannels.h"

namespace gameplay {

class ZVEffectManager : public state::LevelColorChannels {
  public:
    static ZVEffectManager* create();

    // --- LevelColorChannels: the definitions are the channels' colour actions
    state::ColorChannelData colorChannel(int channel) const override;
    void setColorChannel(const state::ColorChannelData& data) override;
    std::vector<state::ColorChannelData> colorChannels() const override;

    // Receives each due spawn's group; the owning layer sets itself, and
    // outlives the manager it owns.
    SpawnTriggerDelegate* getSpawnDelegate() const { return spawnDelegate_; }
    void setSpawnDelegate(SpawnTriggerDelegate* delegate) { spawnDelegate_ = delegate; }

    // --- Colour channels
    ColorChannels& channels() { return channels_; }
    ColorAction* getColorAction(int channel) { return channels_.getColorAction(channel); }
    ColorAction* setColorAction(const ColorAction& action, int channel) {
        return channels_.setColorAction(action, channel);
    }
    bool colorExists(int channel) const { return channels_.colorExists(channel); }
    ColorActionSprite* getColorSprite(int channel) { return channels_.getColorSprite(channel); }
    engine::Color3B activeColorForIndex(int channel) { return channels_.activeColorForIndex(channel); }
    float activeOpacityForIndex(int channel) { return channels_.activeOpacityForIndex(channel); }
    bool shouldBlend(int channel) const { return channels_.shouldBlend(channel); }
    static engine::Color3B colorForEffect(engine::Color3B color, const platform::HSVValue& hsv);
    void updateColorEffects(float dt) { channels_.updateColorEffects(dt); }
    void updateColors(engine::Color3B player1, engine::Color3B player2) {
        channels_.updateColors(player1, player2);
    }
    void processColors() { channels_.processColors(pulses_.channelPulses()); }
    void calculateLightBGColor(engine::Color3B color) { channels_.calculateLightBGColor(color); }
    std::string getSaveString() const { return channels_.getSaveString(); }
    void setupFromString(std::string_view text) { channels_.setupFromString(text); }

    // --- Pulses and opacity
    bool runPulseEffect(int target, bool onGroup, float fadeIn, float hold, float fadeOut,
                        PulseEffectType type, engine::Color3B color, platform::HSVValue hsv,
                        int copyColorIndex, bool mainOnly, bool secondaryOnly);
    // A pulse that started `elapsed` seconds ago (a level started past its trigger).
    bool runSteppedPulse(PulseEffectAction pulse, bool onGroup, float elapsed) {
        pulse.step(elapsed);
        return pulses_.run(pulse, onGroup);
    }
    engine::Color3B colorForPulseEffect(engine::Color3B color, const PulseEffectAction& pulse) {
        return channels_.colorForPulseEffect(color, pulse);
    }
    // The colour under every running pulse of the group that reaches this part.
    engine::Color3B colorForGroupID(int group, engine::Color3B color, bool mainPart);
    const PulseEffects& pulses() const { return pulses_; }
    OpacityEffectAction* runOpacityActionOnGroup(int group, float duration, float toOpacity) {
        return fades_.run(group, duration, toOpacity);
    }
    float opacityModForGroup(int group) const { return fades_.opacityModForGroup(group); }
    // Adds a pulse (already made) to its group's list and marks the group.
    bool addGroupPulseEffect(const PulseEffectAction& pulse) { return pulses_.addGroupPulseEffect(pulse); }
    void updatePulseEffects(float dt) { pulses_.updatePulseEffects(dt); }
    // Drops every pulse on channels and groups.
    void removeAllPulseActions() { pulses_.removeAllPulseActions(); }
    void updateOpacityEffects(float dt) { fades_.updateOpacityEffects(dt); }
    // Refreshes the group opacity flags without advancing the fades (outside play).
    void updateActiveOpacityEffects() { fades_.updateActiveOpacityEffects(); }

    // --- Moves
    GroupCommandObject* createMoveCommand(engine::Point offset, int group, float duration, int easing,
                                          bool lockX, bool lockY) {
        return moves_.createMoveCommand(offset, group, duration, easing, lockX, lockY);
    }
    // The command a move trigger's settings ask for.
    GroupCommandObject* createMoveCommand(const objects::TriggerSettings& move) {
        return createMoveCommand(move.moveCommandPos, move.targetID, move.effectDuration,
                                 move.moveCommandEasing, move.moveLockX, move.moveLockY);
    }
    void setPlayerXVelocity(float dx) { moves_.setPlayerXVelocity(dx); }
    void setPlayerYVelocity(float dy) { moves_.setPlayerYVelocity(dy); }
    void prepareMoveActions(float dt) { moves_.prepareMoveActions(dt); }
    const OrderedMap<MoveCNode>& getDeltaMoveActionsDict() const { return moves_.getDeltaMoveActionsDict(); }
    OrderedMap<engine::Point> getLoadedMoveOffset() { return moves_.getLoadedMoveOffset(); }
    void resetMoveActions() { moves_.reset(); }
    const MoveCommands& moves() const { return moves_; }

    // --- Spawns, toggles and touched triggers
    void spawnGroup(int group, float delay);
    void updateSpawnTriggers(float dt);
    const std::vector<SpawnTriggerAction>& pendingSpawns() const { return pendingSpawns_; }
    void toggleGroup(int group, bool enable);
    bool isGroupEnabled(int group) const { return !disabledGroups_.contains(group); }
    std::vector<int> getAllDisabledGroups() const { return disabledGroups_.keys(); }
    void resetToggledGroups() { disabledGroups_.clear(); }
    void storeTriggeredID(int id) { touchedTriggers_.getOrCreate(id) = true; }
    bool hasBeenTriggered(int id) const { return touchedTriggers_.contains(id); }
    void resetTriggeredIDs() { touchedTriggers_.clear(); }

    // --- Per frame and reset
    // Colour fades, pulses, opacity fades, then due spawns.
    void updateEffects(float dt);
    // Drops pulses, fades, spawns and both sets; channels and moves stay.
    void resetEffects();
    // Everything back to the start state.
    void reset();

    float getClkTimer() const { return clkTimer_; }
    void setClkTimer(float time) { clkTimer_ = time; }

    // --- The whole run-time state by value (the level solver's look-ahead)
    struct Snapshot {
        ColorChannels::Snapshot channels;
        PulseEffects pulses;
        OpacityFades fades;
        MoveCommands::Snapshot moves;
        std::vector<SpawnTriggerAction> pendingSpawns;
        OrderedMap<bool> disabledGroups;
        OrderedMap<bool> touchedTriggers;
        float clkTimer = 0;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

    // --- The effect state string
    std::string getCurrentStateString() const;
    void loadState(std::string_view text);

  private:
    ColorChannels channels_;
    PulseEffects pulses_;
    OpacityFades fades_;
    MoveCommands moves_;
    std::vector<SpawnTriggerAction> pendingSpawns_;
    OrderedMap<bool> disabledGroups_;
    OrderedMap<bool> touchedTriggers_;
    SpawnTriggerDelegate* spawnDelegate_ = nullptr;
    float clkTimer_ = 0;
};

}  // namespace gameplay
