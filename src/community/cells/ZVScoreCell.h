#pragma once
// The row of a leaderboard and of the user search: rank, icon, name and the
// statistics of one player. The name opens the player's profile, or for a
// creator without an account that creator's levels.

#include "online/records/ZVUserScore.h"
#include "online_screens/shared/StripedCell.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace community {

class ZVScoreCell : public online_screens::StripedCell {
  public:
    static constexpr engine::Color3B kOwnRowColor{230, 150, 10};
    static constexpr engine::Color3B kNoAccountColor{90, 255, 255};

    static ZVScoreCell* create(std::string_view identifier, float width, float height);
    void loadFromScore(online::ZVUserScore* score);
    void updateBGColor(int index) override;
    void onViewProfile(engine::Object* sender);

    online::ZVUserScore* getScore() const { return score_.get(); }
    ui::MenuItemSpriteExtra* getNameButton() const { return name_; }
    // The numbers of the statistics row, left to right.
    const std::vector<engine::LabelBMFont*>& getStatLabels() const { return stats_; }

  private:
    engine::Weak<online::ZVUserScore> score_;  // the list owns the records
    ui::MenuItemSpriteExtra* name_ = nullptr;  // children of the main layer
    std::vector<engine::LabelBMFont*> stats_;
};

}  // namespace community
