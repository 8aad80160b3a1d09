#pragma once
// The settings panel of the main menu: the music and effects volumes, the
// buttons to the account, tutorial, more options, rating, songs and help,
// the gameplay recording toggle and the vault door.

#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class Menu;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
class Slider;
}  // namespace ui

namespace screens {

class OptionsLayer : public ui::ZVDropDownLayer, public ui::FLAlertLayerProtocol {
  public:
    // The layer opened once the panel has slid away.
    enum class Pending { None = 0, Songs = 1, Support = 2, Account = 3 };
    static constexpr int kVaultCoins = 10;  // user coins that open the vault
    static constexpr float kSilentBelow = 0.03f;

    static OptionsLayer* create();
    using ui::ZVDropDownLayer::init;
    bool init() override { return ZVDropDownLayer::init("Settings"); }
    void customSetup() override;
    void willExit() override;
    void layerHidden() override;

    void onAccount(engine::Object*) { openAfterExit(Pending::Account); }
    void onSoundtracks(engine::Object*) { openAfterExit(Pending::Songs); }
    void onSupport(engine::Object*) { openAfterExit(Pending::Support); }
    void onHelp(engine::Object* sender);
    void onOptions(engine::Object* sender);
    void onRate(engine::Object* sender);
    void onRecordReplays(engine::Object* sender);
    void tryEnableRecord();
    void onSecretVault(engine::Object* sender);
    void musicSliderChanged(engine::Object* sender);
    void sfxSliderChanged(engine::Object* sender);
    void FLAlert_Clicked(ui::FLAlertLayer*, bool) override {}

    // The guard's line for a draw of 0 .. 10.
    static const char* guardLine(int n);

    ui::Slider* getMusicSlider() const { return musicSlider_; }
    ui::Slider* getSfxSlider() const { return sfxSlider_; }
    ui::MenuItemSpriteExtra* getVaultDoor() const { return vaultDoor_; }
    ui::MenuItemToggler* getRecordToggle() const { return recordToggle_; }
    // The text button with this caption, or null when it is not offered.
    ui::MenuItemSpriteExtra* getTextButton(const std::string& caption) const;

  private:
    void openAfterExit(Pending layer);
    engine::Menu* menu_ = nullptr;  // children
    ui::MenuItemToggler* recordToggle_ = nullptr;
    ui::MenuItemSpriteExtra* vaultDoor_ = nullptr;
    ui::Slider* musicSlider_ = nullptr;
    ui::Slider* sfxSlider_ = nullptr;
    Pending pending_ = Pending::None;
    bool busy_ = false;
};

}  // namespace screens
