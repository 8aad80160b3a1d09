#pragma once
// Connects the editor interface's dialog seam to the editor dialogs.

namespace app {

void installEditorDialogs();

}  // namespace app
