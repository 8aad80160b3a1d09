/*
 * Shows one song with its title, artist, ID and status, and the buttons to play, fetch, cancel,
 * select or look it up. Nearly every change ends in updateSongInfo, which collects the facts anew
 * and lets songBoxButtons decide what is visible. Requests go to the shared download manager under
 * trackedID_; its answers come back through the delegate callbacks, which ignore other songs.
 * Progress is polled by a timer that ends itself when the manager reports no download. The box
 * must be registered with the manager after it is built and removed before it dies.
 */
#include "online_screens/songs/CustomSongWidget.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "online/songs/MusicDownloadManager.h"
#include "online_screens/songs/SongButtonRules.h"
#include "online_screens/songs/SongInfoLayer.h"
#include "online_screens/songs/SongLinks.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Size kFrame{300, 90};
constexpr engine::Vec2 kTitleAt{-140, 29};
// Each line hangs below the one before: the title is at 29, the artist at 29 - 24 = 5 and the
// status at 5 - 21 = -16, where the progress groove lies too.
constexpr float kArtistBelow = 24, kStatusBelow = 21, kIdY = -32, kIdScale = 0.5f;
// Download, cancel, select and info all stand at kActionAt, so they are told apart by visibility
// and not by place.
constexpr engine::Vec2 kPlaybackAt{127, 21}, kActionAt{127, -20};
constexpr float kActionSizeMult = 1.1f;
constexpr float kMoreScale = 0.7f, kMorePast = 35, kMoreDrop = 2;
constexpr float kGrooveX = -34, kBarInset = 4;
constexpr float kTitleWidth = 240, kTitleScale = 0.8f, kArtistWidth = 175, kArtistScale = 0.8f;
constexpr float kIdWidth = 300, kIdMaxScale = 0.4f, kStatusWidth = 230, kStatusScale = 0.4f;
constexpr engine::Color3B kErrorColor{255, 50, 25}, kDoneColor{0, 255, 0};
constexpr engine::Color3B kEnabled{255, 255, 255}, kDisabled{166, 166, 166};
constexpr const char* kPlayFrame = "ZV_playMusicBtn_001.png";
constexpr const char* kStopFrame = "ZV_stopMusicBtn_001.png";
constexpr const char* kSelectFrame = "ZV_selectSongBtn_001.png";
constexpr const char* kSelectedFrame = "ZV_selectSongOnBtn_001.png";
constexpr const char* kProgressKey = "songProgress";
const engine::Rect kFrameSlice{0, 0, 80, 80};

online::MusicDownloadManager* songs() {
    return online::MusicDownloadManager::sharedState();
}

// Errors without a text of their own fall to the default and read as a failed download.
const char* errorText(online::ZVSongError error) {
    switch (error) {
        case online::ZVSongError::InfoFailed:
            return "Failed to fetch song info.";
        case online::ZVSongError::NotAllowed:
            return "Song is not allowed for use.";
        case online::ZVSongError::Cancelled:
            return "Download canceled.";
        default:
            return "Download failed. Please try again later.";
    }
}
}  // namespace

CustomSongWidget* CustomSongWidget::create(state::SongInfoObject* song, state::LevelSettingsObject* settings,
                                           const SongBoxOptions& options) {
    return engine::create<CustomSongWidget>(song, settings, options);
}

// The manager must not call a destroyed box. If init stopped early, the box is removed here
// without ever having been added.
CustomSongWidget::~CustomSongWidget() {
    songs()->removeMusicDownloadDelegate(this);
}

