// GameObject: the object save string, written and read.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/EffectGameObject.h"
#include "objects/savestring/ObjectKeys.h"
#include "objects/savestring/SaveKey.h"
#include "objects/savestring/SaveWriter.h"
#include "platform/text/NumberText.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/LevelTools.h"

namespace objects {

namespace {

constexpr std::size_t kInitialCapacity = 500;
constexpr float kGroundOffset = 90;  // y is stored above the ground line
// Beyond this a position is no level position: the section list alone would
// grow to a length of x / 100.
constexpr double kMaxCoordinate = 10'000'000;
constexpr std::string_view kHSVSeparator = "a";
// The editor keeps a rotation within one turn either way; a larger one in a
// shared level is read as the same turn (and can be written back as an int).
constexpr int kFullTurn = 360;

// A stored id that loads as another object. The created id also becomes the object's key, so the
// next save writes the new id: 104 loads as 915 with blending on and is saved as 915.
struct RemappedId {
    int stored;
    int created;
    int channel;  // for the colour trigger, 0 for none
    bool blend;
};

constexpr RemappedId kRemappedIds[] = {
    {104, 915, 0, true},
    {1008, 1292, 0, false},
};

// The retired colour triggers come back as the custom one on their channel.
std::optional<RemappedId> remappedId(int stored) {
    for (const RemappedId& r : kRemappedIds)
        if (r.stored == stored) return r;
    // A channel of 0 means the id is no retired trigger, and the stored id is then used as it is.
    if (int channel = ObjectId::retiredColorChannel(stored))
        return RemappedId{stored, ObjectId::ColorTrigger, channel, false};
    return std::nullopt;
}

// Indexed by the old slot number: slot 3 becomes channel 1 and slot 8 channel 1003. Entry 0 is a
// filler, since slot 0 reads the same as a missing key.
constexpr int kOldColorSlots[] = {0, 1005, 1006, 1, 2, 1007, 3, 4, 1003};

using save::appendFlag;
using save::appendReal;
using save::appendText;
void appendKey(fmt::memory_buffer& out, int key, int value) {
    save::appendInt(out, key, value);
}

// Whole coordinates are written as integers, others as "%g".
void appendCoordinate(fmt::memory_buffer& out, int key, float value) {
    // The cast drops the fraction and the comparison shows whether there was one. 45 is written as
    // 45 and 45.5 as 45.5, but the general format keeps six significant digits, so 12345.67
    // becomes 12345.7.
    auto whole = static_cast<long long>(value);
    if (static_cast<float>(whole) == value)
        fmt::format_to(std::back_inserter(out), ",{},{}", key, whole);
    else
        fmt::format_to(std::back_inserter(out), ",{},{:g}", key, value);
}

bool saneCoordinate(double v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}

// The scale is kept as a float: a value past the float range would read as
// an infinite scale.
bool saneScale(double v) {
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

}  // namespace

// The writer is virtual, so a subclass adds its own keys to the same buffer.
std::string GameObject::getSaveString() {
    fmt::memory_buffer out;
    out.reserve(kInitialCapacity);
    writeSaveString(out);
    return fmt::to_string(out);
}

void GameObject::writeSaveString(fmt::memory_buffer& out) {
    // The id opens the string without a comma. The pairs after it bring their own comma in front,
    // so one can be left out without leaving a gap.
    fmt::format_to(std::back_inserter(out), "1,{}", objectKey_);
    engine::Vec2 p = getPosition();
    appendCoordinate(out, key::kX, p.x);
    // A height of 105 is stored as 15; objectFromString adds the 90 back.
    appendCoordinate(out, key::kY, p.y - kGroundOffset);
    // A flip that is off is left out, because the reader takes a missing key as 0. The layer, z
    // order and rotation keys below follow the same rule.
    if (isFlipX()) appendFlag(out, key::kFlipX);
    if (isFlipY()) appendFlag(out, key::kFlipY);
    if (editor_.editorLayerID) appendKey(out, key::kEditorLayer, editor_.editorLayerID);
    if (editor_.editorLayerID2) appendKey(out, key::kEditorLayer2, editor_.editorLayerID2);
    if (groups_.groupCount > 0) appendText(out, key::kGroups, getGroupString());
    if (look_.customDontFade) appendFlag(out, key::kDontFade);
    if (editor_.objectID) appendKey(out, key::kEditorObjectId, editor_.objectID);
    if (look_.customObjectZ) appendKey(out, key::kZOrder, look_.customObjectZ);
    // Cut to whole degrees: 45.7 is saved as 45, and 0.5 becomes 0 and writes nothing.
    if (auto r = static_cast<int>(getRotation())) appendKey(out, key::kRotation, r);
    if (colors_.spriteColor01 && colors_.spriteColor01->getCustomColorMode())
        appendKey(out, key::kMainChannel, colors_.spriteColor01->getCustomColorMode());
    if (hasSecondaryColor() && colors_.spriteColor02 && colors_.spriteColor02->getCustomColorMode())
        appendKey(out, key::kSecondaryChannel, colors_.spriteColor02->getCustomColorMode());
    if (look_.customZLayer) appendKey(out, key::kZLayer, look_.customZLayer);
    // The default here is 1, not 0. On reading, a missing scale comes back as 0, which
    // objectFromString takes as "leave the scale alone".
    if (box_.customScale != 1) appendReal(out, key::kScale, box_.customScale);
    if (groups_.isGroupParent) appendFlag(out, key::kGroupParent);
    // The colour shift takes two keys, a flag and the value; the reader looks at the value only
    // when the flag is set.
    if (colors_.spriteColor01 && !colors_.spriteColor01->getHSVValue().isDefault()) {
        appendFlag(out, key::kMainHSVOn);
        fmt::format_to(
            std::back_inserter(out), ",{},{}", key::kMainHSV,
            platform::GameToolbox::stringFromHSV(colors_.spriteColor01->getHSVValue(), kHSVSeparator));
    }
    if (hasSecondaryColor() && colors_.spriteColor02 && !colors_.spriteColor02->getHSVValue().isDefault()) {
        appendFlag(out, key::kSecondaryHSVOn);
        fmt::format_to(
            std::back_inserter(out), ",{},{}", key::kSecondaryHSV,
            platform::GameToolbox::stringFromHSV(colors_.spriteColor02->getHSVValue(), kHSVSeparator));
    }
    if (objectKey_ == ObjectId::SecretCoin) appendKey(out, key::kCoinId, uniqueID_);
    if (traitsHaveEditorToggle()) appendKey(out, key::kEditorToggle, editor_.editorSelected ? 1 : 0);
    // Base64 has no comma in its alphabet, so commas typed into the text cannot split the pairs.
    if (objectKey_ == ObjectId::TextObject)
        fmt::format_to(std::back_inserter(out), ",{},{}", key::kText,
                       state::LevelTools::base64EncodeString(*textBlockString_));
}

std::string GameObject::getGroupString() const {
    fmt::memory_buffer out;
    for (int i = 0; i < groups_.groupCount; ++i) {
        // Ids of 0 or less are skipped, and the dot is added only once something is written: 3, 0
        // and 12 give "3.12".
        if (groups_.ids[i] <= 0) continue;
        if (out.size()) out.push_back('.');
        fmt::format_to(std::back_inserter(out), "{}", groups_.ids[i]);
    }
    return fmt::to_string(out);
}

void GameObject::loadGroupsFromString(std::string_view text) {
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('.', pos);
        // The last piece has no dot behind it, so it ends at the text's end; pos then moves one
        // past the size and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        long id = platform::parseLong(text.substr(pos, end - pos));
        // The range is checked while the id is still a long, so a huge number cannot shrink into a
        // valid id in the cast.
        if (id > 0 && id <= ObjectGroups::kMaxGroupId) addToGroup(static_cast<int>(id));
        pos = end + 1;
    }
}

// Checks the numbers first, then creates the object, fills its plain fields, runs the setup calls
// and last applies transform and colours. Returns null when a number fails the check or the id
// creates no object.
GameObject* GameObject::objectFromString(std::string_view text) {
    ObjectKeys keys(text);
    int id = keys.getInt(key::kId);
    const std::optional<RemappedId> remap = remappedId(id);
    if (remap) id = remap->created;

    // Level strings come from other players: a position or scale that is no
    // number, or far beyond any level, gives no object rather than a broken one.
    double x = keys.getDouble(key::kX), y = keys.getDouble(key::kY), scale = keys.getDouble(key::kScale);
    // The height is tested with the ground offset added, as that sum is what the start position
    // receives. Missing keys read as 0 and pass.
    if (!saneCoordinate(x) || !saneCoordinate(y + kGroundOffset) || !saneScale(scale)) return nullptr;

    GameObject* object = createWithKey(id);
    if (!object) return nullptr;
    bool flipX = keys.getFlag(key::kFlipX), flipY = keys.getFlag(key::kFlipY);
    // The remainder keeps its sign: 725 becomes 5 and -450 becomes -90.
    int rotation = keys.getInt(key::kRotation) % kFullTurn;
    object->setObjectKey(id);
    object->look_.customZLayer = keys.getInt(key::kZLayer);
    // Kept to what the group dialog sets: a portal's back half lies a fixed
    // step below its front, which the int range must hold.
    object->look_.customObjectZ =
        std::clamp(keys.getInt(key::kZOrder), -ObjectLook::kMaxCustomObjectZ, ObjectLook::kMaxCustomObjectZ);
    // The two single group keys are read besides the dotted list, though writeSaveString writes
    // only the list.
    object->addToGroup(keys.getInt(key::kOldGroup));
    object->addToGroup(keys.getInt(key::kOldGroup2));
    object->loadGroupsFromString(keys.get(key::kGroups));
    object->groups_.isGroupParent = keys.getFlag(key::kGroupParent);
    if (scale != 0) object->updateCustomScale(static_cast<float>(scale));
    object->look_.customDontFade = keys.getFlag(key::kDontFade);
    if (id == ObjectId::SecretCoin) object->uniqueID_ = keys.getInt(key::kCoinId);
    if (id == ObjectId::TextObject)
        object->updateTextObject(state::LevelTools::base64DecodeString(std::string(keys.get(key::kText))));
    if (object->traitsHaveEditorToggle()) object->editor_.editorSelected = keys.getFlag(key::kEditorToggle);

    object->customSetup();
    // Here subclasses read their own keys, such as a teleport entry's exit height or a start
    // position's settings.
    object->customObjectSetup(keys);
    object->addGlow();
    object->addColorSprite();
    object->setupCustomSprites();

    object->setFlipX(flipX);
    object->setFlipY(flipY);
    // The start values get the same flips and rotation as the object itself, so both agree after
    // loading.
    object->placement_.startFlipX = flipX;
    object->placement_.startFlipY = flipY;
    object->editor_.editorLayerID = keys.getInt(key::kEditorLayer);
    object->editor_.editorLayerID2 = keys.getInt(key::kEditorLayer2);
    // An object that cannot rotate freely takes quarter turns only: 90 stays, 45 becomes 0.
    if (!object->canRotateFree() && rotation % 90 != 0) rotation = 0;
    object->setRotation(static_cast<float>(rotation));
    object->placement_.startRotation = static_cast<float>(rotation);
    object->setStartPos({static_cast<float>(x), static_cast<float>(y + kGroundOffset)});
    object->getObjectTextureRect();

    // Comes after customObjectSetup, so the channel of a retired trigger overrides one set there.
    if (remap && remap->channel) object->colors_.customColorIdx = remap->channel;
    if (remap && remap->blend)
        if (auto* trigger = dynamic_cast<EffectGameObject*>(object)) trigger->setCustomColorBlend(true);

    // Does nothing without a record, without the flag or for a default value, so the shift is
    // enabled only where it changes the colour.
    auto loadHSV = [&](ZVSpriteColor* record, int gate, int value) {
        if (!record || !keys.getFlag(gate)) return;
        platform::HSVValue hsv = keys.getHSV(value);
        if (hsv.isDefault()) return;
        record->setEnableHSV(true);
        record->setHSVValue(hsv);
    };
    loadHSV(object->colors_.spriteColor01.get(), key::kMainHSVOn, key::kMainHSV);
    if (object->hasSecondaryColor())
        loadHSV(object->colors_.spriteColor02.get(), key::kSecondaryHSVOn, key::kSecondaryHSV);
    // An old slot key shuts out both channel keys, even when the slot lies outside 1 to 8 and sets
    // nothing. Slot 5 gives channel 1007, which goes to the secondary colour if the object has one
    // and to the main colour otherwise.
    if (int slot = keys.getInt(key::kOldColorSlot)) {
        if (slot >= 1 && slot <= 8) {
            int c = kOldColorSlots[slot];
            if (object->hasSecondaryColor())
                object->setSecondaryColorMode(c);
            else
                object->setMainColorMode(c);
        }
    } else {
        // A channel of 0 or a missing key leaves the colour mode the object already has.
        if (int c = keys.getInt(key::kMainChannel)) object->setMainColorMode(c);
        if (int c = keys.getInt(key::kSecondaryChannel); c && object->hasSecondaryColor())
            object->setSecondaryColorMode(c);
    }
    // Runs last, when the colour modes and shifts above are in place.
    object->saveActiveColors();
    return object;
}

}  // namespace objects
