#pragma once
// How the online screens move between scenes: a new scene for a layer
// (recorded as the application's current scene), pushes and replacements
// through a half-second fade, and the pages that live in later folders
// (profiles, leaderboards, the own level page), reached through hooks the
// application connects.

#include <functional>

#include "engine/nodes/Scene.h"

namespace state {
class ZVGameLevel;
}

namespace online_screens {

inline constexpr float kSceneFade = 0.5f;

// A new scene holding the layer; a null layer gives null.
engine::Scene* sceneWithLayer(engine::Node* layer);
// Each does nothing for a null scene; true when the director took it.
bool pushWithFade(engine::Scene* scene);
bool replaceWithFade(engine::Scene* scene);

// The pages other folders own. Each hook may stay empty; the button then
// does nothing.
struct ScreenLinks {
    // Shows a profile popup for the account (own = the player's hub form).
    std::function<void(int accountID, bool own)> openProfile;
    // The leaderboards scene opened at a board.
    std::function<engine::Scene*(int board)> leaderboardsScene;

    static ScreenLinks& get();
};

// The main menu, the own level page and an online level's page, through
// the game state's navigator; null when nothing is wired.
engine::Scene* mainMenuScene();
engine::Scene* editLevelPageScene(state::ZVGameLevel* level);
// Opens a level record's page: an own level replaces the scene with its
// own level page; an online level (or list entry, or its saved copy when
// that is as new) is pushed on its information page; other records nothing.
void gotoLevelPage(state::ZVGameLevel* level);
void openProfile(int accountID);
// The account behind a level's creator: the record's own, else the one the
// online manager learnt for its user id; 0 when neither is known. The "By"
// labels are enabled exactly when this is above 0, and open its profile.
int creatorAccountID(const state::ZVGameLevel& level);

}  // namespace online_screens
