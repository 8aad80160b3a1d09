#pragma once
// How garage items are named in rewards and in messages: each unlock kind
// has a reward word (the first half of an achievement's reward key, such as
// "color2" in "color2_14") and the word the player reads. The achievement
// that grants an item is found by its reward key.

#include <string>

namespace engine {
class Array;
class Object;
}  // namespace engine

namespace screens {

enum class UnlockType : int {
    Cube = 1,
    MainColor = 2,
    SecondColor = 3,
    Ship = 4,
    Ball = 5,
    Bird = 6,
    Dart = 7,
    Robot = 8,
    Special = 9,
};

// " " for a kind outside the table.
const char* rewardWordFor(UnlockType type);
const char* shownWordFor(UnlockType type);

// "%s_%02d" of the reward word and the item's number; colours are numbered
// from 0 in the game and from 1 in rewards.
std::string rewardKeyFor(int id, UnlockType type);

// The first achievement of `achievements` (dictionaries, in order) whose
// reward is `rewardKey`, or null.
engine::Object* achievementWithReward(const engine::Array* achievements, const std::string& rewardKey);

// The text that says what unlocks an item: the unearned description of the
// achievement that grants it, "" when none does.
std::string descriptionForUnlock(int id, UnlockType type);
// The message of the locked-item alert; "" when nothing unlocks the item.
std::string unlockMessage(int id, UnlockType type);
// The identifier of the achievement that grants an item, "" for none. Only
// cubes, colours, ships, balls and UFOs are looked up; the other kinds give "".
std::string achievementForUnlock(int id, UnlockType type);
// The frame that marks a locked item.
const char* getLockFrame(int id, UnlockType type);

}  // namespace screens
