/*
 * Declares a popup that is also the delegate of two others: of the sending popup, which reports
 * its closing, and of the manager's upload slot, which reports the service's answer. Both know it
 * by plain pointer, so the destructor has to detach it from each.
 */
#pragma once
// The player's star vote on a level (1 to 10), or for a player with rating
// power a moderator's star suggestion with a feature mark, sent through the
// sending popup and its answer.

#include <vector>

#include "online/OnlineDelegates.h"
#include "online_screens/rating/RatingDelegates.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class Sprite;
}
namespace ui {
class ButtonSprite;
class MenuItemSpriteExtra;
}  // namespace ui

namespace online_screens {

class RateStarsLayer : public ui::FramedPopup,
                       public UploadPopupDelegate,
                       public online::UploadActionDelegate {
  public:
    static RateStarsLayer* create(int levelID, bool moderator);
    using ui::FramedPopup::init;
    bool init(int levelID, bool moderator);
    ~RateStarsLayer() override;

    void selectRating(engine::Object* sender);
    void onToggleFeature();
    void onRate();
    void onClose(engine::Object* sender) override;
    void onClosePopup(UploadActionPopup* popup) override;
    void uploadActionFinished(int id, online::ZVHttpType type) override;
    void uploadActionFailed(int id, online::ZVHttpType type) override;

    RateLevelDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(RateLevelDelegate* delegate) { delegate_ = delegate; }
    int getSelectedRating() const { return rating_; }
    const std::vector<ui::MenuItemSpriteExtra*>& getStarButtons() const { return stars_; }
    UploadActionPopup* getSendingPopup() const { return sending_.get(); }

  private:
    int levelID_ = 0;
    bool moderator_ = false;
    bool feature_ = false;
    // Set by a matching successful answer and read when the sending popup closes, to decide
    // whether this popup closes as well.
    bool succeeded_ = false;
    // The chosen star count from 1 to 10, or -1 while nothing is chosen.
    int rating_ = -1;
    std::vector<ui::MenuItemSpriteExtra*> stars_;  // children
    // Runs parallel to stars_: index i holds the face of star i + 1.
    std::vector<ui::ButtonSprite*> faces_;
    engine::Sprite* face_ = nullptr;
    // Stays null unless the popup was opened for a moderator, so check it before use.
    engine::Sprite* coin_ = nullptr;
    ui::ButtonSprite* submit_ = nullptr;
    // Weak, so it doesn't keep the sending popup alive; get() can return null and is checked at
    // each use.
    engine::Weak<UploadActionPopup> sending_;
    ui::DelegateRef<RateLevelDelegate> delegate_;
};

}  // namespace online_screens
