/*
 * Builds and animates the panel shown over a finished level, reading its figures from the current
 * play layer and that layer's level. customSetup fills the panel and, for a normal run of a level
 * that isn't own, has setupCoins lay out the coins; showLayer then brings the panel in and starts
 * the star and coin effects. setupCoins has to run before playCoinEffect, because it fills
 * coinsToAnimate_ and sets gotCoinThisRun_, which onMenu later reads to decide about saving.
 * onMenu and onEdit share exiting_, so only the first of them takes effect.
 */
#include "gameplay/overlays/EndLevelLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "gameplay/overlays/EditorScene.h"
#include "gameplay/overlays/OverlayText.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/toolbox/Random.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/stats/GameStatsManager.h"
#include "ui/effects/CircleWave.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
using engine::Vec2;
// Tint for the coins of a non-official level whose coins are not verified. coinEnterFinished
// repeats the 175 and 75 as fractions of 255 for its particles, so change both places together.
constexpr engine::Color3B kUnverifiedTint{255, 175, 75};
constexpr float kReplayDelay = 0.5f;
constexpr float kEnterTime = 1;
// Seconds until the first star or coin appears. The star starts at 0.7 and needs 0.3 to reach its
// size, so it has settled at 1.0; with stars the coins therefore wait until 1.2 instead of 0.8.
constexpr float kStarDelay = 0.7f, kCoinDelay = 0.8f, kCoinDelayAfterStars = 1.2f;
// Equal to the 0.4 seconds a coin takes to shrink to its size, so each coin settles just as the
// next one starts.
constexpr float kCoinStep = 0.4f;
// Outlines lie lowest, coins owned before cover them, and coins flying in pass over both. The
// bursts are added at 9, so they stay behind the flying coins.
constexpr int kCoinZ = 8, kOwnedZ = 9, kFlyZ = 10;

engine::Size win() {
    return engine::Director::get()->getWinSize();
}

ui::TextArea* verdictArea(const std::string& text) {
    ui::TextArea* area = ui::TextArea::create(" ", "bigFont.fnt", 1, 620, {0.5f, 1}, 20, false);
    area->setScale(0.55f);
    area->setLineSpace(34);
    area->setString(text);
    return area;
}
}  // namespace

EndLevelLayer* EndLevelLayer::create() {
    return createPanel<EndLevelLayer>();
}

// Every read of the play layer and level has a fallback. Without them the panel shows the normal
// completion title, zero statistics and, since coins is then 0, a random cheer.
void EndLevelLayer::customSetup() {
    PlayLayerHost* host = currentPlayLayer();
    state::ZVGameLevel* level = host ? host->getLevel() : nullptr;
    engine::Size w = win();
    engine::Node* main = getInternalLayer();
    // Kept as fields because the coin callbacks need both values long after the setup is over.
    userLevel_ = level && level->getLevelType() != state::ZVLevelType::Official;
    coinsVerified_ = level && level->getCoinsVerified() != 0;
    bool practice = host && host->isPracticeMode();
    bool own = level && level->isOwn();

    getBackMenu()->setVisible(false);
    // showLayer uses this position as its target, so it must be changed before the panel is shown.
    // The 5 is added to the current value, so a second setup would raise the panel again.
    shownPosition_.y += 5;

    engine::Sprite* title =
        ui::spriteNamed(practice ? "ZV_practiceComplete_001.png" : "ZV_levelComplete_001.png");
    title->setScale(0.8f);
    Vec2 titleAt{w.width / 2, w.height / 2 + 70};
    title->setPosition(titleAt);
    main->addChild(title, 15);
    int attempts = host ? host->getAttempts() : 0, jumps = host ? host->getJumps() : 0;
    // The cast drops the fraction: 59.9 seconds are shown as 00:59.
    int seconds = host ? static_cast<int>(host->getPlayTime()) : 0;
    addStatLine("Attempts: " + std::to_string(attempts), titleAt - Vec2{0, 37});
    addStatLine("Jumps: " + std::to_string(jumps), titleAt - Vec2{0, 61});
    addStatLine("Time: " + formatPlayTime(seconds), titleAt - Vec2{0, 85});

    int coins = level ? level->getCoins() : 0;
    // own implies a level, so level is used unchecked in this branch. The order of the tests
    // decides the text: a test-mode run gets its message even in practice mode, and an already
    // verified level finished in practice falls through to the coin tests.
    if (own) {
        std::string text;
        if (host && host->isTestMode())
            text = "You cannot verify a level if it has a start pos.";
        else if (practice && !level->getIsVerified())
            text = "Complete the level in normal mode to verify it!";
        else if (level->areCoinsVerified())
            text = coins > 0 ? "Level and Coins Verified!" : "Level Verified!";
        else
            text = getCoinString();
        ui::TextArea* area = verdictArea(text);
        area->setPosition(w.width / 2, w.height / 2 - 51);
        main->addChild(area, 3);
        verdict_ = area;
    } else if (practice) {
        ui::TextArea* area = verdictArea("Well done... Now try to complete it without any checkpoints!");
        area->setPosition(w.width / 2, w.height / 2 - 51);
        main->addChild(area, 3);
        verdict_ = area;
    } else if (coins == 0) {
        // A normal run of a level with coins enters none of these branches. verdict_ then stays
        // null and the coin row takes about the same place, 64 instead of 60 below the centre.
        engine::LabelBMFont* cheer = engine::LabelBMFont::create(getEndText(), "bigFont.fnt");
        cheer->limitLabelWidth(260, 0.9f, 0);
        cheer->setPosition(w.width / 2, w.height / 2 - 60);
        main->addChild(cheer, 3);
        verdict_ = cheer;
    }

    addButtonMenu(own);
    if (recordsThisRun(host) && platform::EveryplayToolbox::isRecordingSupported())
        addVideoButton({w.width / 2 - 150, w.height / 2 - 12});
    // Own levels and practice runs get no coin row, so gotCoinThisRun_ stays false for them and
    // coins give onMenu no reason to save.
    if (coins > 0 && !practice && !own) setupCoins(coins);
    platform::PlatformToolbox::tryShowRateDialog("Zarvix");
    addControllerHints();
}

