/*
 * Builds map packs from the numbered fields of a server dictionary and measures the player's
 * progress through them. The level text is split into a list of ids, and progress comes from
 * asking GameStatsManager about each id, so nothing about completion is stored in the pack.
 * Colours and numbers are parsed once, at creation.
 */
#include "state/records/ZVMapPack.h"

#include "platform/text/NumberText.h"
#include "platform/text/StringSplit.h"
#include "state/stats/GameStatsManager.h"

namespace state {

namespace {
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr std::size_t kColorPieces = 3;

// Hands out 0, 1, 2... for the life of the process; the count is not saved.
int nextPackSerial() {
    static int serial = 0;
    return serial++;
}

int serverInt(const engine::Dictionary* d, const char* key) {
    return static_cast<int>(platform::parseLong(d->valueForKey(key)));
}

engine::Color3B colorFromText(const std::string& text) {
    std::vector<std::string> pieces = platform::splitAtCharacters(text, ",");
    // Text with fewer than three pieces gives white as a whole, never a partly read colour; pieces
    // past the third are ignored.
    if (pieces.size() < kColorPieces) return kWhite;
    // The mask keeps the low byte, so 255 stays 255 and 256 becomes 0.
    auto channel = [&](std::size_t i) { return static_cast<uint8_t>(platform::parseLong(pieces[i]) & 0xFF); };
    return {channel(0), channel(1), channel(2)};
}
}  // namespace

ZVMapPack* ZVMapPack::create() {
    return engine::create<ZVMapPack>();
}

bool ZVMapPack::init() {
    mID_ = nextPackSerial();
    color1_ = color2_ = kWhite;
    return true;
}

ZVMapPack* ZVMapPack::create(const engine::Dictionary* d) {
    if (!d) return nullptr;
    ZVMapPack* pack = create();
    pack->packID_ = serverInt(d, "1");
    pack->packName_ = d->valueForKey("2");
    pack->packStars_ = serverInt(d, "4");
    pack->packCoins_ = serverInt(d, "5");
    pack->packDifficulty_ = serverInt(d, "6");
    // The raw text is kept beside the list that parsePackLevels makes from it; calling that method
    // alone leaves packLevels_ unchanged.
    pack->packLevels_ = d->valueForKey("3");
    pack->parsePackLevels(pack->packLevels_);
    pack->parsePackColors(d->valueForKey("7"), d->valueForKey("8"));
    return pack;
}

void ZVMapPack::parsePackLevels(const std::string& text) {
    levels_ = platform::splitToStringArray(text, ",");
}

void ZVMapPack::parsePackColors(const std::string& text1, const std::string& text2) {
    color1_ = colorFromText(text1);
    color2_ = colorFromText(text2);
}

int ZVMapPack::totalMaps() const {
    return levels_ ? static_cast<int>(levels_->count()) : 0;
}

// Asks afresh on every call. An id listed twice counts twice here, as it does in totalMaps, so the
// two stay comparable.
int ZVMapPack::completedMaps() const {
    int completed = 0;
    if (!levels_) return 0;
    GameStatsManager* stats = GameStatsManager::sharedState();
    for (engine::Object* id : *levels_)
        if (stats->hasCompletedOnlineLevel(static_cast<engine::String*>(id)->intValue())) ++completed;
    return completed;
}

bool ZVMapPack::hasCompletedMapPack() const {
    // Without the first test an empty pack would pass as complete, since 0 >= 0.
    return totalMaps() > 0 && completedMaps() >= totalMaps();
}

}  // namespace state
