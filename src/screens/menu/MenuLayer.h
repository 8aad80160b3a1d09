#pragma once
// The title screen: over the background run, the logo and three large
// buttons (the official levels, the garage, the creator hub), a bottom row of
// smaller ones (game services, achievements, options, statistics, videos
// where supported, the music service), the maker's logo with three social
// links, a more-games button and, for a logged-in account, a profile button.
// It answers the quit and music-service questions.

#include "engine/nodes/Layer.h"
#include "platform/activity/GooglePlayManager.h"
#include "state/seams/LiveLayers.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Scene;
class Sprite;
}  // namespace engine

namespace ui {
class MenuItemSpriteExtra;
}

namespace screens {

// The scene's object type that marks the main menu.
inline constexpr int kMenuSceneType = 15;

class MenuLayer : public engine::Layer,
                  public ui::FLAlertLayerProtocol,
                  public platform::GooglePlayDelegate,
                  public state::MainMenuHost {
  public:
    // Alert tags.
    static constexpr int kQuitAlert = 0;
    static constexpr int kMusicServiceAlert = 3;

    // `afterReload` opens the options with the video options on top, one frame later.
    static engine::Scene* scene(bool afterReload);
    static MenuLayer* node();
    ~MenuLayer() override;
    bool init() override;
    void setupMenu();

    void onPlay();
    void onGarage();
    void onCreator();
    void onGooglePlayGames();
    void onAchievements();
    void onOptions() { openOptions(false); }
    void onOptionsInstant() { openOptions(true); }
    void openOptions(bool instant);
    void onStats();
    void onEveryplay();
    void onNewgrounds();
    void onQuillfen();
    void onFacebook();
    void onTwitter();
    void onYouTube();
    void onMoreGames();
    void onMyProfile();
    void onQuit();

    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;
    void googlePlaySignedIn() override;
    void updateUserProfileButton() override;
    // Before every scene change this screen starts, and when it goes.
    void willClose();
    void endGame();

    void keyDown(int key) override;
    void keyBackClicked() override { onQuit(); }

    engine::Sprite* getGameServicesButton() const { return gameServicesButton_; }
    engine::Sprite* getProfileHint() const { return profileHint_; }
    engine::LabelBMFont* getProfileName() const { return profileName_; }
    ui::MenuItemSpriteExtra* getProfileButton() const { return profileButton_; }

  private:
    void addMainButtons();
    void addBottomRow();
    void addMakerLinks();
    void addMoreGames();
    void addControllerHints();
    void addProfileButton();
    void addOverlay(engine::Node* layer);

    engine::Sprite* gameServicesButton_ = nullptr;  // nodes below are descendants of the layer
    engine::Sprite* profileHint_ = nullptr;
    engine::LabelBMFont* profileName_ = nullptr;
    ui::MenuItemSpriteExtra* profileButton_ = nullptr;
    ui::MenuItemSpriteExtra* optionsButton_ = nullptr;
    engine::Vec2 playPosition_;
};

}  // namespace screens
