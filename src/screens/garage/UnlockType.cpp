/*
 * Links an icon or colour id to the achievement that awards it and words the unlock message for
 * the player. rewardKeyFor builds a key from the type's word and the id, and achievementWithReward
 * looks for that key among the achievements. The two lookups by id read one text from the match
 * and give an empty string when there is none; unlockMessage builds its sentence on the
 * description.
 */
#include "screens/garage/UnlockType.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/Containers.h"
#include "state/achievements/AchievementManager.h"

namespace screens {

namespace {
struct UnlockWords {
    UnlockType type;
    // Part of the key matched against achievement data, so changing it breaks the match; `shown`
    // is only for the player.
    const char* reward;
    const char* shown;
};

constexpr std::array<UnlockWords, 9> kUnlockWords{{
    {UnlockType::Cube, "icon", "icon"},
    {UnlockType::MainColor, "color", "color"},
    {UnlockType::SecondColor, "color2", "color"},
    {UnlockType::Ship, "ship", "ship"},
    {UnlockType::Ball, "ball", "ball"},
    {UnlockType::Bird, "bird", "ufo"},
    {UnlockType::Dart, "dart", "wave"},
    {UnlockType::Robot, "robot", "robot"},
    {UnlockType::Special, "special", "trail"},
}};
constexpr const char* kUnknownWord = " ";

const UnlockWords* wordsFor(UnlockType type) {
    for (const UnlockWords& row : kUnlockWords)
        if (row.type == type) return &row;
    return nullptr;
}

bool isColor(UnlockType type) {
    return type == UnlockType::MainColor || type == UnlockType::SecondColor;
}
}  // namespace

const char* rewardWordFor(UnlockType type) {
    const UnlockWords* row = wordsFor(type);
    return row ? row->reward : kUnknownWord;
}

const char* shownWordFor(UnlockType type) {
    const UnlockWords* row = wordsFor(type);
    return row ? row->shown : kUnknownWord;
}

std::string rewardKeyFor(int id, UnlockType type) {
    // Colour keys count one higher than their ids: main colour 4 gives color_05, while ship 12
    // gives ship_12.
    return fmt::format("{}_{:02d}", rewardWordFor(type), isColor(type) ? id + 1 : id);
}

engine::Object* achievementWithReward(const engine::Array* achievements, const std::string& rewardKey) {
    if (!achievements) return nullptr;
    // The first match wins, and entries that aren't dictionaries are skipped.
    for (const auto& entry : achievements->items()) {
        auto* achievement = dynamic_cast<engine::Dictionary*>(entry.get());
        if (achievement && achievement->valueForKey("icon") == rewardKey) return achievement;
    }
    return nullptr;
}

std::string descriptionForUnlock(int id, UnlockType type) {
    // The static_cast holds because achievementWithReward returns only dictionaries or null.
    auto* achievement = static_cast<engine::Dictionary*>(achievementWithReward(
        state::AchievementManager::sharedState()->getAllAchievements(), rewardKeyFor(id, type)));
    return achievement ? achievement->valueForKey("unachievedDescription") : std::string();
}

std::string unlockMessage(int id, UnlockType type) {
    std::string description = descriptionForUnlock(id, type);
    // Also guards back(), which needs a character.
    if (description.empty()) return description;
    // The descriptions are sentences of their own; in the message the
    // sentence goes on.
    if (description.back() == '.' && !description.ends_with("..")) description.pop_back();
    // For a bird, "Do it." becomes "Do it to <cl>unlock</c> this <cg>ufo</c>!"; a closing ".." or
    // "..." is kept.
    return fmt::format("{} to <cl>unlock</c> this <cg>{}</c>!", description, shownWordFor(type));
}

std::string achievementForUnlock(int id, UnlockType type) {
    // Types outside Cube to Bird in the enum's order get no identifier, though
    // descriptionForUnlock still searches for them.
    if (static_cast<int>(type) < static_cast<int>(UnlockType::Cube) ||
        static_cast<int>(type) > static_cast<int>(UnlockType::Bird))
        return {};
    auto* achievement = static_cast<engine::Dictionary*>(achievementWithReward(
        state::AchievementManager::sharedState()->getAllAchievements(), rewardKeyFor(id, type)));
    return achievement ? achievement->valueForKey("identifier") : std::string();
}

const char* getLockFrame(int, UnlockType) {
    return "ZV_lock_001.png";
}

}  // namespace screens
