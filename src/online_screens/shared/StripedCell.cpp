/*
 * Gives list rows their striped background and draws a thin line along their top and bottom edges.
 */
#include "online_screens/shared/StripedCell.h"

#include "engine/render/Primitives.h"
#include "ui/widgets/StripedRow.h"

namespace online_screens {

namespace {
constexpr float kLineWidth = 2;
constexpr float kLineInset = 1;
}  // namespace

void StripedCell::updateBGColor(int index) {
    ui::applyStripe(backgroundLayer_, index);
}

void StripedCell::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // The cell's content is drawn first, so the lines lie on top of it.
    ui::TableViewCell::visit(ctx, parentToWorld);
    // With the cell's own transform included, the lines can use local coordinates: y at the height
    // and at 0, x from 1 to the width minus 1.
    engine::Primitives prims(ctx, parentToWorld.concat(nodeToParentTransform()));
    prims.setLineWidth(kLineWidth);
    prims.setColor(kLineColor);
    for (float y : {getHeight(), 0.0f}) prims.drawLine({kLineInset, y}, {getWidth() - kLineInset, y});
}

}  // namespace online_screens