// All labels, buttons and the groove are made before the first updateSongInfo, which uses them
// without null checks. A new part that it touches has to be created above that call.
bool CustomSongWidget::init(state::SongInfoObject* song, state::LevelSettingsObject* settings,
                            const SongBoxOptions& options) {
    if (!engine::Node::init()) return false;
    settings_ = settings;
    options_ = options;
    if (!options.noFrame) {
        engine::Scale9Sprite* frame = engine::Scale9Sprite::create("ZV_square01.png", kFrameSlice);
        frame->setContentSize(kFrame);
        addChild(frame, -1);
    }
    auto label = [this](const char* font, engine::Vec2 at) {
        engine::LabelBMFont* l = engine::LabelBMFont::create("", font);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(at.x, at.y);
        addChild(l);
        return l;
    };
    title_ = label("bigFont.fnt", kTitleAt);
    title_->setString("Song Title");
    artist_ = label("goldFont.fnt", {kTitleAt.x, kTitleAt.y - kArtistBelow});
    status_ = label("bigFont.fnt", {kTitleAt.x, kTitleAt.y - kArtistBelow - kStatusBelow});
    status_->setColor(kErrorColor);
    status_->setVisible(false);
    idLine_ = engine::LabelBMFont::create("", "bigFont.fnt");
    idLine_->setScale(kIdScale);
    idLine_->setPosition(0, kIdY);
    addChild(idLine_);

    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    // Inside a popup the box's buttons must be asked before the popup, which
    // swallows every touch.
    if (const engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
        touches.getForcePrio())
        menu_->setTouchPriority(touches.getTargetPrio() - 1);
    addChild(menu_, 2);
    auto button = [this](const char* frame, engine::Vec2 at, engine::MenuItem::Callback cb, float mult) {
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(frame, std::move(cb), 1, mult);
        item->setPosition(at.x, at.y);
        menu_->addChild(item);
        return item;
    };
    playback_ = button(
        kPlayFrame, kPlaybackAt, [this](engine::Object*) { onPlayback(); }, 0);
    download_ = button(
        "ZV_downloadBtn_001.png", kActionAt, [this](engine::Object*) { onDownload(); }, kActionSizeMult);
    cancel_ = button(
        "ZV_cancelDownloadBtn_001.png", kActionAt, [this](engine::Object*) { onCancelDownload(); },
        kActionSizeMult);
    select_ = button(
        kSelectFrame, kActionAt, [this](engine::Object*) { onSelect(); }, kActionSizeMult);
    info_ = button(
        "ZV_getSongInfoBtn_001.png", kActionAt, [this](engine::Object*) { onGetSongInfo(); },
        kActionSizeMult);
    ui::ButtonSprite* moreFace =
        ui::ButtonSprite::create("More", 220, 0, 0.6f, false, "bigFont.fnt", "ZV_button_01.png", 25);
    // It gets no position here, because its place depends on the length of the artist's name and
    // is set by updateSongInfo.
    more_ = ui::MenuItemSpriteExtra::create(moreFace, nullptr, [this](engine::Object*) { onMore(); });
    more_->setScale(kMoreScale);
    more_->setOriginalScale(kMoreScale);  // a press returns it to this size, not to 1
    menu_->addChild(more_);

    const float statusY = kTitleAt.y - kArtistBelow - kStatusBelow;
    groove_ = ui::spriteNamed("slidergroove.png");
    groove_->setPosition(kGrooveX, statusY);
    groove_->setVisible(false);
    addChild(groove_, 1);
    bar_ = ui::spriteNamed("sliderBar.png");
    // Anchored at its left end, the bar grows to the right when its x scale rises.
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setPosition(kBarInset / 2, groove_->getContentSize().height / 2);
    groove_->addChild(bar_, -1);
    // The inset is shared by both ends: a groove 210 wide leaves 206 for the bar, starting at 2. A
    // groove narrower than the inset gives 0, not a negative width.
    barWidth_ = std::max(0.0f, groove_->getContentSize().width - kBarInset);

    if (song) {
        updateSongObject(song);
    } else {
        updateSongInfo();
    }
    songs()->addMusicDownloadDelegate(this);
    // A download of this song may already be running when the box is made, and the bar then picks
    // it up. This follows updateSongInfo, which could hide the groove again.
    if (trackedID_ != -1 && songs()->isRunningActionForSongID(trackedID_)) startMonitorDownload();
    updatePlaybackBtn();
    return true;
}

// Changes the song and the ID together, since the ID is what requests use and what answers are
// matched against; -1 stands for no song. A running progress timer reads the new ID from its next
// tick.
void CustomSongWidget::updateSongObject(state::SongInfoObject* song) {
    song_ = song;
    trackedID_ = song ? song->getSongID() : -1;
    updateSongInfo();
}

