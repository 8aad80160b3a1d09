#pragma once
// The level's settings. The full form, for the level being edited: start
// mode and speed, mini, dual and two-player mode, the fixed colour channels
// and the channel pages, background and ground art, the font, and the song
// (an official one or the level's custom song). The limited form, for a
// start position's own settings: start mode and speed, mini, dual and
// flipped gravity. Every choice is written at once; closing the full form
// tells the delegate when the song or the speed changed.

#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/common/DialogPopup.h"
#include "editor/dialogs/level/SelectArtLayer.h"
#include "online_screens/songs/CustomSongLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace state {
class LevelSettingsObject;
}
namespace online_screens {
class CustomSongWidget;
}

namespace editor::dialogs {

class ColorChannelSprite;

class LevelSettingsDelegate {
  public:
    virtual ~LevelSettingsDelegate() = default;
    virtual void levelSettingsUpdated() {}
};

class LevelSettingsLayer : public DialogPopup,
                           public ColorSelectDelegate,
                           public SelectArtDelegate,
                           public ui::FLAlertLayerProtocol,
                           public online_screens::CustomSongLayerDelegate {
  public:
    static constexpr int kOfficialSongs = 20;
    static constexpr int kNormalSong = 1, kCustomSong = 2;

    static LevelSettingsLayer* create(state::LevelSettingsObject* settings);
    bool init(state::LevelSettingsObject* settings);
    void setDelegate(LevelSettingsDelegate* delegate) { delegate_ = delegate; }

    void selectMode(int mode);
    void selectSpeed(int speed);
    void pressMini();
    void pressDual();
    void pressTwoPlayer();
    void pressFlipGravity();
    void stepSong(int step);
    void selectSong(int track);
    void onSongMode(int mode);
    // "Select Custom song" and the change-song button: the custom song popup,
    // once the song terms are accepted.
    void openCustomSong();
    // The fixed channel swatches, by channel id.
    void openChannel(int channel);
    void openChannelPages();
    void openArt(SelectArtType type);
    void openFont();
    void onTwoPlayerInfo();

    void colorSelectClosed(ColorSelectPopup* popup) override;
    void selectArtClosed(SelectArtLayer* picker) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;
    void customSongLayerClosed() override;

    ui::MenuItemToggler* getModeBox(int mode) const { return modeBoxes_[mode]; }
    ui::MenuItemSpriteExtra* getSpeedButton(int speed) const { return speedButtons_[speed]; }
    ColorChannelSprite* getSwatch(int channel) const;
    engine::LabelBMFont* getSongLabel() const { return songLabel_; }
    online_screens::CustomSongWidget* getSongWidget() const { return songWidget_; }
    ui::MenuItemSpriteExtra* getSelectCustomButton() const { return selectCustom_; }
    ui::MenuItemSpriteExtra* getChangeSongButton() const { return changeSong_; }
    engine::Sprite* getArtIcon(SelectArtType type) const {
        return type == SelectArtType::Ground ? groundIcon_ : bgIcon_;
    }
    bool isLimited() const { return limited_; }

  protected:
    void dialogClosing() override;

  private:
    void buildColors();
    void buildRightColumn();
    void buildSong();
    void refreshSwatches();
    void showSongLabel();

    engine::Ref<state::LevelSettingsObject> settings_;
    LevelSettingsDelegate* delegate_ = nullptr;  // not owned
    bool limited_ = false;
    int openingTrack_ = 0, openingSpeed_ = 0;
    std::vector<std::pair<int, ColorChannelSprite*>> swatches_;  // children
    ui::MenuItemToggler* modeBoxes_[6] = {};
    ui::MenuItemSpriteExtra* speedButtons_[4] = {};
    ui::MenuItemToggler* miniBox_ = nullptr;
    ui::MenuItemToggler* dualBox_ = nullptr;
    ui::MenuItemToggler* lastBox_ = nullptr;  // two-player mode, or flipped gravity in the limited form
    engine::Sprite* bgIcon_ = nullptr;
    engine::Sprite* groundIcon_ = nullptr;
    engine::LabelBMFont* songLabel_ = nullptr;
    ui::MenuItemSpriteExtra* songModeButtons_[2] = {};
    std::vector<engine::Node*> officialNodes_;
    ui::MenuItemSpriteExtra* selectCustom_ = nullptr;
    ui::MenuItemSpriteExtra* changeSong_ = nullptr;
    online_screens::CustomSongWidget* songWidget_ = nullptr;
};

}  // namespace editor::dialogs
