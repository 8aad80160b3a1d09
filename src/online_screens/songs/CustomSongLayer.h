#pragma once
// The editor's popup for choosing a custom song for the level being edited:
// the player types a song id of the music service, looks it up, downloads
// and selects it in the song box, or picks one of the downloaded songs in the
// browser; it also leads to the guideline recorder, the song options and the
// music service's pages. Closing tells the delegate.

#include "engine/base/Object.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/widgets/DelegateRef.h"
#include "ui/widgets/FramedPopup.h"

namespace state {
class LevelSettingsObject;
class SongInfoObject;
}  // namespace state
namespace ui {
class MenuItemSpriteExtra;
class TextInputNode;
}  // namespace ui

namespace online_screens {

class CustomSongWidget;

class CustomSongLayerDelegate {
  public:
    virtual void customSongLayerClosed() {}

  protected:
    ~CustomSongLayerDelegate() = default;
};

class CustomSongLayer : public ui::FramedPopup,
                        public ui::TextInputDelegate,
                        public ui::ZVDropDownLayerDelegate {
  public:
    static constexpr int kSongIdChars = 7;
    static constexpr float kKeyboardMoveSeconds = 0.2f;

    static CustomSongLayer* create(state::LevelSettingsObject* settings);
    using ui::FramedPopup::init;
    bool init(state::LevelSettingsObject* settings);
    ~CustomSongLayer() override;

    CustomSongLayerDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(CustomSongLayerDelegate* delegate) { delegate_ = delegate; }

    void onClose(engine::Object* sender) override;
    void onInfo();
    void onSongBrowser();
    void onCreateLines();
    void onNewgrounds();
    void onGuidelines();
    void onOptions();
    void onSearch();
    void showNewgroundsMessage();

    void dropDownLayerWillClose(ui::ZVDropDownLayer* layer) override;
    void textInputShouldOffset(ui::TextInputNode* field, float distance) override;
    void textInputReturn(ui::TextInputNode* field) override;

    CustomSongWidget* getSongWidget() const { return songWidget_; }
    ui::TextInputNode* getSongIdInput() const { return songIdInput_; }
    ui::MenuItemSpriteExtra* getSearchButton() const { return search_; }
    ui::MenuItemSpriteExtra* getBrowserButton() const { return browser_; }
    ui::MenuItemSpriteExtra* getOptionsButton() const { return options_; }
    ui::MenuItemSpriteExtra* getLinesButton() const { return lines_; }
    ui::MenuItemSpriteExtra* getInfoButton() const { return info_; }

  private:
    void moveInternalLayer(float y);
    // The record of the level's song; none while it uses an official song.
    state::SongInfoObject* levelSong() const;

    engine::Ref<state::LevelSettingsObject> settings_;
    ui::DelegateRef<CustomSongLayerDelegate> delegate_;
    ui::TextInputNode* songIdInput_ = nullptr;  // children of the internal layer
    CustomSongWidget* songWidget_ = nullptr;
    ui::MenuItemSpriteExtra* search_ = nullptr;
    ui::MenuItemSpriteExtra* browser_ = nullptr;
    ui::MenuItemSpriteExtra* options_ = nullptr;
    ui::MenuItemSpriteExtra* lines_ = nullptr;
    ui::MenuItemSpriteExtra* info_ = nullptr;
};

}  // namespace online_screens