// Brings the whole box in line with the song, the manager and the level: first the texts, then the
// buttons, then the layout that depends on the texts. It sends no request, so it can be called
// after any change.
void CustomSongWidget::updateSongInfo() {
    state::SongInfoObject* song = song_.get();
    if (song) {
        title_->setString(song->getSongName());
        artist_->setString(song->getArtistName().empty() ? std::string() : "By: " + song->getArtistName());
        char id[96];
        if (options_.official) {
            id[0] = 0;
        } else if (song->getIsUnloaded()) {
            std::snprintf(id, sizeof id, "SongID: %i", song->getSongID());
        } else {
            // The size appears only for a loaded record, for example "SongID: 512345  Size:
            // 4.27MB".
            std::snprintf(id, sizeof id, "SongID: %i  Size: %.02fMB", song->getSongID(),
                          static_cast<double>(song->getFileSize()));
        }
        idLine_->setString(id);
    } else {
        title_->setString("No song loaded");
        artist_->setString("");
        idLine_->setString("");
    }
    SongBoxFacts facts;
    facts.hasSong = song != nullptr;
    facts.official = options_.official;
    // The song is tested first, so without one the manager is not asked. An official song does not
    // count as downloaded here.
    facts.downloaded = song && !options_.official && songs()->isSongDownloaded(trackedID_);
    // A download that still waits for the song's details counts as busy, although the file
    // transfer has not begun.
    facts.busy = song && (songs()->isRunningActionForSongID(trackedID_) || downloadPending_);
    facts.unloaded = song && song->getIsUnloaded();
    facts.hasLevelSettings = settings_.get() != nullptr;
    facts.showSelect = options_.showSelect;
    facts.showPlayback = options_.showPlayback;
    facts.showDownload = options_.showDownload;
    SongBoxButtons shown = songBoxButtons(facts);
    select_->setVisible(shown.select);
    playback_->setVisible(shown.playback);
    download_->setVisible(shown.download);
    cancel_->setVisible(shown.cancel);
    info_->setVisible(shown.info);
    toggleUpdateButton(shown.infoEnabled);
    // The groove is only ever hidden here; onDownload and startMonitorDownload are what show it.
    if (!shown.progress) groove_->setVisible(false);
    more_->setVisible(shown.more);
    if (shown.select) {
        state::LevelSettingsObject* settings = settings_.get();
        state::ZVGameLevel* level = settings ? settings->getLevel() : nullptr;
        // If the level already uses this song, select is disabled and wears its other image.
        // Without a level nothing counts as chosen and the button stays enabled.
        const bool chosen = level && level->getSongID() == trackedID_;
        select_->setEnabled(!chosen);
        ui::setButtonImage(select_, chosen ? kSelectedFrame : kSelectFrame);
    }

    // The widths are limited after the texts are set, as a new text changes the label's size.
    title_->limitLabelWidth(kTitleWidth, kTitleScale, 0);
    artist_->limitLabelWidth(kArtistWidth, kArtistScale, 0);
    idLine_->limitLabelWidth(kIdWidth, kIdMaxScale, 0);
    // The scaled width counts: an artist label 200 wide at scale 0.8 ends at -140 + 160 = 20, so
    // "More" goes to x 55.
    const float artistEnd = artist_->getPositionX() + artist_->getContentSize().width * artist_->getScale();
    more_->setPosition(artistEnd + kMorePast, artist_->getPositionY() - kMoreDrop);
}

// The placeholder goes into the record itself, so a refresh keeps showing it. The refresh comes
// before the request because it sets the info button from the facts and could undo the greying
// done by onGetSongInfo.
void CustomSongWidget::getSongInfoIfUnloaded() {
    state::SongInfoObject* song = song_.get();
    if (!song || !song->getIsUnloaded()) return;
    song->setSongName("Loading");
    updateSongInfo();
    onGetSongInfo();
}

// The message stays until the next download or info request hides it; updateSongInfo leaves it
// alone.
void CustomSongWidget::showStatus(const std::string& text, engine::Color3B color) {
    status_->setString(text);
    status_->setColor(color);
    status_->limitLabelWidth(kStatusWidth, kStatusScale, 0);
    status_->setVisible(true);
}

