#pragma once
// How the full-screen pages of the garage, the vault and the options leave:
// the next scene replaces the running one through a half-second fade. The
// main menu comes through the game state's navigator, which the application
// wires to the real menu.

#include "engine/nodes/Scene.h"

namespace screens {

inline constexpr float kSceneFadeSeconds = 0.5f;

// Does nothing for a null scene.
void replaceSceneWithFade(engine::Scene* scene);
// The main menu, or nothing when no navigator is wired.
void goToMainMenu();
// A new scene holding the layer, recorded as the application's current scene.
engine::Scene* sceneWithLayer(engine::Node* layer);

}  // namespace screens