// Centres one outline per coin and puts a filled coin over those that were collected or are owned.
// The play layer and level are used unchecked, which holds because customSetup calls this only
// with a coin count above 0, and that count comes from the level. It appends to the lists, so it
// may run only once per panel.
void EndLevelLayer::setupCoins(int n) {
    PlayLayerHost* host = currentPlayLayer();
    state::ZVGameLevel* level = host->getLevel();
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    engine::Size w = win();
    // Longer rows are packed closer: up to three coins stand 20 apart, four stand 15 apart, five
    // or more 13.
    float gap = n == 4 ? 15 : n > 4 ? 13 : 20;
    const char* outlineFrame = userLevel_ ? "secretCoin_2_b_01_001.png" : "secretCoin_b_01_001.png";
    const char* coinFrame = userLevel_ ? "secretCoinUI2_001.png" : "secretCoinUI_001.png";
    bool tint = userLevel_ && !coinsVerified_;
    std::vector<engine::Sprite*> row;
    float total = 0;
    // The first pass only measures, since the left edge of a centred row is known once the total
    // width is. The gap is counted from the second outline on, which makes n - 1 gaps.
    for (int i = 0; i < n; ++i) {
        engine::Sprite* outline = ui::spriteNamed(outlineFrame);
        total += outline->getContentSize().width + (i > 0 ? gap : 0);
        row.push_back(outline);
    }
    // With three outlines 30 wide, the total is 90 + 40 = 130. The row starts 65 left of the
    // centre, and the outlines are centred at -50, 0 and +50.
    float x = w.width / 2 - total / 2;
    // Coin keys and items are numbered from 1, while row is indexed from 0.
    for (int i = 1; i <= n; ++i) {
        engine::Sprite* outline = row[static_cast<std::size_t>(i - 1)];
        float width = outline->getContentSize().width;
        outline->setPosition(x + width / 2, w.height / 2 - 64);
        x += width + gap;
        if (tint) outline->setColor(kUnverifiedTint);
        getInternalLayer()->addChild(outline, kCoinZ);
        outlines_.push_back(outline);

        std::string key = level->getCoinKey(i);
        // Ownership is looked up in one of three records: unique items for official levels, user
        // coins for verified levels and pending user coins for the others.
        bool owned = !userLevel_      ? stats->hasUniqueItem(key)
                     : coinsVerified_ ? stats->hasUserCoin(key)
                                      : stats->hasPendingUserCoin(key);
        bool collected = host->hasItem(i);
        if (!collected && !owned) continue;
        engine::Sprite* coin = ui::spriteNamed(coinFrame);
        coin->setPosition(outline->getPosition());
        if (tint) coin->setColor(kUnverifiedTint);
        // Collected is tested before owned because progress is stored before the panel shows, so a
        // coin of this run may already count as owned. It still has to fly in rather than lie
        // there from the start.
        if (collected) {
            // The coin gets no parent yet. The reference in the vector keeps it alive until
            // playCoinEffect attaches it, while the plain pointers in outlines_ and owned_ rely on
            // the main layer holding its children.
            coinsToAnimate_.emplace_back(coin);
            gotCoinThisRun_ = true;
        } else {
            getInternalLayer()->addChild(coin, kOwnedZ);
            owned_.push_back(coin);
        }
    }
}

