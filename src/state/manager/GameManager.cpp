/*
 * Keeps unlocks and game variables as short text entries in one dictionary, valueKeeper_, and the
 * editor's custom objects in another, customObjects_. Both are created on the first write, so
 * readers check for null. An achievement report that reaches 100 percent looks up the reward,
 * turns it into an unlock key and stores that as a flag. The art loaders each remember one loaded
 * index and swap textures when it changes. Platform and texture services are optional and are
 * checked before use.
 */
#include "state/manager/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/NumberText.h"
#include "state/achievements/AchievementManager.h"
#include "state/bindings/KeybindingsManager.h"
#include "state/manager/GameServices.h"
#include "state/manager/GameVariable.h"
#include "state/online/AccountStore.h"
#include "state/online/OnlineLevelStore.h"
#include "state/online/SongStore.h"
#include "state/stats/GameStatsManager.h"

namespace state {

namespace {

// Sets game variables apart from the unlock flags, which share valueKeeper_ under keys such as i_5
// or c1_7.
constexpr const char* kVariablePrefix = "gv_";
// These limits are the highest ids that need no flag, compared with id <= limit. Cubes 1 to 4 are
// free, and because colour ids start at 0, the limit 3 frees four colours: 0, 1, 2 and 3.
constexpr int kAlwaysUnlockedCubes = 4;
constexpr int kAlwaysUnlockedIcons = 1;
constexpr int kAlwaysUnlockedColors = 3;
constexpr int kMaxFont = 11;
constexpr int kMaxBackground = 13;
constexpr int kMaxGround = 11;
// Grounds from here up to kMaxGround, so 8 to 11, come as two images, and loadGround has to add
// and remove both.
constexpr int kFirstTwoLayerGround = 8;
constexpr int kLevelCount = 20;

// There are 29 entries, indices 0 to 28. Colours are referred to by index, from kColorPositions
// among others, so a new one belongs at the end.
constexpr engine::Color3B kPalette[] = {
    {125, 255, 0},   {0, 255, 0},     {0, 255, 125}, {0, 255, 255}, {0, 125, 255}, {0, 0, 255},
    {125, 0, 255},   {255, 0, 255},   {255, 0, 125}, {255, 0, 0},   {255, 125, 0}, {255, 255, 0},
    {255, 255, 255}, {185, 0, 255},   {255, 185, 0}, {0, 0, 0},     {0, 200, 255}, {175, 175, 175},
    {90, 90, 90},    {255, 125, 125}, {0, 175, 75},  {0, 125, 125}, {0, 75, 175},  {75, 0, 175},
    {125, 0, 125},   {175, 0, 75},    {175, 75, 0},  {125, 125, 0}, {75, 175, 0},
};

// Garage position -> palette index, for the positions that differ.
constexpr std::pair<int, int> kColorPositions[] = {{4, 16},  {5, 4},   {6, 5},  {7, 6},   {8, 13},
                                                   {9, 7},   {10, 8},  {11, 9}, {12, 19}, {13, 10},
                                                   {15, 11}, {16, 12}, {19, 15}};

// A resolution key is the place in this list plus one: key 1 is 640 x 480 and key 27 is 3840 x
// 2160. Inserting a size in the middle would change the meaning of the later keys.
constexpr engine::Size kResolutions[] = {
    {640, 480},   {720, 480},   {720, 576},   {800, 600},   {1024, 768},  {1152, 864},  {1176, 664},
    {1280, 720},  {1280, 768},  {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},
    {1440, 900},  {1600, 900},  {1600, 1024}, {1600, 1200}, {1680, 1050}, {1768, 992},  {1920, 1080},
    {1920, 1200}, {1920, 1440}, {2048, 1536}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

// Reward kind word -> what it unlocks.
struct RewardKind {
    std::string_view word;
    // Chooses which of the other fields counts: true uses mainColor, false uses icon. The Cube in
    // the two colour rows is only a filler.
    bool color;
    IconType icon;
    bool mainColor;
};
constexpr RewardKind kRewardKinds[] = {
    {"icon", false, IconType::Cube, false},   {"ship", false, IconType::Ship, false},
    {"ball", false, IconType::Ball, false},   {"bird", false, IconType::Bird, false},
    {"dart", false, IconType::Dart, false},   {"special", false, IconType::Special, false},
    {"robot", false, IconType::Robot, false}, {"color", true, IconType::Cube, true},
    {"color2", true, IconType::Cube, false},
};

std::string variableKey(std::string_view key) {
    return kVariablePrefix + std::string(key);
}

}  // namespace

// Drops the game manager before the stores, because its sections_ holds bare pointers to them. The
// base call must be qualified, since this method hides the one in Singleton and a plain call would
// recurse.
void GameManager::resetSharedState() {
    Singleton<GameManager>::resetSharedState();
    AchievementManager::resetSharedState();
    GameStatsManager::resetSharedState();
    KeybindingsManager::resetSharedState();
    OnlineLevelStore::resetSharedState();
    SongStore::resetSharedState();
    AccountStore::resetSharedState();
}

bool GameManager::init() {
    GManager::init();
    // The file name and the three sections are set before setup(), so they are in place for
    // whatever it starts.
    fileName_ = kFileName;
    registerSaveSection(SaveSlot::OnlineLevels, OnlineLevelStore::sharedState());
    registerSaveSection(SaveSlot::SongDownloads, SongStore::sharedState());
    registerSaveSection(SaveSlot::Account, AccountStore::sharedState());
    setup();
    return true;
}

void GameManager::registerSaveSection(SaveSlot slot, SaveSection* section) {
    // The slot's number is the array index, so each SaveSlot value must lie in 0 to 2. A second
    // registration for a slot replaces the first.
    sections_[static_cast<int>(slot)] = section;
}

SaveSection* GameManager::saveSection(SaveSlot slot) const {
    return sections_[static_cast<int>(slot)];
}

// --- game variables -----------------------------------------------------------

bool GameManager::getGameVariable(std::string_view key) const {
    return valueKeeper_ && platform::parseFlag(valueKeeper_->valueForKey(variableKey(key)));
}

void GameManager::setGameVariable(std::string_view key, bool on) {
    storeFlag(variableKey(key), on);
    // Writing this variable, on or off, also ends the temporary test flag. toggleGameVariable gets
    // the same effect because it comes through here.
    if (key == GameVariable::SmoothFix) testSmoothFix_ = false;
}

int GameManager::getIntGameVariable(std::string_view key) const {
    // Flags and numbers share the gv_ keys, so a variable stored by setGameVariable reads here as
    // 1 or 0.
    return valueKeeper_ ? static_cast<int>(platform::parseLong(valueKeeper_->valueForKey(variableKey(key))))
                        : 0;
}

void GameManager::setIntGameVariable(std::string_view key, int value) {
    if (!valueKeeper_) valueKeeper_ = engine::Dictionary::create();
    valueKeeper_->setObject(engine::String::create(fmt::format("{}", value)), variableKey(key));
}

void GameManager::storeFlag(const std::string& key, bool on) {
    if (!valueKeeper_) valueKeeper_ = engine::Dictionary::create();
    // Switching off writes 0 and leaves the entry in place, so a locked item can have a key in the
    // dictionary. Code that looks at the keys must read the value too.
    valueKeeper_->setObject(engine::String::create(on ? "1" : "0"), key);
}

// --- unlocks ------------------------------------------------------------------

std::string GameManager::iconKey(int id, IconType type) {
    // Cube has no case of its own and falls to the default, so cube 5 becomes i_5 while ship 5
    // becomes ship_5. Flags are found again by these exact texts; changing a prefix would orphan
    // the ones already stored.
    switch (type) {
        case IconType::Ship:
            return fmt::format("ship_{}", id);
        case IconType::Ball:
            return fmt::format("ball_{}", id);
        case IconType::Bird:
            return fmt::format("bird_{}", id);
        case IconType::Dart:
            return fmt::format("dart_{}", id);
        case IconType::Robot:
            return fmt::format("robot_{}", id);
        case IconType::Special:
            return fmt::format("special_{}", id);
        default:
            return fmt::format("i_{}", id);
    }
}

std::string GameManager::colorKey(int id, bool main) {
    // The same colour has two independent flags, one for each use: colour 7 is c1_7 as main colour
    // and c0_7 as second colour.
    return fmt::format("c{}_{}", main ? 1 : 0, id);
}

bool GameManager::isIconUnlocked(int id, IconType type) const {
    const int free = type == IconType::Cube ? kAlwaysUnlockedCubes : kAlwaysUnlockedIcons;
    // Free ids are answered before the dictionary is looked at, so a stored 0 cannot lock them,
    // and they are available even when valueKeeper_ does not exist yet.
    if (id <= free) return true;
    return valueKeeper_ && platform::parseFlag(valueKeeper_->valueForKey(iconKey(id, type)));
}

bool GameManager::isColorUnlocked(int id, bool main) const {
    if (id <= kAlwaysUnlockedColors) return true;
    return valueKeeper_ && platform::parseFlag(valueKeeper_->valueForKey(colorKey(id, main)));
}

void GameManager::resetAllIcons() {
    // Colours 0 and 3 and shape id 1 all lie within the always unlocked limits, so the reset
    // selects nothing the player would have to earn.
    setPlayerColor(0);
    setPlayerColor2(3);
    setPlayerFrame(1);
    setPlayerShip(1);
    setPlayerBall(1);
    setPlayerBird(1);
    setPlayerDart(1);
    setPlayerRobot(1);
    setPlayerStreak(1);
    setPlayerGlow(false);
    setPlayerIconType(IconType::Cube);
}

// --- colours, resolutions, level art --------------------------------------------

engine::Color3B GameManager::colorForIdx(int index) {
    // An index outside 0 to 28 gives white and never reads past the table.
    if (index < 0 || index >= static_cast<int>(std::size(kPalette))) return {255, 255, 255};
    return kPalette[index];
}

// Maps a place in the garage to a palette index, for use with colorForIdx. Position 4 gives index
// 16, the colour {0, 200, 255}; position 14 is not listed and stays 14. The listed pairs only
// rearrange indices among positions 4 to 19, so no colour appears twice or gets lost; a new pair
// must keep that.
int GameManager::colorForPos(int position) {
    for (const auto& [pos, index] : kColorPositions)
        if (pos == position) return index;
    return position;
}

engine::Size GameManager::resolutionForKey(int key) const {
    // Keys start at 1, hence the minus one. Key 0 and others outside the table mean the display's
    // own size, or 0 x 0 when there are no platform services.
    if (key >= 1 && key <= static_cast<int>(std::size(kResolutions))) return kResolutions[key - 1];
    PlatformServices* platform = GameServices::get().platform;
    return platform ? platform->displaySize() : engine::Size{0, 0};
}

void GameManager::loadFont(int index) {
    const int clamped = std::clamp(index, 0, kMaxFont);
    if (clamped == loadedFontIdx_) return;
    TextureCache* textures = GameServices::get().textures;
    // Index 0 stands for bigFont, which is not loaded or removed here, so only fonts 1 to 11 have
    // a texture to swap. Going from font 3 to 0 removes zvFont03.png and adds nothing.
    if (textures && loadedFontIdx_ != 0)
        textures->removeTexture(fmt::format("zvFont{:02}.png", loadedFontIdx_));
    if (textures && index > 0) textures->addImage(fmt::format("zvFont{:02}.png", clamped), false);
    loadedFontIdx_ = clamped;
}

std::string GameManager::getFontFile(int index) {
    const int clamped = std::clamp(index, 0, kMaxFont);
    loadFont(clamped);
    // The name is built from the clamped index, so it matches the texture loadFont has just
    // brought in: 15 becomes 11 and gives zvFont11.fnt.
    return clamped < 1 ? "bigFont.fnt" : fmt::format("zvFont{:02}.fnt", clamped);
}

std::string GameManager::getFontTexture(int index) {
    const int clamped = std::clamp(index, 0, kMaxFont);
    loadFont(clamped);
    return clamped < 1 ? "bigFont.png" : fmt::format("zvFont{:02}.png", clamped);
}

void GameManager::loadBackground(int index) {
    index = std::clamp(index, 1, kMaxBackground);
    // loadedBGIdx_ is 0 when nothing is loaded, and the clamp never yields 0, so the first call
    // always goes on. Asking again for the same background costs nothing, but also does not pick
    // up a changed performanceMode_.
    if (index == loadedBGIdx_) return;
    if (TextureCache* textures = GameServices::get().textures) {
        if (loadedBGIdx_ != 0) textures->removeTexture(fmt::format("game_bg_{:02}_001.png", loadedBGIdx_));
        textures->addImage(fmt::format("game_bg_{:02}_001.png", index), performanceMode_);
    }
    loadedBGIdx_ = index;
}

void GameManager::unloadBackground() {
    // With nothing loaded the method ends here, and the paths below are not forgotten either.
    if (loadedBGIdx_ == 0) return;
    TextureCache* textures = GameServices::get().textures;
    if (textures) textures->removeTexture(fmt::format("game_bg_{:02}_001.png", loadedBGIdx_));
    // Back to 0 so that the next loadBackground adds its texture even if it asks for the same
    // index as before.
    loadedBGIdx_ = 0;
    // Forgets the paths of all 13 backgrounds and not just the loaded one.
    for (int i = 1; textures && i <= kMaxBackground; ++i)
        textures->forgetPath(fmt::format("game_bg_{:02}_001.png", i));
}

std::string GameManager::getBGTexture(int index) {
    index = std::clamp(index, 1, kMaxBackground);
    loadBackground(index);
    return fmt::format("game_bg_{:02}_001.png", index);
}

void GameManager::loadGround(int index) {
    index = std::clamp(index, 1, kMaxGround);
    if (index == loadedGIdx_) return;
    if (TextureCache* textures = GameServices::get().textures) {
        if (loadedGIdx_ != 0) {
            textures->removeTexture(fmt::format("groundSquare_{:02}_001.png", loadedGIdx_));
            // The old and the new index are tested separately because the layer count can change.
            // Going from ground 9 to 3 removes two images and adds one.
            if (loadedGIdx_ >= kFirstTwoLayerGround)
                textures->removeTexture(fmt::format("groundSquare_{:02}_2_001.png", loadedGIdx_));
        }
        textures->addImage(fmt::format("groundSquare_{:02}_001.png", index), false);
        if (index >= kFirstTwoLayerGround)
            textures->addImage(fmt::format("groundSquare_{:02}_2_001.png", index), false);
    }
    loadedGIdx_ = index;
}

std::string GameManager::getGTexture(int index) {
    index = std::clamp(index, 1, kMaxGround);
    loadGround(index);
    // Names the first layer only; for grounds 8 to 11 the second one is loaded too but not
    // reported.
    return fmt::format("groundSquare_{:02}_001.png", index);
}

// --- custom objects -------------------------------------------------------------

std::string GameManager::stringForCustomObject(const std::string& key) const {
    return customObjects_ ? customObjects_->valueForKey(key) : std::string();
}

int GameManager::getNextUniqueObjectKey() const {
    // Starting from 0 makes the result -1 or lower, whatever the keys are. With keys -1 and -3 the
    // next is -4, so the gap at -2 is not filled. Because 0 is never handed out, getNextUsedKey
    // can use it for no key.
    int smallest = 0;
    if (customObjects_)
        for (const std::string& key : customObjects_->allKeys())
            smallest = std::min(smallest, static_cast<int>(platform::parseLong(key)));
    return smallest - 1;
}

std::string GameManager::addNewCustomObject(const std::string& copyString) {
    if (!customObjects_) customObjects_ = engine::Dictionary::create();
    std::string key = fmt::format("{}", getNextUniqueObjectKey());
    customObjects_->setObject(engine::String::create(copyString), key);
    return key;
}

void GameManager::removeCustomObject(const std::string& key) {
    if (customObjects_) customObjects_->removeObjectForKey(key);
}

namespace {
// Custom objects are ordered by their key's integer value.
bool customObjectCompare(int a, int b) {
    return a < b;
}
}  // namespace

engine::Array* GameManager::getOrderedCustomObjectKeys() const {
    std::vector<int> keys;
    if (customObjects_)
        for (const std::string& key : customObjects_->allKeys())
            keys.push_back(static_cast<int>(platform::parseLong(key)));
    // Sorted as numbers because text order would mix up lengths. The order is ascending, so with
    // keys -1, -2 and -10 the list runs -10, -2, -1, and the most recently issued key comes first.
    std::sort(keys.begin(), keys.end(), customObjectCompare);
    engine::Array* ordered = engine::Array::create();
    for (int key : keys) ordered->addObject(engine::String::create(fmt::format("{}", key)));
    return ordered;
}

int GameManager::getNextUsedKey(int key, bool previous) const {
    engine::Array* keys = getOrderedCustomObjectKeys();
    for (std::size_t i = 0; i < keys->count(); ++i) {
        if (keys->at<engine::String>(i)->intValue() != key) continue;
        // Previous means towards the start of the ascending list. With keys -3, -2, -1 and key -2,
        // previous gives -3 and next gives -1. Both ends and an unknown key give 0.
        if (previous) return i == 0 ? 0 : keys->at<engine::String>(i - 1)->intValue();
        return i + 1 < keys->count() ? keys->at<engine::String>(i + 1)->intValue() : 0;
    }
    return 0;
}

// Moves an object by exchanging its contents with the neighbour's; the set of keys stays the same.
// The result is the key the object now has: moving -2 back among -3, -2, -1 returns -3. At the end
// of the list the key comes back unchanged.
int GameManager::reorderKey(int key, bool previous) {
    const int neighbour = getNextUsedKey(key, previous);
    if (neighbour == 0) return key;
    switchCustomObjects(key, neighbour);
    return neighbour;
}

void GameManager::switchCustomObjects(int key1, int key2) {
    const std::string a = fmt::format("{}", key1), b = fmt::format("{}", key2);
    // The Refs hold both entries through the swap, since the first setObject already replaces one
    // of them. If either key has no entry, nothing is changed.
    engine::Ref<engine::Object> first(customObjects_->objectForKey(a));
    engine::Ref<engine::Object> second(customObjects_->objectForKey(b));
    if (!first || !second) return;
    customObjects_->setObject(second.get(), a);
    customObjects_->setObject(first.get(), b);
}

// --- achievements -----------------------------------------------------------------

void GameManager::reportAchievementWithID(const std::string& identifier, int percent, bool skipNotification) {
    AchievementManager* achievements = AchievementManager::sharedState();
    // An earned achievement stops here, so the event and the reward are not repeated on later
    // reports.
    if (achievements->isAchievementEarned(identifier)) return;
    if (percent >= 100) completedAchievement(identifier);
    achievements->reportAchievementWithID(identifier, percent, skipNotification);
}

void GameManager::applyReward(const std::string& reward, bool unlock) {
    // Splits a reward such as ship_3 at the first underscore into a kind and a number. A text
    // without an underscore, or with a kind missing from kRewardKinds, changes nothing.
    const std::size_t cut = reward.find('_');
    if (cut == std::string::npos) return;
    const std::string_view word = std::string_view(reward).substr(0, cut);
    const int n = static_cast<int>(platform::parseLong(std::string_view(reward).substr(cut + 1)));
    for (const RewardKind& kind : kRewardKinds) {
        if (kind.word != word) continue;
        if (kind.color) {
            // Colour rewards count from 1 but colour ids from 0, hence the minus one: color_5 sets
            // c1_4 and color2_5 sets c0_4. Icon numbers are used as they are, so icon_7 sets i_7.
            storeFlag(colorKey(n - 1, kind.mainColor), unlock);
        } else {
            storeFlag(iconKey(n, kind.icon), unlock);
        }
        return;
    }
}

void GameManager::completedAchievement(const std::string& identifier) {
    if (PlatformServices* platform = GameServices::get().platform) platform->logEvent(identifier);
    applyReward(AchievementManager::sharedState()->rewardFor(identifier), true);
}

void GameManager::resetAchievement(const std::string& identifier) {
    AchievementManager* achievements = AchievementManager::sharedState();
    // The earned state must be read before the reset below clears the progress. An unearned
    // achievement leaves the unlock flag alone.
    if (achievements->isAchievementEarned(identifier))
        applyReward(achievements->rewardFor(identifier), false);
    achievements->resetAchievement(identifier);
}

void GameManager::reportPercentageForLevel(int levelID, int percent, bool practice) {
    // Stands before the level range check, so a normal run ending at 95 to 99 percent counts on
    // levels outside 1 to 20 as well.
    if (!practice && percent >= 95 && percent <= 99)
        reportAchievementWithID("zarvix.ach.special01", 100, false);
    if (levelID < 1 || levelID > kLevelCount) return;
    // Each official level has two achievements: for level 7 the id ends in level07a for practice
    // and level07b for a normal run. Lower percentages are passed on as progress.
    reportAchievementWithID(fmt::format("zarvix.ach.level{:02}{}", levelID, practice ? 'a' : 'b'), percent,
                            false);
}

void GameManager::syncPlatformAchievements() {
    PlatformServices* platform = GameServices::get().platform;
    // The flag is set only once the player is signed in, so earlier calls leave the sync open for
    // a later try. After that it runs no more until the flag is cleared.
    if (didSyncAchievements_ || !platform || !platform->isSignedIn()) return;
    didSyncAchievements_ = true;
    AchievementManager* achievements = AchievementManager::sharedState();
    for (engine::Object* entry : *achievements->getAllAchievements()) {
        const std::string& id = static_cast<engine::Dictionary*>(entry)->valueForKey("identifier");
        achievements->reportPlatformAchievementWithID(id, achievements->percentForAchievement(id));
    }
}

}  // namespace state
