#pragma once
// The definition of one colour channel as plain data: its colour and fade,
// blending, player-colour link, opacities and copy link, with the "_"-joined
// channel string a level header carries for it. The level settings read and
// write it here; the effect runtime turns it into its live channel actions.

#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "platform/toolbox/HSVValue.h"
#include "state/levels/ColorChannelIds.h"

namespace state {

// The keys of a channel string. The effect runtime writes its live channel
// actions with the same keys.
namespace ColorChannelKey {
enum Key : int {
    FromRed = 1,
    FromGreen = 2,
    FromBlue = 3,
    PlayerLink = 4,
    Blending = 5,
    Channel = 6,
    FromOpacity = 7,
    OpacityPresent = 8,
    CopiedChannel = 9,
    HSV = 10,
    ToRed = 11,
    ToGreen = 12,
    ToBlue = 13,
    Elapsed = 14,
    ToOpacity = 15,
    Duration = 16,
    CopyOpacity = 17,
    KeyCount
};
}  // namespace ColorChannelKey

struct ColorChannelData {
    engine::Color3B fromColor = engine::colors::kWhite;
    engine::Color3B toColor = engine::colors::kWhite;
    float duration = 0;
    bool blending = false;
    // 1 or 2: the from colour follows that player colour; other values: no link.
    int playerLink = -1;
    int channel = 0;
    float fromOpacity = 1;
    float toOpacity = 1;
    platform::HSVValue hsv;
    // The channel whose colour this one copies; 0 for none.
    int copiedChannel = 0;
    bool copyOpacity = false;
    float elapsed = 0;

    static constexpr bool isValidChannel(int id) { return id >= 0 && id < kColorChannelSlots; }
    // Both ids can index the channel tables.
    bool hasValidIds() const { return isValidChannel(channel) && isValidChannel(copiedChannel); }
    // Whether a channel list writes it: it differs from an untouched custom channel.
    bool differsFromDefault() const;

    std::string getSaveString() const;
    // Reads a channel string over these values; a key that is absent reads
    // as 0, the channel id only fills an id that is still 0. An empty text
    // and one with an odd count of pieces change nothing.
    void setupFromString(std::string_view text);
};

}  // namespace state
