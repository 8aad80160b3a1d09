#pragma once
// The copy string and the delete filter. A copy string is each object's
// save string followed by ";", without a level header and without teleport
// exits (their entry re-creates them).

#include <string>

#include "editor/ui/EditorLayerHost.h"

namespace editor {

// Which objects a delete may take, kept in a game variable.
enum class DeleteFilter { None = 0, Details = 1, Static = 2, Custom = 3 };

class EditorClipboard {
  public:
    static std::string copyObjects(const ObjectPtrs& objects);
    // Teleport exits never; otherwise by the stored filter.
    static bool shouldDeleteObject(const objects::GameObject* object);

    const std::string& contents() const { return clipboard_; }
    void setContents(std::string s) { clipboard_ = std::move(s); }
    bool empty() const { return clipboard_.empty(); }

  private:
    std::string clipboard_;
};

}  // namespace editor
