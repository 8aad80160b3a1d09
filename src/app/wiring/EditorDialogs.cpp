#include "app/wiring/EditorDialogs.h"

#include "editor/dialogs/DialogOpener.h"

namespace app {

void installEditorDialogs() {
    editor::dialogs::DialogOpener::install();
}

}  // namespace app
