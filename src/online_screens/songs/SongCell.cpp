/*
 * Fills a list row from a song object and opens that song's credits when its button is pressed.
 * Each load clears the main layer and builds the labels and the button again, so one cell can be
 * reused for another song. The song kept by the load is the one the click handler reads later.
 */
#include "online_screens/songs/SongCell.h"

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "online_screens/songs/SongInfoLayer.h"
#include "state/levels/LevelTools.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace online_screens {

namespace {
constexpr float kTitleX = 10, kTitleRise = 10, kTitleWidth = 240, kTitleScale = 0.7f;
constexpr float kArtistShift = 2, kArtistDrop = 21, kArtistWidth = 140, kArtistScale = 0.7f;
constexpr float kButtonInset = 9;
}  // namespace

SongCell* SongCell::create(std::string_view identifier, float width, float height) {
    return engine::create<SongCell>(identifier, width, height);
}

void SongCell::loadFromObject(SongObject* song) {
    // Removing the children can destroy the old labels and button, so the pointers to them are
    // cleared right after; with a null song they stay null and the row is empty.
    mainLayer_->removeAllChildren();
    title_ = artist_ = nullptr;
    view_ = nullptr;
    song_ = song;
    if (!song) return;
    const int track = song->getAudioTrack();
    const float h = getHeight();
    title_ = engine::LabelBMFont::create(state::LevelTools::getAudioTitle(track), "bigFont.fnt");
    title_->setAnchorPoint({0, 0.5f});
    title_->limitLabelWidth(kTitleWidth, kTitleScale, 0);
    title_->setPosition(kTitleX, h / 2 + kTitleRise);
    mainLayer_->addChild(title_);
    const std::string artist = state::LevelTools::nameForArtist(state::LevelTools::artistForAudio(track));
    artist_ = engine::LabelBMFont::create("By " + artist, "goldFont.fnt");
    artist_->setAnchorPoint({0, 0.5f});
    artist_->limitLabelWidth(kArtistWidth, kArtistScale, 0);
    // In a cell 60 high the title sits at y = 30 + 10 = 40 and the artist at 40 - 21 = 19.
    artist_->setPosition(kTitleX + kArtistShift, h / 2 + kTitleRise - kArtistDrop);
    mainLayer_->addChild(artist_);

    ui::ButtonSprite* face =
        ui::ButtonSprite::create("View", 50, 0, 0.6f, false, "bigFont.fnt", "ZV_button_01.png", 30);
    view_ = ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object*) { onClick(); });
    view_->setSizeMult(1.5f);
    // Leaves kButtonInset between the button and the right edge: with a width of 356 and a face 60
    // wide, the centre is at 356 - 30 - 9 = 317 and the face ends at 347.
    view_->setPosition(getWidth() - face->getContentSize().width / 2 - kButtonInset, h / 2);
    engine::Menu* menu = engine::Menu::createWithItems({view_});
    menu->setPosition(0, 0);
    mainLayer_->addChild(menu, 1);
}

void SongCell::onClick() {
    if (!song_) return;
    if (SongInfoLayer* credits = SongInfoLayer::create(song_->getAudioTrack())) credits->show();
}

}  // namespace online_screens