// The 18 has to match the number of cheers in OverlayText.cpp. With a longer table the added
// cheers would not be drawn; with a shorter one the surplus draws would fall back to the first
// cheer.
std::string EndLevelLayer::getEndText() const {
    return endCheer(static_cast<int>(platform::randomBits() % 18));
}

// Without a level the zeros select the general sentence that asks for all coins.
std::string EndLevelLayer::getCoinString() const {
    PlayLayerHost* host = currentPlayLayer();
    state::ZVGameLevel* level = host ? host->getLevel() : nullptr;
    if (!level) return coinVerifySentence(0, 0, 0, 0);
    return coinVerifySentence(level->getCoins(), level->getCoin1Verified(), level->getCoin2Verified(),
                              level->getCoin3Verified());
}

// Stops a drop that is still running first, so that two moves don't work on the same layer. The
// instant way sets the end position and opacity at once but still plays both effects, only without
// their initial delay.
void EndLevelLayer::showLayer(bool instant) {
    getInternalLayer()->stopAllActions();
    layerVisible();
    PlayLayerHost* host = currentPlayLayer();
    bool stars = host && host->getDidAwardStars();
    if (instant) {
        getInternalLayer()->setPosition(shownPosition_);
        setOpacity(100);
        enterAnimFinished();
        playStarEffect(0);
        playCoinEffect(0);
        return;
    }
    getInternalLayer()->setPosition(hiddenPosition_);
    // enterAnimFinished waits for the end of the drop here, whereas the instant way calls it
    // directly.
    getInternalLayer()->runAction(engine::create<engine::Sequence>(
        engine::create<engine::EaseBounceOut>(engine::create<engine::MoveTo>(kEnterTime, shownPosition_)),
        engine::create<engine::CallFunc>([this] { enterAnimFinished(); })));
    setOpacity(0);
    runAction(engine::create<engine::FadeTo>(kEnterTime, 100));
    playStarEffect(kStarDelay);
    playCoinEffect(stars ? kCoinDelayAfterStars : kCoinDelay);
}

// Does nothing unless the run was awarded stars. The position is stored in starPosition_ because
// starEnterFinished needs it when the delay is over.
void EndLevelLayer::playStarEffect(float d) {
    PlayLayerHost* host = currentPlayLayer();
    if (!host || !host->getDidAwardStars()) return;
    engine::Size w = win();
    starPosition_ = {w.width / 2 + 120, w.height / 2 - 10};
    engine::Node* group = engine::Node::create();
    group->setPosition(starPosition_);
    group->setScale(3);
    engine::Sprite* star = ui::spriteNamed("ZV_bigStar_001.png");
    star->setPosition(0, 15);
    int count = host->getLevel() ? host->getLevel()->getStars() : 0;
    engine::LabelBMFont* label = engine::LabelBMFont::create("+" + std::to_string(count), "bigFont.fnt");
    label->setPosition(-2, -16);
    label->setScale(0.7f);
    // Star and label each fade in by themselves, while the group shrinks both together from triple
    // to normal size.
    for (engine::Node* n : {static_cast<engine::Node*>(star), static_cast<engine::Node*>(label)}) {
        n->setOpacity(0);
        group->addChild(n);
        n->runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(d),
                                                      engine::create<engine::FadeIn>(0.3f)));
    }
    getInternalLayer()->addChild(group, 10);
    group->runAction(engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(d),
        engine::create<engine::EaseBounceOut>(engine::create<engine::ScaleTo>(0.3f, 1.0f))));
    // The burst comes 0.1 seconds before the shrinking ends: with a delay of 0.7 it fires at 0.9
    // and the star rests at 1.0.
    runAction(
        engine::create<engine::Sequence>(engine::create<engine::DelayTime>(d + 0.2f),
                                         engine::create<engine::CallFunc>([this] { starEnterFinished(); })));
}

void EndLevelLayer::starEnterFinished() {
    Vec2 at = starPosition_ + Vec2{0, 8};
    // If the particle effect can't be created, the sound and the wave still play.
    if (engine::ParticleSystem* p = engine::ParticleSystem::create("starEffect.plist")) {
        p->setAutoRemoveOnFinish(true);
        p->setPosition(at);
        getInternalLayer()->addChild(p, 9);
    }
    platform::GameSoundManager::sharedManager()->playEffect("highscoreGet02.ogg");
    ui::CircleWave* c = ui::CircleWave::create(10, 90, 0.4f, false);
    c->setColor({255, 255, 0});
    c->setPosition(at);
    getInternalLayer()->addChild(c, 9);
}

