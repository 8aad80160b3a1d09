#pragma once
// A row of the achievements list: the reward's picture (locked until
// earned), the title, the description that fits the state, and the progress
// (a percentage while under way, the completed mark once earned).

#include "ui/lists/TableViewCell.h"

namespace engine {
class Dictionary;
}

namespace screens {

class AchievementCell : public ui::TableViewCell {
  public:
    static AchievementCell* create(std::string_view identifier, float width, float height);

    void loadFromDict(engine::Dictionary* achievement);
    void updateBGColor(int index) override;
    void visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) override;
};

}  // namespace screens