void CustomSongWidget::onDownload() {
    status_->setVisible(false);
    state::SongInfoObject* song = song_.get();
    if (!song) return;
    state::GameManager* game = state::GameManager::sharedState();
    // The terms are checked before any button changes, so refusing them leaves the box as it was.
    // Accepting leads back into this method through FLAlert_Clicked.
    if (!game->getGameVariable(state::GameVariable::SongTermsAccepted)) {
        online::MusicDownloadManager::showTOS(this);
        return;
    }
    // The buttons are switched at once, without waiting for the manager's first answer.
    groove_->setVisible(true);
    download_->setVisible(false);
    cancel_->setVisible(true);
    if (song->getIsVerified()) {
        startDownload();
        return;
    }
    // An unverified song needs its details first. The flag remembers the wish to download:
    // loadSongInfoFinished starts it, and a failure or cancel drops it.
    downloadPending_ = true;
    songs()->getSongInfo(trackedID_, true);
}

void CustomSongWidget::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    // Only the second button of the terms alert counts as consent; other alerts are told apart by
    // their tag.
    if (alert->getTag() != online::MusicDownloadManager::kTermsAlertTag || !isButton2) return;
    // The consent is stored before the retry, or onDownload would show the terms again.
    state::GameManager::sharedState()->setGameVariable(state::GameVariable::SongTermsAccepted, true);
    onDownload();
}

void CustomSongWidget::startDownload() {
    // Cleared first, so that a later info answer does not start the download a second time.
    downloadPending_ = false;
    songs()->downloadSong(trackedID_);
    startMonitorDownload();
}

// May be called while the timer is already running: the bar goes back to 0, but no second timer is
// added.
void CustomSongWidget::startMonitorDownload() {
    updateProgressBar(0);
    groove_->setVisible(true);
    if (!isScheduled(kProgressKey))
        schedule([this](float) { updateDownloadProgress(); }, kProgressKey, kProgressInterval);
}

void CustomSongWidget::stopMonitor() {
    if (isScheduled(kProgressKey)) unschedule(kProgressKey);
}

void CustomSongWidget::updateDownloadProgress() {
    // A negative value means that no download is running for the ID, whether it finished or
    // failed. The timer then stops, and the refresh picks the buttons for the new state.
    const int percent = songs()->getDownloadProgress(trackedID_);
    if (percent >= 0) {
        updateProgressBar(percent);
        return;
    }
    stopMonitor();
    updateSongInfo();
}

void CustomSongWidget::updateProgressBar(int percent) {
    // Percentages are held between 0 and 100: with 200 to fill, 25 gives 50, -1 gives 0 and 120
    // gives 200.
    const float width = std::min(barWidth_, barWidth_ * static_cast<float>(std::max(percent, 0)) / 100);
    const float full = bar_->getContentSize().width;
    // The scale is relative to the sprite's own width, so a width of 50 on a sprite 100 wide is
    // 0.5. A sprite without width would divide by zero and gets 0.
    bar_->setScaleX(full > 0 ? width / full : 0);
}

// Returns the box to rest after a failure or a cancel. The pending flag is cleared before the
// refresh, which would otherwise still count the song as busy. The status text is kept, so callers
// can set it first.
void CustomSongWidget::downloadFailed() {
    groove_->setVisible(false);
    stopMonitor();
    downloadPending_ = false;
    updateSongInfo();
}

void CustomSongWidget::updateError(online::ZVSongError error) {
    showStatus(errorText(error), kErrorColor);
}

// This can be pressed while the box still waits for the song's details. Dropping the pending flag
// through downloadFailed then keeps a late answer from starting the download.
void CustomSongWidget::onCancelDownload() {
    songs()->stopDownload(trackedID_);
    updateError(online::ZVSongError::Cancelled);
    downloadFailed();
}

void CustomSongWidget::onGetSongInfo() {
    if (!song_) return;
    status_->setVisible(false);
    // Greyed so that the request is not repeated by further presses; the next updateSongInfo sets
    // the button from the facts again.
    toggleUpdateButton(false);
    songs()->getSongInfo(trackedID_, false);
}