void EndLevelLayer::playCoinEffect(float d) {
    for (std::size_t i = 0; i < coinsToAnimate_.size(); ++i) {
        engine::Sprite* coin = coinsToAnimate_[i].get();
        // A coin that already has a parent was started by an earlier call. Skipping it keeps a
        // second showLayer from attaching it twice or replaying its flight.
        if (coin->getParent()) continue;
        getInternalLayer()->addChild(coin, kFlyZ);
        coin->setScale(3);
        coin->setOpacity(0);
        // The index spaces the coins from left to right: with a delay of 0.8 the third coin starts
        // at 0.8 + 2 * 0.4 = 1.6 seconds.
        float start = d + kCoinStep * static_cast<float>(i);
        coin->runAction(engine::create<engine::Sequence>(
            engine::create<engine::DelayTime>(start),
            engine::create<engine::Spawn>(
                engine::create<engine::EaseBounceOut>(engine::create<engine::ScaleTo>(0.4f, 1.0f)),
                engine::create<engine::FadeIn>(0.1f))));
        // Fires when the fade-in of 0.1 seconds is complete and the coin is still shrinking. The
        // plain pointer in the callback stays valid because coinsToAnimate_ holds a reference to
        // the coin.
        runAction(engine::create<engine::Sequence>(
            engine::create<engine::DelayTime>(start + 0.1f),
            engine::create<engine::CallFunc>([this, coin] { coinEnterFinishedO(coin); })));
    }
}

// Yellow marks official coins, white verified user coins and the orange tint unverified ones. Wave
// and particles are coloured separately, because the particle system takes fractions and the wave
// takes bytes.
void EndLevelLayer::coinEnterFinished(Vec2 at) {
    engine::Color3B wave{255, 255, 0};
    if (userLevel_) wave = coinsVerified_ ? engine::Color3B{255, 255, 255} : kUnverifiedTint;
    if (engine::ParticleSystem* p = engine::ParticleSystem::create("starEffect.plist")) {
        if (userLevel_) {
            float g = coinsVerified_ ? 1.0f : 175.0f / 255, b = coinsVerified_ ? 1.0f : 75.0f / 255;
            // The start alpha comes from the effect file and the end alpha is 0, so the particles
            // fade out in the new colour. Official coins keep the colours of the file.
            p->setStartColor({1.0f, g, b, p->getStartColor().a});
            p->setEndColor({1.0f, g, b, 0});
        }
        p->setAutoRemoveOnFinish(true);
        p->setPosition(at);
        getInternalLayer()->addChild(p, 9);
    }
    platform::GameSoundManager::sharedManager()->playEffect("highscoreGet02.ogg");
    ui::CircleWave* c = ui::CircleWave::create(10, 90, 0.4f, false);
    c->setColor(wave);
    c->setPosition(at);
    getInternalLayer()->addChild(c, 9);
}

void EndLevelLayer::onReplay() {
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::ShowCursor))
        platform::PlatformToolbox::hideCursor();
    platform::FMODAudioEngine::sharedEngine()->stopBackgroundMusic();
    platform::GameSoundManager::sharedManager()->playEffect("playSound_01.ogg", 1, 0, 0.3f);
    exitLayer(nullptr);
    // The play layer outlives this panel; it restarts once the panel has
    // gone, if it still plays then.
    if (engine::Node* layer = state::GameManager::sharedState()->getPlayLayer()) {
        // A weak pointer, so the waiting action doesn't itself keep the play layer alive.
        engine::Weak<engine::Node> weak(layer);
        layer->runAction(engine::create<engine::Sequence>(
            engine::create<engine::DelayTime>(kReplayDelay), engine::create<engine::CallFunc>([weak] {
                PlayLayerHost* host = currentPlayLayer();
                // The layer must still be the manager's current one. If the player left or another
                // level began within the half second, nothing is reset.
                if (host && weak.get() && state::GameManager::sharedState()->getPlayLayer() == weak.get())
                    host->fullReset();
            })));
    }
}

// Reached from the leave button and from the back key. exiting_ lets only the first call through,
// so the game is not saved or left twice.
void EndLevelLayer::onMenu() {
    if (exiting_) return;
    exiting_ = true;
    PlayLayerHost* host = currentPlayLayer();
    // The save is done before the play layer is told to quit, while the run's results are still at
    // hand.
    if ((host && host->getDidAwardStars()) || gotCoinThisRun_)
        state::GameManager::sharedState()->doQuickSave();
    if (host) host->onQuit();
    exitLayer(nullptr);
    platform::GameSoundManager::sharedManager()->playEffect("quitSound_01.ogg", 1, 0, 0.7f);
}

void EndLevelLayer::onEdit() {
    if (exiting_) return;
    exiting_ = true;
    // The panel itself carries the delay, so it must not be closed here. Closing is passed along
    // as the step that runs on the next frame, just before the editor opens.
    leavePlayForEditor(currentPlayLayer(), this, [this] { exitLayer(nullptr); });
}

}  // namespace gameplay
