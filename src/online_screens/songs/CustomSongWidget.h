/*
 * Declares a node that shows one song and takes part in its download. Results of song requests
 * come in through the MusicDownloadDelegate overrides, some with a song record and some with a
 * bare ID, and verifySongID tells whether an ID belongs to the song this box tracks. The song
 * record, the tracked ID and the options are the state the methods share, while the label, button
 * and bar pointers refer to child nodes. Answers to alerts return through FLAlert_Clicked.
 */
#pragma once
// The song box of every screen that deals with a level's song: title,
// artist, id and size; download with progress and cancel; fetching the
// song's information; preview; choosing the song for the level being edited;
// and its credits. Every box listens to the song manager, so boxes on screen
// follow the downloads and choices of the others.

#include <string>

#include "engine/nodes/Node.h"
#include "online/songs/MusicDownloadDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
class Sprite;
}  // namespace engine
namespace state {
class LevelSettingsObject;
class SongInfoObject;
}  // namespace state
namespace ui {
class MenuItemSpriteExtra;
}

namespace online_screens {

// Every flag starts off, so a screen turns on just the parts it wants.
struct SongBoxOptions {
    bool showSelect = false;
    bool showPlayback = false;
    bool showDownload = false;
    bool official = false;
    bool noFrame = false;
};

class CustomSongWidget : public engine::Node,
                         public online::MusicDownloadDelegate,
                         public ui::FLAlertLayerProtocol {
  public:
    // The 1.0f keeps the division in floating point, giving about 0.033; 1 / 30 in integers would
    // be 0.
    static constexpr float kProgressInterval = 1.0f / 30;

    static CustomSongWidget* create(state::SongInfoObject* song, state::LevelSettingsObject* settings,
                                    const SongBoxOptions& options);
    using engine::Node::init;
    // The using declaration above keeps the init overloads of Node visible, which this declaration
    // would otherwise hide.
    bool init(state::SongInfoObject* song, state::LevelSettingsObject* settings,
              const SongBoxOptions& options);
    ~CustomSongWidget() override;

    void updateSongObject(state::SongInfoObject* song);
    void updateSongInfo();
    void getSongInfoIfUnloaded();
    void onDownload();
    void onCancelDownload();
    void onGetSongInfo();
    void onSelect();
    void onPlayback();
    void onMore();
    void startDownload();
    void startMonitorDownload();
    void updateDownloadProgress();
    void updateProgressBar(int percent);
    void downloadFailed();
    void updateError(online::ZVSongError error);
    void toggleUpdateButton(bool enabled);
    void updatePlaybackBtn();
    // -1 means that no song is tracked. Without the second test an ID of -1 would match a box that
    // tracks nothing, because -1 == -1.
    bool verifySongID(int songID) const { return songID == trackedID_ && trackedID_ != -1; }

    void loadSongInfoFinished(state::SongInfoObject* song) override;
    void loadSongInfoFailed(int songID, online::ZVSongError error) override;
    void downloadSongFinished(state::SongInfoObject* song) override;
    void downloadSongFailed(int songID, online::ZVSongError error) override;
    void songStateChanged() override;
    // isButton2 separates the second button from the first; in the song terms alert the second one
    // is "I Accept".
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;

    // Hands out a plain pointer that may be null. A caller that needs the song after the box
    // changes or goes away must hold its own reference.
    state::SongInfoObject* getSongObject() const { return song_.get(); }
    bool getReportSongSelect() const { return reportSongSelect_; }
    void setReportSongSelect(bool report) { reportSongSelect_ = report; }
    bool isDownloadPending() const { return downloadPending_; }
    engine::LabelBMFont* getTitleLabel() const { return title_; }
    engine::LabelBMFont* getArtistLabel() const { return artist_; }
    engine::LabelBMFont* getStatusLabel() const { return status_; }
    engine::LabelBMFont* getIdLabel() const { return idLine_; }
    ui::MenuItemSpriteExtra* getDownloadButton() const { return download_; }
    ui::MenuItemSpriteExtra* getCancelButton() const { return cancel_; }
    ui::MenuItemSpriteExtra* getSelectButton() const { return select_; }
    ui::MenuItemSpriteExtra* getInfoButton() const { return info_; }
    ui::MenuItemSpriteExtra* getPlaybackButton() const { return playback_; }
    ui::MenuItemSpriteExtra* getMoreButton() const { return more_; }
    engine::Sprite* getProgressGroove() const { return groove_; }
    engine::Sprite* getProgressBar() const { return bar_; }

  private:
    void showStatus(const std::string& text, engine::Color3B color);
    void stopMonitor();
    std::string songPath() const;

    engine::Ref<state::SongInfoObject> song_;
    // Kept apart from song_, so verifySongID can compare IDs without a song record.
    int trackedID_ = -1;
    // A weak reference does not keep the settings alive, so they can be gone by the time a button
    // is pressed and must be checked before use.
    engine::Weak<state::LevelSettingsObject> settings_;
    SongBoxOptions options_;
    bool downloadPending_ = false;
    bool reportSongSelect_ = false;
    // These pointers own nothing: each is null until its node is made and valid only while that
    // node lives.
    engine::LabelBMFont* title_ = nullptr;  // children
    engine::LabelBMFont* artist_ = nullptr;
    engine::LabelBMFont* status_ = nullptr;
    engine::LabelBMFont* idLine_ = nullptr;
    engine::Menu* menu_ = nullptr;
    ui::MenuItemSpriteExtra* download_ = nullptr;
    ui::MenuItemSpriteExtra* cancel_ = nullptr;
    ui::MenuItemSpriteExtra* select_ = nullptr;
    ui::MenuItemSpriteExtra* info_ = nullptr;
    ui::MenuItemSpriteExtra* playback_ = nullptr;
    ui::MenuItemSpriteExtra* more_ = nullptr;
    engine::Sprite* groove_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    float barWidth_ = 0;
};

}  // namespace online_screens