void CustomSongWidget::toggleUpdateButton(bool enabled) {
    info_->setEnabled(enabled);
    // The tint needs a plain sprite as the image; with another kind of node the button is still
    // switched, only not recoloured.
    if (auto* image = dynamic_cast<engine::Sprite*>(info_->getNormalImage()))
        image->setColor(enabled ? kEnabled : kDisabled);
}

// Writes the ID into the level and refreshes this box, whose select button then shows the chosen
// state.
void CustomSongWidget::onSelect() {
    if (!song_) return;
    if (state::LevelSettingsObject* settings = settings_.get())
        if (state::ZVGameLevel* level = settings->getLevel()) level->setSongID(trackedID_);
    updateSongInfo();
    // Other boxes learn of the choice only when reporting is on, as the rows of downloaded songs
    // have it.
    if (reportSongSelect_) songs()->songStateChanged();
}

std::string CustomSongWidget::songPath() const {
    return song_ ? songs()->pathForSong(trackedID_) : std::string();
}

void CustomSongWidget::onPlayback() {
    if (!song_) return;
    const std::string path = songPath();
    platform::FMODAudioEngine* audio = platform::FMODAudioEngine::sharedEngine();
    platform::GameSoundManager* sound = platform::GameSoundManager::sharedManager();
    // If another song is playing, it is stopped here and the next test finds silence, so this one
    // starts with a single press. If this song is playing, the first test is skipped and the
    // second stops it. This relies on the stop taking effect at once.
    if (audio->isBackgroundMusicPlaying() && !audio->isBackgroundMusicPlaying(path))
        sound->stopBackgroundMusic();
    if (audio->isBackgroundMusicPlaying()) {
        sound->stopBackgroundMusic();
    } else {
        sound->playBackgroundMusic(path, false, false);
    }
    // Sent after starting and after stopping, so that a box whose song was cut off can turn its
    // button back to play.
    songs()->songStateChanged();
}

void CustomSongWidget::updatePlaybackBtn() {
    // The song is tested first, so an empty path is not looked up when the box has none.
    const bool playing =
        song_ && platform::FMODAudioEngine::sharedEngine()->isBackgroundMusicPlaying(songPath());
    ui::setButtonImage(playback_, playing ? kStopFrame : kPlayFrame);
}

// An official song is looked up by its ID alone; a custom one passes its name, artist and credit
// links along.
void CustomSongWidget::onMore() {
    state::SongInfoObject* song = song_.get();
    if (!song) return;
    SongInfoLayer* credits = nullptr;
    if (options_.official) {
        credits = SongInfoLayer::create(song->getSongID());
    } else {
        SongCredits links = creditsForSong(*song);
        credits = SongInfoLayer::create(song->getSongName(), song->getArtistName(), links);
    }
    if (credits) credits->show();
}

void CustomSongWidget::loadSongInfoFinished(state::SongInfoObject* song) {
    // A missing record is no answer for this box.
    if (!song || !verifySongID(song->getSongID())) return;
    // The answered record replaces the one shown, before a waiting download starts with its ID.
    updateSongObject(song);
    if (downloadPending_) startDownload();
    // Refreshes once more on a later tick, after this callback has returned, so the buttons follow
    // the state the manager has by then.
    scheduleOnce([this](float) { updateSongInfo(); }, "songInfoRefresh", 0);
}

// The error is shown first and survives the reset. A download that waited for these details is
// given up with it.
void CustomSongWidget::loadSongInfoFailed(int songID, online::ZVSongError error) {
    if (!verifySongID(songID)) return;
    updateError(error);
    downloadFailed();
}

// Only the message is set here; the progress timer refreshes the buttons when it finds no download
// running.
void CustomSongWidget::downloadSongFinished(state::SongInfoObject* song) {
    if (!song || !verifySongID(song->getSongID())) return;
    showStatus("Download Complete", kDoneColor);
}

void CustomSongWidget::downloadSongFailed(int songID, online::ZVSongError error) {
    if (!verifySongID(songID)) return;
    updateError(error);
    downloadFailed();
}

// The change may concern another box's song, so no ID is checked: both the chosen state and the
// play button can be out of date.
void CustomSongWidget::songStateChanged() {
    updateSongInfo();
    updatePlaybackBtn();
}

}  // namespace online_screens
