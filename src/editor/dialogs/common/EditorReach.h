#pragma once
// The running editor layer, as the dialogs reach it: the one the game
// manager holds while the editor is open, or null.

#include "editor/layer/LevelEditorLayer.h"
#include "state/manager/GameManager.h"

namespace editor::dialogs {

inline LevelEditorLayer* runningEditor() {
    return dynamic_cast<LevelEditorLayer*>(state::GameManager::sharedState()->getEditorLayer());
}

}  // namespace editor::dialogs
