#pragma once
// The way from a level to its editor, which the pause and level-end panels
// offer for own levels. The editor is a later folder, so the application
// connects its scene factory here once.

#include <functional>

#include "engine/nodes/Menu.h"

namespace engine {
class Scene;
}
namespace state {
class ZVGameLevel;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace gameplay {

using EditorSceneFactory = std::function<engine::Scene*(state::ZVGameLevel*)>;

void setEditorSceneFactory(EditorSceneFactory factory);
// Replaces the running scene by the level's editor with a half-second fade;
// false when no factory is connected or it built nothing.
bool goEdit(state::ZVGameLevel* level);

class PlayLayerHost;

// The pencil button of own levels, its picture as wide as `matchWidth`.
ui::MenuItemSpriteExtra* makeEditButton(float matchWidth, engine::MenuItem::Callback callback);
// Stops the level (actions, music, objects) and, on the next frame, runs
// `beforeLeaving` and opens the level's editor. `runner` carries the delay.
void leavePlayForEditor(PlayLayerHost* host, engine::Node* runner,
                        const std::function<void()>& beforeLeaving = {});

}  // namespace gameplay
