#include "app/wiring/EditorDialogs.h"

#include "editor/dialogs/DialogOpener.h"
#include "editor/dialogs/level/CreateGuidelinesLayer.h"
#include "online_screens/songs/SongScreenLinks.h"

namespace app {

void installEditorDialogs() {
    editor::dialogs::DialogOpener::install();
    // The custom song popup's guideline button opens the editor's recorder.
    online_screens::SongScreenLinks::get().openGuidelineRecorder = [](state::LevelSettingsObject* settings) {
        if (auto* recorder = editor::dialogs::CreateGuidelinesLayer::create(settings)) recorder->show();
    };
}

}  // namespace app
