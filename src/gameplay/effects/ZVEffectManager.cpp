/*
 * Ties the separate effect parts together: it converts colour actions to and from the level's
 * channel records, queues delayed spawns, and resets, copies and serialises the parts' state. Per
 * frame, updateEffects steps the parts in a fixed order and hands due spawns to the delegate last;
 * moves are prepared by a separate call. State travels two ways: snapshot and restore copy it by
 * value, while getCurrentStateString and loadState pass it through text whose sections are found
 * by position, so writer and reader must agree on their order.
 */
#include "gameplay/effects/ZVEffectManager.h"

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "platform/toolbox/GameToolbox.h"

namespace gameplay {

namespace {

constexpr std::string_view kSectionEnd = "#";
constexpr std::string_view kRecordEnd = "|";

// The sections of the effect state string, in writing order.
enum Section : std::size_t {
    // The values index the split text in loadState, so this order must match the writing order in
    // getCurrentStateString. A new section goes before SectionCount, which then rises and makes
    // loadState turn away texts with fewer sections.
    Colors,
    ChannelPulses,
    GroupPulses,
    OpacityFadeSection,
    DisabledGroups,
    TouchedTriggers,
    PendingSpawns,
    ActiveMoves,
    FinishedMoves,
    SectionCount,
};

// Counterpart of actionFor: a field added to one must be added to the other, or a definition loses
// it between setColorChannel and colorChannels. copiedChannel and inheritColorIndex hold the same
// value under two names.
state::ColorChannelData dataFor(const ColorAction& a) {
    state::ColorChannelData d;
    d.fromColor = a.fromColor;
    d.toColor = a.toColor;
    d.duration = a.duration;
    d.blending = a.blending;
    d.playerLink = a.playerLink;
    d.channel = a.channel;
    d.fromOpacity = a.fromOpacity;
    d.toOpacity = a.toOpacity;
    d.hsv = a.hsv;
    d.copiedChannel = a.inheritColorIndex;
    d.copyOpacity = a.copyOpacity;
    d.elapsed = a.elapsed;
    return d;
}

ColorAction actionFor(const state::ColorChannelData& d) {
    ColorAction a = ColorAction::create(d.fromColor, d.toColor, d.duration, d.blending, d.playerLink,
                                        d.fromOpacity, d.toOpacity);
    a.channel = d.channel;
    a.hsv = d.hsv;
    a.inheritColorIndex = d.copiedChannel;
    a.copyOpacity = d.copyOpacity;
    a.elapsed = d.elapsed;
    return a;
}

}  // namespace

ZVEffectManager* ZVEffectManager::create() {
    return engine::create<ZVEffectManager>();
}

state::ColorChannelData ZVEffectManager::colorChannel(int channel) const {
    for (const ColorAction* action : channels_.getAllColorActions())
        if (action->channel == channel) return dataFor(*action);
    // An undefined channel yields default values with its id filled in; nothing is stored.
    state::ColorChannelData fresh;
    fresh.channel = channel;
    return fresh;
}

void ZVEffectManager::setColorChannel(const state::ColorChannelData& data) {
    if (!isTableId(data.channel)) return;
    // A stored definition is replaced where it stands, keeping the list's order.
    if (channels_.colorExists(data.channel))
        *channels_.getColorAction(data.channel) = actionFor(data);
    else
        channels_.setColorAction(actionFor(data), data.channel);
}

std::vector<state::ColorChannelData> ZVEffectManager::colorChannels() const {
    std::vector<state::ColorChannelData> all;
    for (const ColorAction* action : channels_.getAllColorActions()) all.push_back(dataFor(*action));
    return all;
}

engine::Color3B ZVEffectManager::colorForEffect(engine::Color3B color, const platform::HSVValue& hsv) {
    return platform::GameToolbox::transformColor(color, hsv);
}

bool ZVEffectManager::runPulseEffect(int target, bool onGroup, float fadeIn, float hold, float fadeOut,
                                     PulseEffectType type, engine::Color3B color, platform::HSVValue hsv,
                                     int copyColorIndex, bool mainOnly, bool secondaryOnly) {
    return pulses_.run(PulseEffectAction::create(fadeIn, hold, fadeOut, target, static_cast<int>(type), color,
                                                 hsv, copyColorIndex, mainOnly, secondaryOnly),
                       onGroup);
}

engine::Color3B ZVEffectManager::colorForGroupID(int group, engine::Color3B color, bool mainPart) {
    const std::vector<PulseEffectAction>* pulses = pulses_.groupPulses(group);
    if (!pulses) return color;
    // Pulses stack: each works on the colour the previous one produced, so list order affects the
    // result.
    for (const PulseEffectAction& pulse : *pulses)
        if (pulse.appliesTo(mainPart)) color = channels_.colorForPulseEffect(color, pulse);
    return color;
}

void ZVEffectManager::spawnGroup(int group, float delay) {
    // Group 0 and below are refused apart from the table check; loadState repeats both tests.
    if (group <= 0 || !isTableId(group)) return;
    // Even a delay of 0 only queues the spawn; it fires in the next updateSpawnTriggers pass.
    pendingSpawns_.push_back(SpawnTriggerAction::create(delay, group));
}

// With steps of 0.2, a delay of 0.5 falls due on the third step, at 0.6; the extra 0.1 is not
// passed on. Without a delegate, due spawns are dropped unfired.
void ZVEffectManager::updateSpawnTriggers(float dt) {
    std::vector<int> due;
    for (SpawnTriggerAction& spawn : pendingSpawns_) {
        spawn.step(dt);  // a finished spawn does not advance
        if (spawn.isFinished()) due.push_back(spawn.target);
    }
    // Finished spawns leave the queue before the delegate is called, since a call back into
    // spawnGroup appends to this same vector.
    std::erase_if(pendingSpawns_, [](const SpawnTriggerAction& spawn) { return spawn.isFinished(); });
    // The delegate may queue new spawns; those wait for the next frame.
    if (spawnDelegate_)
        for (int group : due) spawnDelegate_->spawnGroup(group);
}

// Only disabled groups are stored, so a group missing from the map counts as enabled.
void ZVEffectManager::toggleGroup(int group, bool enable) {
    if (enable)
        disabledGroups_.erase(group);
    else if (isTableId(group))
        disabledGroups_.getOrCreate(group) = true;
}

// Spawns come last, so a fade or pulse the delegate starts gets its first step in the next frame.
void ZVEffectManager::updateEffects(float dt) {
    updateColorEffects(dt);
    updatePulseEffects(dt);
    updateOpacityEffects(dt);
    updateSpawnTriggers(dt);
}

void ZVEffectManager::resetEffects() {
    removeAllPulseActions();
    fades_.reset();
    disabledGroups_.clear();
    touchedTriggers_.clear();
    pendingSpawns_.clear();
}

void ZVEffectManager::reset() {
    channels_.reset();
    resetEffects();
    resetMoveActions();
}

ZVEffectManager::Snapshot ZVEffectManager::snapshot() const {
    // Values are matched to Snapshot's fields by position; swapping the two maps of bool would
    // still compile.
    return {channels_.snapshot(), pulses_,         fades_,           moves_.snapshot(),
            pendingSpawns_,       disabledGroups_, touchedTriggers_, clkTimer_};
}

// The spawn delegate is not in the snapshot, so the one already set stays.
void ZVEffectManager::restore(const Snapshot& s) {
    channels_.restore(s.channels);
    pulses_ = s.pulses;
    fades_ = s.fades;
    moves_.restore(s.moves);
    pendingSpawns_ = s.pendingSpawns;
    disabledGroups_ = s.disabledGroups;
    touchedTriggers_ = s.touchedTriggers;
    clkTimer_ = s.clkTimer;
}

std::string ZVEffectManager::getCurrentStateString() const {
    std::string out;
    // Each record and section ends with its mark: disabled groups 3 and 7 become 3|7|#, and an
    // empty section is a lone #.
    auto record = [&out](const std::string& text) {
        out += text;
        out += kRecordEnd;
    };
    auto endSection = [&out] { out += kSectionEnd; };

    for (ColorAction* action : channels_.getAllColorActions()) record(action->getSaveString());
    endSection();
    for (const PulseEffectAction& pulse : pulses_.channelPulses()) record(pulse.getSaveString());
    endSection();
    for (int group : pulses_.pulsedGroups()) {
        // Emptied lists stay in the dictionary and write nothing.
        if (const std::vector<PulseEffectAction>* list = pulses_.groupPulses(group))
            for (const PulseEffectAction& pulse : *list) record(pulse.getSaveString());
    }
    endSection();
    for (int group : fades_.fades().keys()) record(fades_.fades().find(group)->getSaveString());
    endSection();
    for (int group : disabledGroups_.keys()) record(fmt::format("{}", group));
    endSection();
    for (int id : touchedTriggers_.keys()) record(fmt::format("{}", id));
    endSection();
    for (const SpawnTriggerAction& spawn : pendingSpawns_) record(spawn.getSaveString());
    endSection();
    for (const auto& command : moves_.active()) record(command->getSaveString());
    endSection();
    for (const auto& command : moves_.finished()) record(command->getSaveString());
    endSection();
    return out;
}

void ZVEffectManager::loadState(std::string_view text) {
    // Clears first because the loaders below append; a text with too few sections therefore leaves
    // the reset state.
    reset();
    std::vector<std::string> sections = platform::splitAtCharacters(text, kSectionEnd);
    if (sections.size() < SectionCount) return;
    auto records = [&sections](Section section) {
        return platform::splitAtCharacters(sections[section], kRecordEnd);
    };
    for (const std::string& piece : records(Colors)) {
        ColorAction action;
        action.setupFromString(piece);
        channels_.setColorAction(action, action.channel);
    }
    for (const std::string& piece : records(ChannelPulses))
        if (auto pulse = PulseEffectAction::createFromString(piece)) pulses_.addChannelPulse(*pulse);
    for (const std::string& piece : records(GroupPulses))
        if (auto pulse = PulseEffectAction::createFromString(piece)) addGroupPulseEffect(*pulse);
    // store keeps the loaded fade as it is, where run would begin a new one from the group's
    // present opacity.
    for (const std::string& piece : records(OpacityFadeSection))
        if (auto fade = OpacityEffectAction::createFromString(piece)) fades_.store(*fade);
    // The ids listed are the disabled groups, hence false.
    for (const std::string& piece : records(DisabledGroups))
        toggleGroup(static_cast<int>(platform::parseLong(piece)), false);
    for (const std::string& piece : records(TouchedTriggers))
        storeTriggeredID(static_cast<int>(platform::parseLong(piece)));
    for (const std::string& piece : records(PendingSpawns)) {
        auto spawn = SpawnTriggerAction::createFromString(piece);
        // Pushed directly rather than through spawnGroup, which would start the delay again from
        // 0.
        if (spawn && spawn->target > 0 && isTableId(spawn->target)) pendingSpawns_.push_back(*spawn);
    }
    for (const std::string& piece : records(ActiveMoves)) {
        auto command = GroupCommandObject::createFromString(piece);
        if (command && isTableId(command->getTargetGroupID())) moves_.appendActive(*command);
    }
    for (const std::string& piece : records(FinishedMoves)) {
        auto command = GroupCommandObject::createFromString(piece);
        if (command && isTableId(command->getTargetGroupID())) moves_.appendFinished(*command);
    }
}

}  // namespace gameplay
