#pragma once
// The row of list kinds that have no row class of their own: it shows only a
// line along its top edge. Also home of that line, which every default row
// draws over its children.

#include "engine/base/Types.h"
#include "ui/lists/TableViewCell.h"

namespace ui {

// Draws a row's top line after its children, 2 pixels wide.
void drawRowTopLine(TableViewCell& cell, engine::RenderContext& ctx, const engine::AffineTransform& world,
                    engine::Color4B color);

class ListCell : public TableViewCell {
  public:
    static ListCell* create(std::string_view identifier, float width, float height);

    // Nothing to show: the kind has no row class.
    void loadFromObject(engine::Object* entry, int number, int loadParam, int index) {}
    void updateBGColor(int index) override {}
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;

    engine::Color4B getLineColor() const { return lineColor_; }
    void setLineColor(engine::Color4B color) { lineColor_ = color; }

  private:
    engine::Color4B lineColor_{0, 0, 0, 0};  // no list sets it: the line is invisible
};

}  // namespace ui
