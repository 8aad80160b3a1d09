/*
 * Turns one colour channel into a flat text of alternating keys and values joined by "_", and
 * reads it back. getSaveString leaves out several fields at their defaults, and setupFromString
 * collects the values by key before setting any field, so the order of the pairs does not matter.
 * Numbers are brought into range while reading.
 */
#include "state/levels/ColorChannelData.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "platform/text/NumberRange.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "platform/toolbox/GameToolbox.h"

namespace state {

namespace {

constexpr std::string_view kSeparator = "_";
// Must differ from kSeparator: the HSV text is itself one value, and a "_" inside it would be
// split into extra pieces.
constexpr std::string_view kHSVSeparator = "a";

using namespace ColorChannelKey;

using Values = std::array<std::string, KeyCount>;

// Clamps before narrowing, so 300 becomes 255 instead of wrapping round to 44.
std::uint8_t byteValue(const std::string& text) {
    return static_cast<std::uint8_t>(std::clamp(platform::parseLong(text), 0L, 255L));
}

int intValue(const std::string& text) {
    return static_cast<int>(std::clamp<long>(platform::parseLong(text), INT32_MIN, INT32_MAX));
}

// Numbers from other players' levels, kept to what a colour trigger can set:
// an opacity of 0 to 1 and a fade of up to 99999 s (its field's five characters).
constexpr platform::NumberRange kOpacityRange{0, 1, 1};
constexpr platform::NumberRange kFadeTimeRange{0, 99999, 0};
float realValue(const std::string& text, const platform::NumberRange& range) {
    return range.clean(platform::parseDouble(text));
}

// Appends one pair, with a separator in front only when something is already there. The text so
// never starts with "_" and always splits into an even number of pieces, as setupFromString
// requires.
void put(std::string& out, Key key, const auto& value) {
    if (!out.empty()) out += kSeparator;
    fmt::format_to(std::back_inserter(out), "{}{}{}", static_cast<int>(key), kSeparator, value);
}

}  // namespace

bool ColorChannelData::differsFromDefault() const {
    return channel >= ColorChannelID::FirstSpecial || fromColor != engine::colors::kWhite || blending ||
           fromOpacity != 1.0f || copiedChannel != 0 || playerLink > 0;
}

std::string ColorChannelData::getSaveString() const {
    std::string out;
    put(out, FromRed, fromColor.r);
    put(out, FromGreen, fromColor.g);
    put(out, FromBlue, fromColor.b);
    // The three parts go together: one that is not zero brings all three along, and a black target
    // colour is left out.
    if (toColor.r != 0 || toColor.g != 0 || toColor.b != 0) {
        put(out, ToRed, toColor.r);
        put(out, ToGreen, toColor.g);
        put(out, ToBlue, toColor.b);
    }
    if (playerLink != 0) put(out, PlayerLink, playerLink);
    if (duration != 0) put(out, Duration, duration);
    put(out, Channel, channel);
    if (blending) put(out, Blending, 1);
    put(out, FromOpacity, fromOpacity);
    put(out, ToOpacity, toOpacity);
    if (copyOpacity) put(out, CopyOpacity, 1);
    if (copiedChannel != 0) put(out, CopiedChannel, copiedChannel);
    if (!hsv.isDefault()) put(out, HSV, platform::GameToolbox::stringFromHSV(hsv, kHSVSeparator));
    if (elapsed > 0) put(out, Elapsed, elapsed);
    // Marks the opacity as really saved, so that a stored 0 can be told from a text with no
    // opacity at all.
    put(out, OpacityPresent, 1);
    return out;
}

void ColorChannelData::setupFromString(std::string_view text) {
    std::vector<std::string> pieces = platform::splitAtCharacters(text, kSeparator);
    // Text without complete pairs is refused whole, before any field has changed.
    if (pieces.empty() || pieces.size() % 2 != 0) return;
    Values values;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const long key = platform::parseLong(pieces[i]);
        // The range test guards the array index, so unknown keys are skipped. When a key appears
        // twice, the later value wins.
        if (key > 0 && key < KeyCount) values[key] = std::move(pieces[i + 1]);
    }
    fromColor = {byteValue(values[FromRed]), byteValue(values[FromGreen]), byteValue(values[FromBlue])};
    toColor = {byteValue(values[ToRed]), byteValue(values[ToGreen]), byteValue(values[ToBlue])};
    playerLink = intValue(values[PlayerLink]);
    duration = realValue(values[Duration], kFadeTimeRange);
    // A channel number set beforehand is kept; the text supplies it only while it is still 0.
    if (channel == 0) channel = intValue(values[Channel]);
    blending = platform::parseFlag(values[Blending]);
    copyOpacity = platform::parseFlag(values[CopyOpacity]);
    // Without the marker the start opacity is taken as fully opaque, whatever FromOpacity says.
    fromOpacity = platform::parseLong(values[OpacityPresent]) > 0
                      ? realValue(values[FromOpacity], kOpacityRange)
                      : 1.0f;
    toOpacity = realValue(values[ToOpacity], kOpacityRange);
    copiedChannel = intValue(values[CopiedChannel]);
    hsv = platform::GameToolbox::hsvFromString(values[HSV], kHSVSeparator);
    elapsed = realValue(values[Elapsed], kFadeTimeRange);
}

}  // namespace state
