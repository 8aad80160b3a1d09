#pragma once
// The difficulty choice of a level: auto and the six faces. Submit only
// closes the popup and tells its delegate; nothing is sent.

#include <vector>

#include "online_screens/rating/RatingDelegates.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class Sprite;
}
namespace ui {
class ButtonSprite;
}

namespace online_screens {

class RateLevelLayer : public ui::FramedPopup {
  public:
    static RateLevelLayer* create(int levelID);
    using ui::FramedPopup::init;
    bool init(int levelID);

    void selectRating(engine::Object* sender);
    void onRate();
    void onClose(engine::Object* sender) override;

    RateLevelDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(RateLevelDelegate* delegate) { delegate_ = delegate; }
    int getSelectedRating() const { return rating_; }

  private:
    int levelID_ = 0;
    int rating_ = -1;
    std::vector<engine::Sprite*> faces_;  // children
    ui::ButtonSprite* submit_ = nullptr;
    ui::DelegateRef<RateLevelDelegate> delegate_;
};

}  // namespace online_screens
