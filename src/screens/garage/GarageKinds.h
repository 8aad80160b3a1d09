#pragma once
// The seven icon kinds of the garage as data: tab pictures, frame prefix,
// count, unlock kind and where the game manager keeps the chosen id.

#include <array>
#include <optional>

#include "screens/garage/UnlockType.h"
#include "state/manager/GameManager.h"

namespace screens {

struct GarageKind {
    state::IconType type;
    const char* tabOff;
    const char* tabOn;
    const char* prefix;
    int count;  // ids run from 1 to count
    UnlockType unlock;
    int (state::GameManager::*get)() const;
    void (state::GameManager::*set)(int);
};

inline constexpr std::array<GarageKind, 7> kGarageKinds{{
    {state::IconType::Cube, "zv_iconBtn_off_001.png", "zv_iconBtn_on_001.png", "player", 64, UnlockType::Cube,
     &state::GameManager::getPlayerFrame, &state::GameManager::setPlayerFrame},
    {state::IconType::Ship, "zv_shipBtn_off_001.png", "zv_shipBtn_on_001.png", "ship", 25, UnlockType::Ship,
     &state::GameManager::getPlayerShip, &state::GameManager::setPlayerShip},
    {state::IconType::Ball, "zv_ballBtn_off_001.png", "zv_ballBtn_on_001.png", "player_ball", 18,
     UnlockType::Ball, &state::GameManager::getPlayerBall, &state::GameManager::setPlayerBall},
    {state::IconType::Bird, "zv_birdBtn_off_001.png", "zv_birdBtn_on_001.png", "bird", 18, UnlockType::Bird,
     &state::GameManager::getPlayerBird, &state::GameManager::setPlayerBird},
    {state::IconType::Dart, "zv_dartBtn_off_001.png", "zv_dartBtn_on_001.png", "dart", 13, UnlockType::Dart,
     &state::GameManager::getPlayerDart, &state::GameManager::setPlayerDart},
    {state::IconType::Robot, "zv_robotBtn_off_001.png", "zv_robotBtn_on_001.png", "robot", 6,
     UnlockType::Robot, &state::GameManager::getPlayerRobot, &state::GameManager::setPlayerRobot},
    {state::IconType::Special, "zv_streakBtn_off_001.png", "zv_streakBtn_on_001.png", "player_special", 4,
     UnlockType::Special, &state::GameManager::getPlayerStreak, &state::GameManager::setPlayerStreak},
}};

// The page index of a kind (its row in the table), or nothing.
inline std::optional<std::size_t> garageIndexOf(state::IconType type) {
    for (std::size_t i = 0; i < kGarageKinds.size(); ++i)
        if (kGarageKinds[i].type == type) return i;
    return std::nullopt;
}
inline const GarageKind* garageKindOf(state::IconType type) {
    std::optional<std::size_t> i = garageIndexOf(type);
    return i ? &kGarageKinds[*i] : nullptr;
}

}  // namespace screens
