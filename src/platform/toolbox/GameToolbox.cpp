/*
 * Changes colours, converts HSV values and key and value lists to and from text, merges integer
 * dictionaries and does the arithmetic of rows and turned offsets. A colour goes through toHsv,
 * has its hue, saturation and brightness adjusted in transformColor and comes back through
 * fromHsv. The text functions split their input into pieces first and then check the count of
 * pieces before reading them. The functions keep no state between calls, so they need no order
 * among themselves.
 */
#include "platform/toolbox/GameToolbox.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/net/HttpResponse.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/text/NumberRange.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"

namespace platform {

namespace {

constexpr double kFullCircle = 360;
constexpr double kSectorDegrees = 60;
// Saturation and brightness never reach 0, so a hue survives a round trip.
constexpr double kMinimumShare = static_cast<double>(0.0001f);
constexpr std::size_t kHsvFields = 5;
constexpr float kChannelMax = 255;
constexpr const char* kFailedAnswer = "-1";

// What the HSV sliders can set: a hue turn of half a circle either way, a
// factor up to 2, or an amount added of up to 1 either way.
constexpr NumberRange kHueRange{-180, 180, 0};
constexpr NumberRange kShareFactorRange{0, 2, 1};
constexpr NumberRange kShareAmountRange{-1, 1, 0};

// Which of v, p, q and t each sector of the hue circle puts in red, green and blue.
enum SectorValue { V, P, Q, T };
constexpr SectorValue kSectorChannels[][3] = {{V, T, P}, {Q, V, P}, {P, V, T},
                                              {P, Q, V}, {T, P, V}, {V, P, Q}};
constexpr int kLastSector = 5;  // also every hue outside the circle

struct Hsv {
    double h, s, v;
};

// The standard hexcone conversion; black gives hue -1, other greys hue 0.
Hsv toHsv(double r, double g, double b) {
    // Expects channels as shares from 0 to 1. The black and grey returns come before the
    // divisions, so neither max nor delta is 0 there.
    double max = std::max({r, g, b});
    double min = std::min({r, g, b});
    double delta = max - min;
    if (max == 0) return {-1, 0, 0};
    if (delta == 0) return {0, 0, max};
    double h;
    // Each branch gives the distance in sixths of the circle from red (0), green (2) or blue (4).
    // Orange 1, 0.5, 0 has delta 1, so h is 0.5 and becomes 30 degrees.
    if (r == max)
        h = (g - b) / delta;
    else if (g == max)
        h = 2 + (b - r) / delta;
    else
        h = 4 + (r - g) / delta;
    h *= kSectorDegrees;
    // Only the red branch with more blue than green gets here below 0: 1, 0, 0.5 gives -30 and so
    // 330.
    if (h < 0) h += kFullCircle;
    return {h, delta / max, max};
}

// The result lies between kMinimumShare and 1. An infinite or NaN amount counts as no change and
// returns the share as it came, even a 0.
double adjustShare(double share, float amount, bool absolute) {
    if (!std::isfinite(amount)) return share;
    double adjusted = absolute ? share + amount : share * amount;
    if (adjusted >= 1) return 1;
    return adjusted <= kMinimumShare ? kMinimumShare : adjusted;
}

// Truncates, so a share of 0.5 gives 127, and kMinimumShare (0.0255 of a channel step) gives 0.
// The clamp comes before the cast because a negative double has no defined value as uint8_t, and
// fromHsv can produce one for black's hue of -1.
uint8_t toChannel(double share) {
    double value = std::trunc(share * kChannelMax);
    return static_cast<uint8_t>(std::clamp(value, 0.0, static_cast<double>(kChannelMax)));
}

engine::Color3B fromHsv(Hsv hsv) {
    // transformColor may hand over exactly 360, which is the same hue as 0.
    double h = hsv.h >= kFullCircle ? 0 : hsv.h;
    double scaled = h / kSectorDegrees;
    // Hue 210 scales to 3.5, so sector 3 with f 0.5. At full saturation and brightness p is 0, q
    // 0.5 and v 1, and the row {P, Q, V} gives 0, 127, 255.
    int sector = static_cast<int>(scaled);  // toward zero
    double f = scaled - sector;
    double v = hsv.v, s = hsv.s;
    // p is the lowest channel, q falls from v to p as f grows across a sector, and t rises from p
    // to v.
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double values[] = {v, p, q, t};
    const auto& channels = kSectorChannels[sector >= 0 && sector < kLastSector ? sector : kLastSector];
    return {toChannel(values[channels[0]]), toChannel(values[channels[1]]), toChannel(values[channels[2]])};
}

}  // namespace

engine::Color3B GameToolbox::transformColor(engine::Color3B color, const HSVValue& value) {
    // Returns before the conversion, which truncates channels and lifts a saturation of 0 to
    // kMinimumShare.
    if (value.isDefault()) return color;
    Hsv hsv = toHsv(color.r / kChannelMax, color.g / kChannelMax, color.b / kChannelMax);
    if (value.hue != 0 && std::isfinite(value.hue)) {
        hsv.h += value.hue;
        // One turn is enough for hues that start in the circle and move by up to 360. For example
        // 350.5 + 20 is 370.5, cut to 370 and then to 10. A hue of 30 moved by -800 is still -410
        // after one turn, and the last step makes it -50 + 360 = 310.
        if (hsv.h < 0)
            hsv.h += kFullCircle;
        else if (hsv.h > kFullCircle)
            hsv.h = std::fmod(std::trunc(hsv.h), kFullCircle);  // whole degrees only
        // Beyond a full turn either way (only a value that was never cleaned):
        // the same whole-degree remainder, taken without an integer cast.
        if (hsv.h < 0) hsv.h = std::fmod(std::trunc(hsv.h), kFullCircle) + kFullCircle;
    }
    // Both shares are adjusted even when only the hue changes, so the lower limit applies to every
    // value that isn't the default.
    hsv.s = adjustShare(hsv.s, value.saturation, value.absoluteSaturation);
    hsv.v = adjustShare(hsv.v, value.brightness, value.absoluteBrightness);
    return fromHsv(hsv);
}

engine::Color3B GameToolbox::transformColor(engine::Color3B color, float hue, float saturation,
                                            float brightness) {
    return transformColor(color, HSVValue{hue, saturation, brightness, true, true});
}

engine::Color3B GameToolbox::multipliedColorValue(engine::Color3B a, engine::Color3B b, float factor) {
    // With the factor in 0..1 the mix stays between the two channels, so the cast back to uint8_t
    // can't overflow.
    factor = std::clamp(factor, 0.0f, 1.0f);
    auto mix = [factor](uint8_t from, uint8_t to) {
        // The difference is taken as int and may be negative: from 200 to 100 by 0.25 gives 175.
        return static_cast<uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * factor);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

std::string GameToolbox::stringFromHSV(const HSVValue& value, std::string_view separator) {
    // Argument 0 is the separator, reused between the five fields. The default value with a comma
    // gives 0,1,1,0,0, the field order that hsvFromString reads.
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}", separator, formatG(value.hue),
                       formatG(value.saturation), formatG(value.brightness), value.absoluteSaturation ? 1 : 0,
                       value.absoluteBrightness ? 1 : 0);
}

