#pragma once
// The application controller's view of the game: the managers it creates and
// saves, the first scene, and the live play layer.

#include <functional>

#include "platform/app/AppServices.h"

namespace app {

// What the play layer offers the controller; filled by the gameplay wiring.
struct PlayLayerHooks {
    std::function<bool()> showsEndOverlay;
    std::function<void()> pauseWithOverlay;
};

class GameAppServices : public platform::AppServices {
  public:
    GameAppServices(std::function<engine::Scene*()> loadingScene, PlayLayerHooks play);

    void createManagers() override;
    void installObjectDecoder() override;
    void startGameManager() override;
    engine::Scene* loadingScene() override;
    void saveGame() override;
    engine::Node* gameManagerNode() override;
    void gameManagerWillEnterForeground() override;
    void gameManagerDidEnterBackground() override;
    bool hasPlayLayer() override;
    bool playLayerShowsEndOverlay() override;
    void pausePlayLayer() override;
    void sceneWillSwitch(engine::Scene* scene) override;

  private:
    std::function<engine::Scene*()> loadingScene_;
    PlayLayerHooks play_;
};

}  // namespace app
