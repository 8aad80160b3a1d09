/*
 * Fills a table row with a song box and a delete button. Each load throws the old content away and
 * builds it again, so one cell can be handed song after song. Deleting runs in a fixed order:
 * playback of the song stops, the manager removes the file, and last the table drops the row.
 */
#include "online_screens/songs/CustomSongCell.h"

#include "engine/nodes/Menu.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/songs/CustomSongWidget.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "state/online/SongInfoObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/TableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/StripedRow.h"

namespace online_screens {

namespace {
constexpr float kDeleteLeftOfMiddle = 130, kDeleteBelowMiddle = 24;
constexpr int kWidgetZ = 2, kDeleteZ = 3;
}  // namespace

CustomSongCell* CustomSongCell::create(std::string_view identifier, float width, float height) {
    return engine::create<CustomSongCell>(identifier, width, height);
}

void CustomSongCell::updateBGColor(int index) {
    ui::applyStripe(backgroundLayer_, index, ui::kGreyRows);
}

// A null song leaves the row empty: both pointers are null then, so callers of the getters must
// check them.
void CustomSongCell::loadFromObject(state::SongInfoObject* song) {
    // This destroys the old box and button, so the plain pointers to them are cleared before
    // anything can return.
    mainLayer_->removeAllChildren();
    widget_ = nullptr;
    delete_ = nullptr;
    song_ = song;
    if (!song) return;
    const float w = getWidth(), h = getHeight();
    SongBoxOptions options;
    options.showSelect = true;
    options.showPlayback = true;
    // The box takes its settings from the song record; if there are none, pressing select changes
    // no level.
    widget_ = CustomSongWidget::create(song, song->getLevelSettings(), options);
    widget_->setReportSongSelect(true);
    widget_->setPosition(w / 2, h / 2);
    mainLayer_->addChild(widget_, kWidgetZ);

    delete_ = ui::makeSpriteButton(
        "ZV_deleteSongBtn_001.png", [this](engine::Object*) { onDelete(); }, 0.8f, 1.5f);
    delete_->setPosition(w / 2 - kDeleteLeftOfMiddle, h / 2 - kDeleteBelowMiddle);
    engine::Menu* menu = engine::Menu::createWithItems({delete_});
    menu->setPosition(0, 0);
    mainLayer_->addChild(menu, kDeleteZ);
}

void CustomSongCell::onDelete() {
    if (state::SongInfoObject* song = song_.get()) {
        online::MusicDownloadManager* manager = online::MusicDownloadManager::sharedState();
        const std::string path = manager->pathForSong(song->getSongID());
        // The path is compared so that deleting one song does not cut off the preview of another.
        if (platform::FMODAudioEngine::sharedEngine()->isBackgroundMusicPlaying(path))
            platform::GameSoundManager::sharedManager()->stopBackgroundMusic();
        manager->deleteSong(song->getSongID());
    }
    // The table lets go of this row; it lives to the end of the frame, as
    // the touch that pressed its button is still being handled.
    retain();
    autorelease();
    if (ui::TableView* table = getTableView()) table->deleteTableViewCell(this);
}

}  // namespace online_screens
