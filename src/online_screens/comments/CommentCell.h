#pragma once
// The list row of one comment: a level comment (rows 80 high) or a profile
// update (rows 90 high). The record's marks drive the row: deleted (empty),
// hidden (a spam notice and "Show"), else name, text, likes, delete and age.
// Players' text, names and dates are shown literally. Popups opened from a
// row hold it weakly, so a list rebuilt under them never leaves a dangling row.

#include "online_screens/rating/RatingDelegates.h"
#include "online_screens/shared/StripedCell.h"
#include "platform/OnlineSettings.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine
namespace online {
class ZVComment;
}
namespace ui {
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace online_screens {

// The staff account (a setting), whose comments are shown in their own colour.
inline constexpr int kStaffAccountID = platform::online::kStaffAccountID;

// The drawing scale of a comment of `bytes` bytes under the cap of its kind.
float commentTextScale(std::size_t bytes, bool accountComment);

class CommentCell : public StripedCell, public LikeItemDelegate, public ui::FLAlertLayerProtocol {
  public:
    static CommentCell* create(std::string_view identifier, float width, float height);
    using StripedCell::init;

    void loadFromComment(online::ZVComment* comment);
    void onLike();
    void onConfirmDelete();
    void onDelete();
    void onUnhide();
    void onViewProfile();
    void likedItem(online::LikeItemType type, int itemID, bool like) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;
    void incrementLikes();
    void incrementDislikes();
    void updateLabelValues();

    online::ZVComment* getComment() const { return comment_.get(); }
    ui::TextArea* getText() const { return text_; }
    engine::LabelBMFont* getLikesLabel() const { return likesLabel_; }
    ui::MenuItemSpriteExtra* getDeleteIcon() const { return deleteButton_; }
    ui::MenuItemSpriteExtra* getShowButton() const { return showButton_; }
    ui::MenuItemSpriteExtra* getNameButton() const { return nameButton_; }

  private:
    bool canDelete() const;

    engine::Ref<online::ZVComment> comment_;
    bool accountComment_ = false;
    engine::Sprite* likesIcon_ = nullptr;  // children of the main layer
    engine::LabelBMFont* likesLabel_ = nullptr;
    ui::TextArea* text_ = nullptr;
    ui::MenuItemSpriteExtra* deleteButton_ = nullptr;
    ui::MenuItemSpriteExtra* showButton_ = nullptr;
    ui::MenuItemSpriteExtra* nameButton_ = nullptr;
};

}  // namespace online_screens
