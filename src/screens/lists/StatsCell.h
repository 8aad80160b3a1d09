#pragma once
// A row of the statistics list: the statistic's title and its value.

#include <string>

#include "ui/lists/TableViewCell.h"

namespace state {
class StatsObject;
}

namespace screens {

class StatsCell : public ui::TableViewCell {
  public:
    static StatsCell* create(std::string_view identifier, float width, float height);

    void loadFromObject(state::StatsObject* stat);
    // The title of a statistic key; an unknown key shows as itself.
    static std::string getTitleFromKey(const std::string& key);
    void updateBGColor(int index) override;
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
};

}  // namespace screens
