#pragma once
// The credits of one song: title, artist, a button to the song's page and
// up to three buttons to the artist's pages. A page whose address is not
// set has no button, and with no artist page the "More By" line goes too.

#include <string>

#include "online_screens/songs/SongLinks.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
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
    // Null when the song has no page.
    ui::MenuItemSpriteExtra* getDownloadButton() const { return download_; }
    // Null when the artist has no page.
    engine::LabelBMFont* getMoreByLabel() const { return moreBy_; }

  private:
    SongCredits links_;
    int artistButtons_ = 0;
    ui::MenuItemSpriteExtra* download_ = nullptr;  // children of the button menu
    engine::LabelBMFont* moreBy_ = nullptr;        // child of the internal layer
};

}  // namespace online_screens
