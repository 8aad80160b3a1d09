#pragma once
// The faint lines along the top and bottom edge of a progress-list row.

#include "engine/base/Types.h"

namespace engine {
class RenderContext;
}

namespace ui {
class TableViewCell;
}

namespace screens {

void drawRowEdgeLines(ui::TableViewCell& cell, engine::RenderContext& ctx,
                      const engine::AffineTransform& world);

}  // namespace screens
