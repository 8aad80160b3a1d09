#pragma once
// The row of a downloaded song: a song box with select and preview (every
// row refreshes when one selects or previews), and a button that deletes the
// song's file and the row.

#include "online_screens/shared/StripedCell.h"

namespace state {
class SongInfoObject;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

class CustomSongWidget;

class CustomSongCell : public StripedCell {
  public:
    static CustomSongCell* create(std::string_view identifier, float width, float height);
    using StripedCell::init;

    void loadFromObject(state::SongInfoObject* song);
    void onDelete();
    // Grey rows, lighter on odd ones.
    void updateBGColor(int index) override;

    state::SongInfoObject* getSongObject() const { return song_.get(); }
    CustomSongWidget* getSongWidget() const { return widget_; }
    ui::MenuItemSpriteExtra* getDeleteSongButton() const { return delete_; }

  private:
    engine::Ref<state::SongInfoObject> song_;
    CustomSongWidget* widget_ = nullptr;  // children of the main layer
    ui::MenuItemSpriteExtra* delete_ = nullptr;
};

}  // namespace online_screens
