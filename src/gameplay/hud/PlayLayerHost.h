#pragma once
// What the play HUD and the in-play overlays ask of the running play layer.
// The play layer implements it; the HUD and the overlays find it as the game
// manager's current play layer, so they need no include of the layer itself.

namespace state {
class ZVGameLevel;
}

namespace gameplay {

class UILayer;

class PlayLayerHost {
  public:
    virtual ~PlayLayerHost() = default;

    // --- input (button 1 is the jump button; player1 false is player 2)
    virtual void pushButton(int button, bool player1) = 0;
    virtual void releaseButton(int button, bool player1) = 0;
    virtual bool isDualMode() const = 0;
    virtual UILayer* getUILayer() const { return nullptr; }

    // --- pause and practice
    virtual void pauseGame(bool fromBackground) = 0;
    virtual void resume() = 0;
    virtual void resumeAndRestart() = 0;
    virtual bool isPracticeMode() const = 0;
    virtual bool isTestMode() const { return false; }
    virtual void togglePracticeMode(bool on) = 0;
    virtual void markCheckpoint() = 0;
    virtual void removeLastCheckpoint() = 0;
    virtual void removePendingCheckpoint() = 0;  // player 1's held one
    virtual void toggleProgressbar() {}

    // --- leaving and restarting
    virtual void onQuit() = 0;
    virtual void resetLevel() = 0;
    virtual void fullReset() = 0;
    virtual void removeAllObjects() = 0;
    virtual void stopRecording() {}
    // Stops every action and scheduled callback of the layer (before editing).
    virtual void stopAllPlay() = 0;

    // --- what the overlays show
    virtual state::ZVGameLevel* getLevel() const = 0;
    virtual int getAttempts() const = 0;
    virtual int getJumps() const = 0;
    // Seconds the attempts have run since the level was opened or fully
    // reset: not the wait before the first start, a pause, a death's wait
    // for its restart, or the time after the end.
    virtual double getPlayTime() const = 0;
    virtual int getLastRunPercent() const = 0;
    virtual bool hasItem(int coin) const = 0;
    virtual bool getDidAwardStars() const = 0;
};

// The game manager's play layer, or null when none runs.
PlayLayerHost* currentPlayLayer();

}  // namespace gameplay
