/*
 * Turns a level header into settings and back. Reading splits the text into a dictionary, creates
 * an object whose init has already seeded the default channels, fills the fields key by key and
 * then lays the header's colours over those defaults. Three colour forms can be read, with the
 * newest one present winning, while saving writes just the newest, so one load and save converts
 * an old header. The limited flag decides on both sides whether colours take part.
 */
#include "state/levels/LevelSettingsObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/text/NumberRange.h"
#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameServices.h"

namespace state {

namespace {

constexpr std::string_view kSeparator = ",";

// Header keys.
constexpr const char* kColorsKey = "kS38";
constexpr const char* kSongOffsetKey = "kA13";
constexpr const char* kFadeInKey = "kA15";
constexpr const char* kFadeOutKey = "kA16";
constexpr const char* kSongStringKey = "kA14";
constexpr const char* kBGKey = "kA6";
constexpr const char* kGroundKey = "kA7";
constexpr const char* kGroundLineKey = "kA17";
constexpr const char* kFontKey = "kA18";
constexpr const char* kColorPageKey = "kS39";
constexpr const char* kStartModeKey = "kA2";
constexpr const char* kMiniKey = "kA3";
constexpr const char* kDualKey = "kA8";
constexpr const char* kSpeedKey = "kA4";
constexpr const char* kLimitedKey = "kA9";
constexpr const char* kTwoPlayerKey = "kA10";
constexpr const char* kGravityKey = "kA11";
// The first key of each older colour form.
constexpr const char* kChannelStringsKey = "kS29";
constexpr const char* kLegacyColorsKey = "kS1";
// Without it the legacy form carries no colours beyond background and ground.
constexpr const char* kLegacyLineRedKey = "kS7";

struct DefaultChannel {
    int channel;
    engine::Color3B color;
    bool blending;
};
constexpr DefaultChannel kDefaultChannels[] = {
    {ColorChannelID::Background, {40, 125, 255}, false},
    {ColorChannelID::Ground, {0, 102, 255}, false},
    {ColorChannelID::Ground2, {0, 102, 255}, false},
    {ColorChannelID::Line, {255, 255, 255}, true},
};

// The older form: one channel string per key.
struct ChannelStringKey {
    const char* key;
    int channel;
    // True forces blending on after the string is read; false leaves whatever the string said.
    bool blendingOn;
};
constexpr ChannelStringKey kChannelStringKeys[] = {
    {"kS29", ColorChannelID::Background, false},
    {"kS30", ColorChannelID::Ground, false},
    {"kS31", ColorChannelID::Line, true},
    {"kS32", ColorChannelID::Object, false},
    {"kS33", 1, false},
    {"kS34", 2, false},
    {"kS35", 3, false},
    {"kS36", 4, false},
    {"kS37", ColorChannelID::Line3D, false},
};

// The oldest form: red, green and blue as keys (null: white), a player colour
// link key and the blending rule (null key: unchanged, unless forced on).
struct LegacyChannel {
    int channel;
    const char* rgb[3];
    // Null leaves the player link the channel already has.
    const char* link;
    const char* blendKey;
    bool blendingOn;
    // Without kS7 these channels are white whatever their keys say.
    bool needsLineKey;
};
// Channel 4 has no keys here, so it turns white and keeps its link and blending.
constexpr LegacyChannel kLegacyChannels[] = {
    {ColorChannelID::Background, {"kS1", "kS2", "kS3"}, "kS16", nullptr, false, false},
    {ColorChannelID::Ground, {"kS4", "kS5", "kS6"}, "kS17", nullptr, false, false},
    {ColorChannelID::Line, {"kS7", "kS8", "kS9"}, "kS18", nullptr, true, true},
    {ColorChannelID::Object, {"kS10", "kS11", "kS12"}, "kS19", nullptr, false, true},
    {1, {"kS13", "kS14", "kS15"}, "kS20", "kA5", false, true},
    {2, {"kS21", "kS22", "kS23"}, "kS28", nullptr, false, true},
    {3, {"kS24", "kS25", "kS26"}, nullptr, "kA12", false, true},
    {4, {nullptr, nullptr, nullptr}, nullptr, nullptr, false, false},
};

const std::string& text(const engine::Dictionary* dict, const char* key) {
    return dict->valueForKey(key);
}
int intValue(const engine::Dictionary* dict, const char* key) {
    // Clamping comes before the narrowing cast, so an oversized number stops at the limit instead
    // of wrapping: with a 64-bit long, 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<long>(platform::parseLong(text(dict, key)), INT32_MIN, INT32_MAX));
}
bool flag(const engine::Dictionary* dict, const char* key) {
    return platform::parseFlag(text(dict, key));
}
// The song offset as the song options can type it: five characters of digits
// and a point, in seconds.
constexpr platform::NumberRange kSongOffsetRange{0, 99999, 0};
float realValue(const engine::Dictionary* dict, const char* key, const platform::NumberRange& range) {
    return range.clean(platform::parseDouble(text(dict, key)));
}
// Legacy colour values keep their low 8 bits.
std::uint8_t lowByte(const engine::Dictionary* dict, const char* key) {
    // The mask wraps rather than clamps: 300 reads as 44 and -1 as 255. A null key means the
    // channel has no such component stored, and 255 in all three gives white.
    return key ? static_cast<std::uint8_t>(platform::parseLong(text(dict, key)) & 0xFF) : 255;
}

// Appends one key and value, with a separator in front unless the text is still empty. An empty
// value still takes its place, as in "kA14,,kA6,0", so keys and values keep alternating. Values go
// in unescaped and must therefore hold no comma of their own.
void put(std::string& out, const char* key, const auto& value) {
    if (!out.empty()) out += kSeparator;
    fmt::format_to(std::back_inserter(out), "{}{}{}", key, kSeparator, value);
}
void putFlag(std::string& out, const char* key, bool value) {
    put(out, key, value ? 1 : 0);
}

}  // namespace

LevelSettingsObject* LevelSettingsObject::create() {
    return engine::create<LevelSettingsObject>();
}

bool LevelSettingsObject::init() {
    // Later reading uses the manager without a null check, which holds because init fails when
    // there is none.
    colorManager_ = LevelColorChannels::create();
    if (!colorManager_) return false;
    for (const DefaultChannel& row : kDefaultChannels) {
        // Reads, changes and writes back, so the fields not named in the table keep what the
        // manager gives for that channel.
        ColorChannelData data = colorManager_->colorChannel(row.channel);
        data.fromColor = row.color;
        data.blending = row.blending;
        colorManager_->setColorChannel(data);
    }
    return true;
}

LevelSettingsObject* LevelSettingsObject::objectFromString(std::string_view header) {
    return objectFromDict(platform::GameToolbox::stringSetupToDict(header, kSeparator));
}

LevelSettingsObject* LevelSettingsObject::objectFromDict(const engine::Dictionary* dict) {
    LevelSettingsObject* settings = create();
    // A null dictionary returns the freshly seeded defaults; a failed create returns null, so
    // callers can still receive null.
    if (!settings || !dict) return settings;
    settings->songOffset_ = realValue(dict, kSongOffsetKey, kSongOffsetRange);
    settings->songString_ = text(dict, kSongStringKey);
    settings->fadeIn_ = flag(dict, kFadeInKey);
    settings->fadeOut_ = flag(dict, kFadeOutKey);
    settings->startMode_ = intValue(dict, kStartModeKey);
    settings->startMiniMode_ = flag(dict, kMiniKey);
    settings->startDualMode_ = flag(dict, kDualKey);
    settings->twoPlayerMode_ = flag(dict, kTwoPlayerKey);
    settings->gravityFlipped_ = flag(dict, kGravityKey);
    settings->startSpeed_ = intValue(dict, kSpeedKey);
    settings->bgIdx_ = intValue(dict, kBGKey);
    settings->gIdx_ = intValue(dict, kGroundKey);
    settings->gLineIdx_ = intValue(dict, kGroundLineKey);
    settings->fontIdx_ = intValue(dict, kFontKey);
    // Has to be read before the colour step below, which depends on it.
    settings->isLimited_ = flag(dict, kLimitedKey);
    settings->lastColorPage_ = intValue(dict, kColorPageKey);
    // A start position's settings keep the default channels.
    if (!settings->isLimited_) settings->readColors(dict);
    return settings;
}

void LevelSettingsObject::readColors(const engine::Dictionary* dict) {
    // Tests whether the key is present, not what it holds, and takes the first match: a header
    // with both kS38 and kS29 uses kS38 alone, even if its list is empty. Each older form is
    // recognised by its first key, so kS30 without kS29 is not enough to select the channel
    // strings. With none of the three keys the default channels stay.
    if (dict->objectForKey(kColorsKey)) {
        colorManager_->setupFromListString(text(dict, kColorsKey));
    } else if (dict->objectForKey(kChannelStringsKey)) {
        readChannelStrings(dict);
    } else if (dict->objectForKey(kLegacyColorsKey)) {
        setupColorsFromLegacyMode(dict);
    }
}

void LevelSettingsObject::readChannelStrings(const engine::Dictionary* dict) {
    for (const ChannelStringKey& row : kChannelStringKeys) {
        // Starts from the definition the manager already has, so a row whose string is empty keeps
        // its current colour, such as the default blue of the background.
        ColorChannelData data = colorManager_->colorChannel(row.channel);
        data.setupFromString(text(dict, row.key));
        // Must follow the string, because a string without a blending key reads as blending off
        // and would undo it.
        if (row.blendingOn) data.blending = true;
        // A string can name a copied channel outside the tables, for example 2000. Such a row is
        // dropped whole and the manager keeps its earlier definition.
        if (data.hasValidIds()) colorManager_->setColorChannel(data);
    }
}

// Overwrites the from colour of every channel in the legacy table and leaves fields such as
// opacity and the copy link as the manager had them. It can be called from outside on any settings
// object, hence the checks for a missing dictionary or manager.
void LevelSettingsObject::setupColorsFromLegacyMode(const engine::Dictionary* dict) {
    if (!dict || !colorManager_) return;
    const bool hasLineColors = dict->objectForKey(kLegacyLineRedKey) != nullptr;
    for (const LegacyChannel& row : kLegacyChannels) {
        ColorChannelData data = colorManager_->colorChannel(row.channel);
        // Affects the colour only: without kS7 the link and blending keys of these rows are still
        // read below.
        const bool white = row.needsLineKey && !hasLineColors;
        data.fromColor = white ? engine::colors::kWhite
                               : engine::Color3B{lowByte(dict, row.rgb[0]), lowByte(dict, row.rgb[1]),
                                                 lowByte(dict, row.rgb[2])};
        if (row.link) data.playerLink = intValue(dict, row.link);
        if (row.blendingOn) data.blending = true;
        // Comes after the forced value, so a row with a blending key takes its state from the
        // header, and that can also switch blending off.
        if (row.blendKey) data.blending = flag(dict, row.blendKey);
        colorManager_->setColorChannel(data);
    }
}

std::string LevelSettingsObject::getSaveString() const {
    std::string out;
    // The limited form carries just the start keys; when it is read back, the fields skipped here
    // come out as 0, false or empty.
    if (!isLimited_) {
        // The key is written even without a manager, with an empty list as its value. Its presence
        // makes the reader choose this form over the older ones.
        put(out, kColorsKey, colorManager_ ? colorManager_->getListString() : std::string());
        put(out, kSongOffsetKey, platform::formatG(songOffset_));
        putFlag(out, kFadeInKey, fadeIn_);
        putFlag(out, kFadeOutKey, fadeOut_);
        put(out, kSongStringKey, songString_);
        put(out, kBGKey, bgIdx_);
        put(out, kGroundKey, gIdx_);
        put(out, kGroundLineKey, gLineIdx_);
        put(out, kFontKey, fontIdx_);
        put(out, kColorPageKey, lastColorPage_);
    }
    put(out, kStartModeKey, startMode_);
    putFlag(out, kMiniKey, startMiniMode_);
    putFlag(out, kDualKey, startDualMode_);
    put(out, kSpeedKey, startSpeed_);
    // Written in both forms, since the reader needs it to know whether to leave the colours alone.
    putFlag(out, kLimitedKey, isLimited_);
    putFlag(out, kTwoPlayerKey, twoPlayerMode_);
    putFlag(out, kGravityKey, gravityFlipped_);
    return out;
}

void LevelSettingsObject::setLevel(ZVGameLevel* level) {
    level_ = level;
}

void LevelSettingsObject::offsetMusic() const {
    // A zero or negative offset leaves the song where it is instead of seeking back to the start.
    if (songOffset_ <= 0) return;
    // The audio service may be absent, in which case nothing happens.
    if (AudioControl* audio = GameServices::get().audio) audio->setMusicTime(songOffset_);
}

}  // namespace state
