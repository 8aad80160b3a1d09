#pragma once
// How the full-screen pages of the garage, the vault and the options leave.
// The main menu comes through the game state's navigator, which the
// application wires to the real menu.

#include "engine/nodes/Scene.h"
#include "screens/navigation/SceneChange.h"

namespace screens {

// The main menu through the half-second fade, or nothing when no navigator is wired.
void goToMainMenu();
// A new scene holding the layer, recorded as the application's current scene.
engine::Scene* sceneWithLayer(engine::Node* layer);

}  // namespace screens
