#pragma once
// Connects the play layer to its HUD and overlays: the play layer's overlay
// hooks show the pause, retry and end panels and switch the HUD's pause
// button, and the HUD and panels reach the layer through `PlayLayerHost`.
// What the layer does not offer yet is done here from its public parts.

#include "engine/base/Object.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/layer/PlaySeams.h"

namespace gameplay {

class PlayLayer;

class PlayLayerBridge : public PlayLayerHost {
  public:
    static constexpr int kPanelZ = 100, kPauseZ = 10;

    explicit PlayLayerBridge(PlayLayer* layer = nullptr) : layer_(layer) {}
    void bind(PlayLayer* layer) { layer_ = layer; }
    PlayLayer* layer() const { return layer_.get(); }
    // The HUD of the layer, made on first use.
    static UILayer* hudOf(PlayLayer& layer);

    void pushButton(int button, bool player1) override;
    void releaseButton(int button, bool player1) override;
    bool isDualMode() const override;
    UILayer* getUILayer() const override;
    void pauseGame(bool fromBackground) override;
    void resume() override;
    void resumeAndRestart() override;
    bool isPracticeMode() const override;
    bool isTestMode() const override;
    void togglePracticeMode(bool on) override;
    void markCheckpoint() override;
    void removeLastCheckpoint() override;
    void removePendingCheckpoint() override;
    void toggleProgressbar() override;
    void onQuit() override;
    void resetLevel() override;
    void fullReset() override;
    void removeAllObjects() override;
    void stopAllPlay() override;
    state::ZVGameLevel* getLevel() const override;
    int getAttempts() const override;
    int getJumps() const override;
    double getPlayTime() const override;
    int getLastRunPercent() const override;
    bool hasItem(int coin) const override;
    bool getDidAwardStars() const override;

  private:
    engine::Weak<PlayLayer> layer_;
};

// The overlay hooks of the play layer; `installPlayOverlays` puts them in place.
class PlayLayerOverlays : public PlayOverlays {
  public:
    void setHudMenuEnabled(bool enabled) override;
    bool showRetryLayer(PlayLayer& layer) override;
    void showEndLayer(PlayLayer& layer) override;
    void showPauseLayer(PlayLayer& layer, bool editorLevel) override;
};

void installPlayOverlays();

}  // namespace gameplay
