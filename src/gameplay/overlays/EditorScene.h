#pragma once
// The editor's scene for a level, which the pause and level-end panels open
// for own levels. The editor is a later folder, so the application connects
// its factory here once.

#include <functional>

namespace engine {
class Scene;
}
namespace state {
class ZVGameLevel;
}

namespace gameplay {

using EditorSceneFactory = std::function<engine::Scene*(state::ZVGameLevel*)>;

void setEditorSceneFactory(EditorSceneFactory factory);
// Replaces the running scene by the level's editor with a half-second fade;
// false when no factory is connected or it built nothing.
bool goToEditor(state::ZVGameLevel* level);

}  // namespace gameplay
