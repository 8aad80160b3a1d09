#pragma once
// What the editor layer asks of the editor interface that sits on it: the
// selection (undo restores and swaps it), the object-limit message, the
// playtest's end, the view bounds and the music guide. The interface
// implements it and installs itself with `LevelEditorLayer::setUIHost`;
// until then the defaults keep the layer usable on its own (tests, the
// driver): nothing is selected and nothing is shown.

#include <vector>

#include "engine/base/Object.h"
#include "objects/core/GameObject.h"

namespace editor {

using ObjectList = std::vector<engine::Ref<objects::GameObject>>;

class EditorUIHost {
  public:
    virtual ~EditorUIHost() = default;

    // --- selection
    virtual void addToSelection(const ObjectList& objects) {}
    virtual void deselectObject(objects::GameObject* object) {}
    virtual void deselectAll() {}
    virtual ObjectList getSelectedObjects() const { return {}; }
    // Replaces the selection with exactly these objects.
    virtual void replaceSelection(const ObjectList& objects) {}

    // --- messages and view
    virtual void showMaxError() {}
    virtual void playtestStopped() {}
    virtual void constrainGameLayerPosition() {}
    virtual void updateSlider() {}
    virtual bool getMusicGuideActive() const { return false; }
    // The height of the interface's bottom bar, which the playtest camera keeps clear.
    virtual float getLimitY() const { return 0; }
};

}  // namespace editor
