/*
 * Lets tests see what the HUD and the overlays ask of a play layer without running a level.
 * Requests arrive through the PlayLayerHost methods and end up in the call counts or the press and
 * release lists, while questions are answered from public fields that a test sets beforehand.
 * Creating the layer also registers it with the game manager, so it must exist before an overlay
 * that looks for the current play layer. The fixture at the end does this and runs one frame
 * before the test body starts.
 */
#pragma once
// A stand-in for the play layer that the HUD and the overlays drive: it
// counts every call, holds a level record and a HUD, and pauses the way the
// real layer does (overlay on the scene, then the layer leaves the tree's
// running state so its input stops).

#include <map>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/overlays/PauseLayer.h"
#include "gameplay/support/PlayFixture.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace playtest {

class FakePlayLayer : public engine::Layer, public gameplay::PlayLayerHost {
  public:
    // Sets up the level before the HUD and registers the layer last, so whoever asks the manager
    // for it finds both in place.
    bool init() override {
        if (!engine::Layer::init()) return false;
        level_ = state::ZVGameLevel::create();
        level_->setLevelName("Test Level");
        level_->setLevelType(state::ZVLevelType::Official);
        ui_ = gameplay::UILayer::create();
        addChild(ui_, 10);
        state::GameManager::sharedState()->setPlayLayer(this);
        return true;
    }

    // --- PlayLayerHost
    void pushButton(int button, bool player1) override { presses.push_back(player1 ? 1 : 2); }
    // Like pushButton, this notes which player acted, 1 or 2, and drops the button number.
    void releaseButton(int button, bool player1) override { releases.push_back(player1 ? 1 : 2); }
    bool isDualMode() const override { return dual; }
    gameplay::UILayer* getUILayer() const override { return ui_; }
    // Lets go of player 1's button first, so a press held while pausing does not last; this adds a
    // 1 to releases. The overlay becomes a sibling, not a child, because onExit would otherwise
    // stop it along with this layer. The layer must have a parent.
    void pauseGame(bool) override {
        ++calls["pauseGame"];
        releaseButton(1, true);
        getParent()->addChild(gameplay::PauseLayer::create(false), 10);
        onExit();
    }
    // The onEnter undoes the onExit from pauseGame, so the layer takes input again.
    void resume() override {
        ++calls["resume"];
        onEnter();
    }
    // Counted under its own name; it does not go through resetLevel, so that count stays
    // unchanged.
    void resumeAndRestart() override {
        ++calls["resumeAndRestart"];
        onEnter();
    }
    bool isPracticeMode() const override { return practice; }
    bool isTestMode() const override { return testMode; }
    void togglePracticeMode(bool on) override {
        // On and off are counted apart, and the flag really changes, so isPracticeMode answers as
        // asked.
        ++calls[on ? "practiceOn" : "practiceOff"];
        practice = on;
    }
    void markCheckpoint() override { ++calls["markCheckpoint"]; }
    void removeLastCheckpoint() override { ++calls["removeLastCheckpoint"]; }
    void removePendingCheckpoint() override { ++calls["removePendingCheckpoint"]; }
    void toggleProgressbar() override { ++calls["toggleProgressbar"]; }
    void onQuit() override { ++calls["onQuit"]; }
    void resetLevel() override { ++calls["resetLevel"]; }
    void fullReset() override { ++calls["fullReset"]; }
    void removeAllObjects() override { ++calls["removeAllObjects"]; }
    void stopAllPlay() override { ++calls["stopAllPlay"]; }
    state::ZVGameLevel* getLevel() const override { return level_.get(); }
    int getAttempts() const override { return attempts; }
    int getJumps() const override { return jumps; }
    double getPlayTime() const override { return clock; }
    int getLastRunPercent() const override { return lastPercent; }
    // Knows about this run's coins alone: with coinsThisRun = {2}, coin 2 is found and coin 1 is
    // not, even if the stats have it stored.
    bool hasItem(int coin) const override {
        for (int c : coinsThisRun)
            if (c == coin) return true;
        return false;
    }
    bool getDidAwardStars() const override { return awardedStars; }

    int count(const std::string& name) const {
        // Looks the name up with find, as operator[] would add an entry and cannot be used in a
        // const method. A call that never came counts as 0.
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    std::vector<int> presses, releases;
    std::map<std::string, int> calls;
    bool dual = false, practice = false, testMode = false, awardedStars = false;
    int attempts = 12, jumps = 34, lastPercent = 0;
    double clock = 65;
    std::vector<int> coinsThisRun;

  private:
    // The reference keeps the level alive as long as the layer. The HUD below needs none, as it is
    // a child of this layer.
    engine::Ref<state::ZVGameLevel> level_;
    gameplay::UILayer* ui_ = nullptr;
};

// A running scene with the stand-in as the current play layer.
class PlayHostFixture : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        play_ = engine::create<FakePlayLayer>();
        scene()->addChild(play_);
        frames(1);
    }
    FakePlayLayer* play_ = nullptr;
};

}  // namespace playtest