HSVValue GameToolbox::hsvFromString(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = splitAtCharacters(text, separators);
    // Pieces after the fifth are ignored.
    if (pieces.size() < kHsvFields) return {};
    // The flags come last in the text but are read first, because they decide which range and
    // which neutral value (0 for an amount, 1 for a factor) apply to the two shares.
    bool absoluteSaturation = parseFlag(pieces[3]), absoluteBrightness = parseFlag(pieces[4]);
    auto share = [](const std::string& text, bool absolute) {
        return (absolute ? kShareAmountRange : kShareFactorRange).clean(parseDouble(text));
    };
    return {kHueRange.clean(parseDouble(pieces[0])), share(pieces[1], absoluteSaturation),
            share(pieces[2], absoluteBrightness), absoluteSaturation, absoluteBrightness};
}

engine::Dictionary* GameToolbox::stringSetupToDict(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = splitAtCharacters(text, separators);
    // The even count guarantees that pieces[i + 1] exists for every key in the loop. Empty keys
    // are passed on here, unlike in stringSetupToMap.
    if (pieces.size() % 2 != 0) return nullptr;
    engine::Dictionary* dict = engine::Dictionary::create();
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        dict->setObject(engine::String::create(std::move(pieces[i + 1])), pieces[i]);
    return dict;
}

std::map<std::string, std::string> GameToolbox::stringSetupToMap(std::string_view text,
                                                                 std::string_view separators) {
    std::vector<std::string> pieces = splitAtCharacters(text, separators);
    std::map<std::string, std::string> map;
    // Testing i + 1 drops a last key without a value: the pieces a, 1, b give a map holding only
    // a.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        if (!pieces[i].empty()) map[pieces[i]] = std::move(pieces[i + 1]);
    return map;
}

std::string GameToolbox::getResponse(const engine::HttpResponse* response) {
    if (!response || !response->succeeded || response->body.empty()) return kFailedAnswer;
    return response->body;
}

