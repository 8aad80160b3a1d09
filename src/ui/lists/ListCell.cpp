/*
 * Draws a row's top line in the row's own coordinates, after the base visit has drawn the
 * children, so that they cannot cover it.
 */
#include "ui/lists/ListCell.h"

#include "engine/render/Primitives.h"

namespace ui {

namespace {
constexpr float kLineWidth = 2;
constexpr float kLineInset = 1;
}  // namespace

void drawRowTopLine(TableViewCell& cell, engine::RenderContext& ctx, const engine::AffineTransform& world,
                    engine::Color4B color) {
    engine::Primitives prims(ctx, world);
    prims.setLineWidth(kLineWidth);
    prims.setColor(color);
    // The line runs along the upper edge and stops one unit short of each side: a row 300 wide
    // gets a line from 1 to 299.
    prims.drawLine({kLineInset, cell.getHeight()}, {cell.getWidth() - kLineInset, cell.getHeight()});
}

ListCell* ListCell::create(std::string_view identifier, float width, float height) {
    return engine::create<ListCell>(identifier, width, height);
}

void ListCell::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    TableViewCell::visit(ctx, parentToWorld);
    drawRowTopLine(*this, ctx, parentToWorld.concat(nodeToParentTransform()), lineColor_);
}

}  // namespace ui
