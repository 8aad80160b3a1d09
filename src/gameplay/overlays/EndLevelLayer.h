#pragma once
// The panel that drops in when a level is finished: normal or practice
// completion, attempts, jumps and time, a verdict line, the level's coins
// with those of this run flying in, the stars just awarded, and replay,
// leave and (own levels) edit. Progress is stored before it shows; leaving
// saves the game only when this run earned stars or coins.

#include <vector>

#include "engine/base/Object.h"
#include "gameplay/overlays/ResultPanel.h"

namespace engine {
class Sprite;
}

namespace gameplay {

class EndLevelLayer : public ResultPanel {
  public:
    static EndLevelLayer* create();
    void customSetup() override;
    void showLayer(bool instant) override;

    // A random cheer for a completion without coins.
    std::string getEndText() const;
    std::string getCoinString() const;
    void playStarEffect(float delay);
    void playCoinEffect(float delay);
    void onReplay() override;
    void onMenu() override;
    void onEdit() override;
    void keyBackClicked() override { onMenu(); }

    bool getGotCoinThisRun() const { return gotCoinThisRun_; }
    const std::vector<engine::Ref<engine::Sprite>>& getCoinsToAnimate() const { return coinsToAnimate_; }
    // The coin outlines and the coins already owned, left to right.
    const std::vector<engine::Sprite*>& getCoinOutlines() const { return outlines_; }
    const std::vector<engine::Sprite*>& getOwnedCoins() const { return owned_; }
    engine::Node* getVerdict() const { return verdict_; }

  private:
    void setupCoins(int coins);
    void coinEnterFinished(engine::Vec2 at);
    // A coin has flown in: its burst where it landed.
    void coinEnterFinishedO(engine::Node* coin) { coinEnterFinished(coin->getPosition()); }
    void starEnterFinished();

    bool userLevel_ = false;
    bool coinsVerified_ = false;
    bool exiting_ = false;
    bool gotCoinThisRun_ = false;
    std::vector<engine::Ref<engine::Sprite>> coinsToAnimate_;
    std::vector<engine::Sprite*> outlines_;  // children of the main layer
    std::vector<engine::Sprite*> owned_;
    engine::Node* verdict_ = nullptr;
    engine::Vec2 starPosition_;
};

}  // namespace gameplay