void GameToolbox::mergeDictsSaveLargestInt(engine::Dictionary* target, const engine::Dictionary* source) {
    if (!target || !source) return;
    // A null object, or one that isn't an engine::String, counts as 0. A source value of -5
    // against such an entry is therefore stored as 0.
    auto intValue = [](const engine::Object* object) {
        auto* text = dynamic_cast<const engine::String*>(object);
        return text ? text->intValue() : 0;
    };
    for (const engine::Dictionary::Entry* entry : source->entries()) {
        engine::Object* current =
            entry->isIntKey() ? target->objectForKey(entry->intKey()) : target->objectForKey(entry->strKey());
        // A new string is stored for each source key, even when the target's number was already
        // the larger, so the two dictionaries don't share the value object.
        auto* larger =
            engine::String::create(fmt::format("{}", std::max(intValue(current), intValue(entry->value))));
        // Integer and string keys are looked up and written back in their own form, so the entry
        // read is the entry replaced.
        if (entry->isIntKey())
            target->setObject(larger, entry->intKey());
        else
            target->setObject(larger, entry->strKey());
    }
}

}  // namespace platform

// --- layout and objects -----------------------------------------------------------

namespace platform {

namespace {

float scaledWidth(const engine::Node* node) {
    return node->getContentSize().width * node->getScaleX();
}

// Which turns negate x and which negate y, for each pair of flips.
struct FlipSigns {
    bool flipX, flipY;
    int negateX[2];
    int negateY[2];
};
// The signs apply after getRelativeOffset has swapped the axes. Without flips at 90 degrees, (10,
// 0) becomes (0, 10) and then (0, -10).
constexpr FlipSigns kFlipSigns[] = {
    {false, false, {180, 270}, {90, 180}},
    {false, true, {90, 180}, {0, 90}},
    {true, false, {0, 270}, {180, 270}},
    {true, true, {0, 90}, {0, 270}},
};

// Exact comparison works because multiples of 90 are exact as floats; a turn of 90.5 matches
// nothing.
bool isOneOf(float rotation, const int (&turns)[2]) {
    return rotation == static_cast<float>(turns[0]) || rotation == static_cast<float>(turns[1]);
}

}  // namespace

void GameToolbox::alignItemsHorisontally(const std::vector<engine::Node*>& nodes, float gap,
                                         engine::Vec2 position) {
    // Starts at -gap because each node adds a gap, leaving one fewer than the nodes. Widths 20 and
    // 40 with gap 10 total 70, so the centres fall at -25 and 15 from the position.
    float total = -gap;
    for (const engine::Node* node : nodes) {
        if (!node) break;
        total += gap + scaledWidth(node);
    }
    float x = -total / 2;
    for (engine::Node* node : nodes) {
        // Must stop at the same entry as the measuring loop, or the row would not be centred.
        if (!node) break;
        const float w = scaledWidth(node);
        // x is the left edge of the node's slot, and the node is put at the slot's middle, which
        // suits an anchor at the centre.
        node->setPosition(position.x + x + w * 0.5f, position.y);
        x += gap + w;
    }
}

void GameToolbox::alignItemsHorisontally(const engine::Array* nodes, float gap, engine::Vec2 position) {
    if (!nodes) return;
    std::vector<engine::Node*> row;
    // An item that isn't a node becomes null here and so ends the row, just as a null entry does.
    for (const engine::Ref<engine::Object>& item : *nodes)
        row.push_back(dynamic_cast<engine::Node*>(item.get()));
    alignItemsHorisontally(row, gap, position);
}

engine::Vec2 GameToolbox::getRelativeOffset(const engine::Sprite* object, engine::Vec2 offset) {
    if (!object || (offset.x == 0 && offset.y == 0)) return offset;
    float rotation = object->getRotation();
    // Quarter turns exchange the axes whichever way they go, so this tests the size of the angle
    // before the sign is folded away.
    if (std::fabs(rotation) == 90 || std::fabs(rotation) == 270) std::swap(offset.x, offset.y);
    // Brings -90 to 270, the form the table uses.
    if (rotation < 0) rotation += 360;
    for (const FlipSigns& signs : kFlipSigns) {
        // The four rows cover each pair of flips once, so exactly one row applies.
        if (signs.flipX != object->isFlipX() || signs.flipY != object->isFlipY()) continue;
        if (isOneOf(rotation, signs.negateX)) offset.x = -offset.x;
        if (isOneOf(rotation, signs.negateY)) offset.y = -offset.y;
    }
    return offset;
}

void GameToolbox::postClipVisit(engine::RenderContext& ctx) {
    ctx.clearScissor();
}

void GameToolbox::openAppPage() {
    PlatformToolbox::openAppPage();
}

}  // namespace platform
