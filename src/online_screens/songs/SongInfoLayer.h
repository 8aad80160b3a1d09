#pragma once
// The credits of one song: title, artist, a button to the song's page and
// up to three buttons to the artist's pages.

#include <string>

#include "online_screens/songs/SongLinks.h"
#include "ui/widgets/FramedPopup.h"

namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

class SongInfoLayer : public ui::FramedPopup {
  public:
    static SongInfoLayer* create(const std::string& songName, const std::string& artistName,
                                 const SongCredits& links);
    // An official song by its index.
    static SongInfoLayer* create(int officialIndex);
    using ui::FramedPopup::init;
    bool init(const std::string& songName, const std::string& artistName, const SongCredits& links);

    void onDownload() { openLink(links_.songLink); }
    void onNG() { openLink(links_.artistMusicPage); }
    void onYT() { openLink(links_.artistVideoChannel); }
    void onFB() { openLink(links_.artistSocialPage); }

    const SongCredits& getLinks() const { return links_; }
    // The artist buttons shown, left to right.
    int artistButtonCount() const { return artistButtons_; }

  private:
    SongCredits links_;
    int artistButtons_ = 0;
};

}  // namespace online_screens
