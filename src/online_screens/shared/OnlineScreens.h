#pragma once
// The navigator targets this folder owns, for the application to wire:
// the creator hub, the own and saved level lists, and the level browser
// rebuilt from a search key.

#include <string>

#include "engine/nodes/Scene.h"

namespace online_screens {

engine::Scene* creatorScene();
engine::Scene* ownLevelsScene();
engine::Scene* savedLevelsScene();
// Null for a key that names no search.
engine::Scene* searchSceneForKey(const std::string& key);

}  // namespace online_screens
