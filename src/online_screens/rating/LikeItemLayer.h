#pragma once
// The like or dislike popup for a level, a level comment or a profile
// update. The vote reaches the delegate at once, before the service answers.

#include "online_screens/rating/RatingDelegates.h"
#include "ui/widgets/FramedPopup.h"

namespace online_screens {

class LikeItemLayer : public ui::FramedPopup {
  public:
    static LikeItemLayer* create(online::LikeItemType type, int itemID, int specialID);
    using ui::FramedPopup::init;
    bool init(online::LikeItemType type, int itemID, int specialID);

    void onLike() { triggerLike(true); }
    void onDislike() { triggerLike(false); }
    void triggerLike(bool like);

    LikeItemDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(LikeItemDelegate* delegate) { delegate_ = delegate; }

  private:
    online::LikeItemType type_ = online::LikeItemType::Level;
    int itemID_ = 0;
    int specialID_ = 0;
    ui::DelegateRef<LikeItemDelegate> delegate_;
};

}  // namespace online_screens
