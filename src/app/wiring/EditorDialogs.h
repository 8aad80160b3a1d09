#pragma once
// Connects the editor interface's dialog seam to the editor dialogs, and
// the song screens to the editor's guideline recorder.

namespace app {

void installEditorDialogs();

}  // namespace app
