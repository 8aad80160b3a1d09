/*
 * Builds the credits popup of a song from its names and a set of links. An official song is first
 * looked up by index and then takes the same path as one given by names. Buttons are made only for
 * links that are not empty, and the artist buttons are measured after they are made so that the
 * row can be centred. The handlers read the popup's own copy of the links when a button is
 * pressed.
 */
#include "online_screens/songs/SongInfoLayer.h"

#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "state/levels/LevelTools.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{420, 260};
constexpr float kNameWidth = 300, kTitleBelowTop = 35, kArtistGap = 30;
constexpr float kDownloadY = 10, kMoreByY = -50, kArtistRowY = -90, kArtistGapX = 20;
constexpr float kMoreByScale = 0.6f;
}  // namespace

SongInfoLayer* SongInfoLayer::create(const std::string& songName, const std::string& artistName,
                                     const SongCredits& links) {
    return engine::create<SongInfoLayer>(songName, artistName, links);
}

// The song index leads to an artist number, and the three artist pages and the artist's name are
// looked up by that number, not by the index.
SongInfoLayer* SongInfoLayer::create(int index) {
    const int artist = state::LevelTools::artistForAudio(index);
    SongCredits links;
    links.songLink = state::LevelTools::urlForAudio(index);
    links.artistMusicPage = state::LevelTools::ngURLForArtist(artist);
    links.artistVideoChannel = state::LevelTools::ytURLForArtist(artist);
    links.artistSocialPage = state::LevelTools::fbURLForArtist(artist);
    return create(state::LevelTools::getAudioTitle(index), state::LevelTools::nameForArtist(artist), links);
}

bool SongInfoLayer::init(const std::string& songName, const std::string& artistName,
                         const SongCredits& links) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    // Has to succeed before anything is added, since the labels go into internalLayer_ and the
    // buttons into buttonMenu_.
    if (!initFrame(frame)) return false;
    // Copied before the buttons are made: the table below points into links_, and the handlers
    // open links from it long after the argument may be gone.
    links_ = links;
    engine::Size win = engine::Director::get()->getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};
    const float top = centre.y + kPanel.height / 2;

    // Centres the text across the window; y is a window coordinate, unlike the button positions,
    // which are offsets from the centre passed through menuPoint.
    auto label = [this](const std::string& text, const char* font, float y, float scale) {
        engine::LabelBMFont* l = engine::LabelBMFont::create(text, font);
        l->limitLabelWidth(kNameWidth, scale, 0);
        l->setPosition(engine::Director::get()->getWinSize().width / 2, y);
        internalLayer_->addChild(l);
        return l;
    };
    label(songName, "bigFont.fnt", top - kTitleBelowTop, 1);
    label("By " + artistName, "goldFont.fnt", top - kTitleBelowTop - kArtistGap, 1);

    auto textButton = [this](const char* caption, int width, engine::MenuItem::Callback cb) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, width, 0, 0.6f, true, "bigFont.fnt", "ZV_button_01.png", 30);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(cb));
        buttonMenu_->addChild(item);
        return item;
    };
    if (!links_.songLink.empty()) {
        download_ = textButton("Download Soundtrack", 220, [this](engine::Object*) { onDownload(); });
        download_->setPosition(menuPoint({0, kDownloadY}));
    }

    struct Link {
        const char* caption;
        const std::string* link;
        void (SongInfoLayer::*open)();
    };
    const Link all[] = {{"Newgrounds", &links_.artistMusicPage, &SongInfoLayer::onNG},
                        {"YouTube", &links_.artistVideoChannel, &SongInfoLayer::onYT},
                        {"Facebook", &links_.artistSocialPage, &SongInfoLayer::onFB}};
    std::vector<ui::MenuItemSpriteExtra*> row;
    for (const Link& link : all) {
        if (link.link->empty()) continue;
        // The handler is copied out of the table because the button's callback runs after this
        // function has returned, when the table no longer exists.
        auto open = link.open;
        row.push_back(textButton(link.caption, 80, [this, open](engine::Object*) { (this->*open)(); }));
    }
    artistButtons_ = static_cast<int>(row.size());
    // moreBy_ stays null when no artist button was made.
    if (!row.empty())
        moreBy_ = label("More By " + artistName, "bigFont.fnt", centre.y + kMoreByY, kMoreByScale);
    float total = 0;
    for (auto* item : row) total += item->getContentSize().width;
    // There is one gap fewer than there are buttons. The empty case is handled apart because
    // size() is unsigned and 0 - 1 would wrap to a huge number.
    total += kArtistGapX * static_cast<float>(row.empty() ? 0 : row.size() - 1);
    // Starts at the left end of a row centred on 0. Two buttons 80 wide give a total of 80 + 80 +
    // 20 = 180, so x starts at -90 and the centres land at -50 and 50.
    float x = -total / 2;
    for (auto* item : row) {
        float w = item->getContentSize().width;
        item->setPosition(menuPoint({x + w / 2, kArtistRowY}));
        x += w + kArtistGapX;
    }
    return true;
}

}  // namespace online_screens
