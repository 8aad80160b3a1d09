/*
 * Draws a translucent line along the top and the bottom edge of a row, in the row's own
 * coordinates, which the given transform must map to the world.
 */
#include "screens/lists/RowLines.h"

#include "engine/render/Primitives.h"
#include "ui/lists/TableViewCell.h"

namespace screens {

namespace {
constexpr engine::Color4B kLineColor{0, 0, 0, 75};
constexpr float kLineWidth = 2;
constexpr float kLineInset = 1;
}  // namespace

void drawRowEdgeLines(ui::TableViewCell& cell, engine::RenderContext& ctx,
                      const engine::AffineTransform& world) {
    engine::Primitives prims(ctx, world);
    prims.setLineWidth(kLineWidth);
    prims.setColor(kLineColor);
    // Both ends are inset by 1, so a row 300 wide gets lines from 1 to 299.
    const float right = cell.getWidth() - kLineInset;
    prims.drawLine({kLineInset, cell.getHeight()}, {right, cell.getHeight()});
    prims.drawLine({kLineInset, 0}, {right, 0});
}

}  // namespace screens
