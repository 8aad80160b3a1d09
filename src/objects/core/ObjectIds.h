#pragma once
// The ids of the objects the game, the editor and the level compiler treat
// by name, the one list they all use. Every other id is only a row of the
// catalogue and of the per-id set-up tables.

#include "state/levels/ColorChannelIds.h"
#include "state/levels/SpeedChange.h"

namespace objects::ObjectId {

// The colour triggers: each fixed one drives its special channel, the
// custom one the channel it names.
inline constexpr int BackgroundColorTrigger = 29;
inline constexpr int GroundColorTrigger = 30;
inline constexpr int ObjectColorTrigger = 105;
inline constexpr int Line3DColorTrigger = 744;
inline constexpr int ColorTrigger = 899;
inline constexpr int Ground2ColorTrigger = 900;
inline constexpr int LineColorTrigger = 915;

struct FixedColorTrigger {
    int id;
    int channel;
};
inline constexpr FixedColorTrigger kFixedColorTriggers[] = {
    {BackgroundColorTrigger, state::ColorChannelID::Background},
    {GroundColorTrigger, state::ColorChannelID::Ground},
    {ObjectColorTrigger, state::ColorChannelID::Object},
    {Line3DColorTrigger, state::ColorChannelID::Line3D},
    {Ground2ColorTrigger, state::ColorChannelID::Ground2},
    {LineColorTrigger, state::ColorChannelID::Line},
};

// The special channel a fixed colour trigger drives; 0 for every other id.
constexpr int fixedColorChannel(int id) {
    for (const FixedColorTrigger& t : kFixedColorTriggers)
        if (t.id == id) return t.channel;
    return 0;
}

// The retired colour triggers: a stored one is read as the custom colour
// trigger driving its old channel.
struct RetiredColorTrigger {
    int id;
    int channel;
};
inline constexpr RetiredColorTrigger kRetiredColorTriggers[] = {{221, 1}, {717, 2}, {718, 3}, {743, 4}};

// The channel a retired colour trigger drove; 0 for every other id.
constexpr int retiredColorChannel(int id) {
    for (const RetiredColorTrigger& t : kRetiredColorTriggers)
        if (t.id == id) return t.channel;
    return 0;
}

// The fixed colour triggers and the custom one.
constexpr bool isColorTrigger(int id) {
    return fixedColorChannel(id) != 0 || id == ColorTrigger;
}

inline constexpr int MoveTrigger = 901;
inline constexpr int PulseTrigger = 1006;
inline constexpr int AlphaTrigger = 1007;
inline constexpr int ToggleTrigger = 1049;
inline constexpr int SpawnTrigger = 1268;

inline constexpr int StartPos = 31;
inline constexpr int SecretCoin = 142;
inline constexpr int PasteState = 207;
inline constexpr int TeleportEntry = 747;
inline constexpr int TeleportExit = 749;
inline constexpr int TextObject = 914;
inline constexpr int KeyObject = 1275;
inline constexpr int UserCoin = 1329;

// The speed portals and the speed index each sets from its left edge on.
struct SpeedPortal {
    int id;
    state::SpeedIndex speed;
};
inline constexpr SpeedPortal kSpeedPortals[] = {
    {200, state::SpeedIndex::Slow},
    {201, state::SpeedIndex::Normal},
    {202, state::SpeedIndex::Fast},
    {203, state::SpeedIndex::Fastest},
};

// The speed portal of an id; null for every other id.
constexpr const SpeedPortal* speedPortal(int id) {
    for (const SpeedPortal& p : kSpeedPortals)
        if (p.id == id) return &p;
    return nullptr;
}
constexpr bool isSpeedPortal(int id) {
    return speedPortal(id) != nullptr;
}
// The speed portal that sets a speed index.
constexpr int speedPortalId(state::SpeedIndex speed) {
    for (const SpeedPortal& p : kSpeedPortals)
        if (p.speed == speed) return p.id;
    return 0;
}

}  // namespace objects::ObjectId
