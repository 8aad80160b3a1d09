#pragma once
// The base of the brown list rows (levels, map packs, comments): the
// background takes the row's stripe colour and a dark line runs along the
// top and the bottom edge.

#include "ui/lists/TableViewCell.h"

namespace online_screens {

class StripedCell : public ui::TableViewCell {
  public:
    static constexpr engine::Color4B kLineColor{0, 0, 0, 75};

    void updateBGColor(int index) override;
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
};

}  // namespace online_screens
