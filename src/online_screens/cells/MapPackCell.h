#pragma once
// The row of a map pack: its face, name, progress bar, rewards, and either
// the "View" button that opens its levels or, once every level is done and
// the reward not yet taken, the claim button.

#include "engine/base/Containers.h"
#include "online_screens/shared/StripedCell.h"

namespace engine {
class Sprite;
}
namespace state {
class ZVMapPack;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

// The filled share of a pack's bar: 0 for a pack without levels.
float packProgress(int completed, int total);
// The reward may be claimed: levels exist, all are done, not yet claimed.
bool packCanClaim(int completed, int total, bool claimed);

class MapPackCell : public StripedCell {
  public:
    static MapPackCell* create(std::string_view identifier, float width, float height);
    using StripedCell::init;

    void loadFromMapPack(state::ZVMapPack* pack);
    void reloadCell();
    void onClick(engine::Object* sender);
    void onClaimReward(engine::Object* sender);
    void playCompleteEffect();

    state::ZVMapPack* getPack() const { return pack_.get(); }
    ui::MenuItemSpriteExtra* getViewButton() const { return viewButton_; }
    ui::MenuItemSpriteExtra* getClaimButton() const { return claimButton_; }
    engine::Sprite* getProgressFill() const { return fill_; }
    engine::Array* getRewardLabels() const { return rewardLabels_.get(); }

  private:
    engine::Weak<state::ZVMapPack> pack_;
    ui::MenuItemSpriteExtra* viewButton_ = nullptr;  // children of the main layer
    ui::MenuItemSpriteExtra* claimButton_ = nullptr;
    engine::Sprite* fill_ = nullptr;
    engine::Ref<engine::Array> rewardIcons_{engine::Array::create()};
    engine::Ref<engine::Array> rewardLabels_{engine::Array::create()};
};

}  // namespace online_screens
