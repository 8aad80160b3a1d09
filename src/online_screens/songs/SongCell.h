#pragma once
// The row of an official song: its title, its artist and a "View" button to
// the song's credits.

#include "online_screens/shared/StripedCell.h"
#include "online_screens/songs/SongObject.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

class SongCell : public StripedCell {
  public:
    static SongCell* create(std::string_view identifier, float width, float height);
    using StripedCell::init;

    void loadFromObject(SongObject* song);
    void onClick();

    SongObject* getSongObject() const { return song_.get(); }
    engine::LabelBMFont* getTitleLabel() const { return title_; }
    engine::LabelBMFont* getArtistLabel() const { return artist_; }
    ui::MenuItemSpriteExtra* getViewButton() const { return view_; }

  private:
    engine::Ref<SongObject> song_;
    engine::LabelBMFont* title_ = nullptr;  // children of the main layer
    engine::LabelBMFont* artist_ = nullptr;
    ui::MenuItemSpriteExtra* view_ = nullptr;
};

}  // namespace online_screens
