#pragma once
// The text of the editor's object info label: the colour channels, groups,
// z layer and order and editor layers of what is selected, each written
// once, with "?" where the selected objects disagree.

#include <string>
#include <vector>

#include "objects/core/GameObject.h"

namespace editor {

// " " for an empty selection.
std::string objectInfoText(const std::vector<objects::GameObject*>& selection);

}  // namespace editor
