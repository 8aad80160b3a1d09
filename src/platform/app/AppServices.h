#pragma once
// What the application controller needs of the game's later folders (the game
// manager, the own-levels store, the loading screen, the play layer, the
// achievement banner). `app/` implements it once; every call may do nothing.

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace platform {

class AppServices {
  public:
    virtual ~AppServices() = default;

    // Creates the game manager and the own-levels store; each loads its file.
    virtual void createManagers() {}
    // Installs the game's object decoder delegate in the object decoder.
    virtual void installObjectDecoder() {}
    // The game manager's video settings and its per-frame update.
    virtual void startGameManager() {}
    // The first scene: the loading screen.
    virtual engine::Scene* loadingScene() { return nullptr; }

    // Saves the game manager, then the own-levels store.
    virtual void saveGame() {}
    // The game manager's node, on which the deferred foreground work runs.
    virtual engine::Node* gameManagerNode() { return nullptr; }
    virtual void gameManagerWillEnterForeground() {}
    virtual void gameManagerDidEnterBackground() {}

    // The live play layer, as the game manager knows it.
    virtual bool hasPlayLayer() { return false; }
    virtual bool playLayerShowsEndOverlay() { return false; }
    // Pauses the level and opens its pause overlay.
    virtual void pausePlayLayer() {}

    // A scene was pushed, replaced the running one, or a transition swapped.
    virtual void sceneWillSwitch(engine::Scene* scene) {}
};

}  // namespace platform
