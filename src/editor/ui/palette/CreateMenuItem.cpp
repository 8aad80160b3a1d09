/*
 * Builds a palette button by handing its two images and callback to engine::create.
 */
#include "editor/ui/palette/CreateMenuItem.h"

namespace editor {

CreateMenuItem* CreateMenuItem::create(engine::Node* normal, engine::Node* selectedImage, Callback callback) {
    return engine::create<CreateMenuItem>(normal, selectedImage, std::move(callback));
}

}  // namespace editor
