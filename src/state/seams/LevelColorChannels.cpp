/*
 * Chooses which kind of colour channel store new levels get, and converts any store to and from
 * its list text. Both conversions use only the virtual accessors, so they work alike for the plain
 * table and for an installed implementation.
 */
#include "state/seams/LevelColorChannels.h"

#include "platform/text/StringSplit.h"
#include "state/levels/ColorChannelTable.h"

namespace state {

namespace {
constexpr std::string_view kListSeparator = "|";

// A function-local static is built on first use, so a maker can be installed even during static
// initialisation elsewhere.
LevelColorChannels::Maker& installedMaker() {
    static LevelColorChannels::Maker maker;
    return maker;
}
}  // namespace

LevelColorChannels* LevelColorChannels::create() {
    // An empty std::function tests false, which leads to the plain table.
    if (const Maker& maker = installedMaker()) return maker();
    return ColorChannelTable::create();
}

void LevelColorChannels::setMaker(Maker maker) {
    installedMaker() = std::move(maker);
}

std::string LevelColorChannels::getListString() const {
    std::string list;
    for (const ColorChannelData& data : colorChannels()) {
        // Skipping default definitions loses nothing on reading, because colorChannel answers with
        // a default for a channel that is not stored.
        if (!data.differsFromDefault()) continue;
        list += data.getSaveString();
        list += kListSeparator;
    }
    return list;
}

void LevelColorChannels::setupFromListString(std::string_view list) {
    for (const std::string& piece : platform::splitAtCharacters(list, kListSeparator)) {
        ColorChannelData data;
        data.setupFromString(piece);
        if (data.hasValidIds()) setColorChannel(data);
    }
}

}  // namespace state
