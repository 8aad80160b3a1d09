/*
 * Shows one level at a time in a set of nodes that init builds once and updateDynamicPage refills.
 * Nodes fall into three groups: those hidden on the "Coming Soon!" page, the box contents hidden
 * by a lock, and transient ones thrown away at the next filling. A tap on the box runs onPlay,
 * which checks the level, the coins and the click flags, then passes through playStep2 and
 * playStep3 to the play scene. On the "Coming Soon!" page touchBegan watches for a tap on the
 * secret coin instead, and awards it.
 */
#include "screens/levels/LevelPage.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/core/GameObject.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/toolbox/Random.h"
#include "screens/levels/LevelSelectLayer.h"
#include "screens/navigation/SceneChange.h"
#include "screens/navigation/ScreenLinks.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/effects/CircleWave.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Sprites.h"

namespace screens {

namespace {
constexpr float kPlayMenuRise = 60;
constexpr float kNormalBarDrop = 30, kBarGap = 50, kCaptionRise = 20, kSmallScale = 0.5f;
constexpr float kBoxPressScale = 1.1f;
constexpr uint8_t kBoxOpacity = 125;
const engine::Rect kBoxSlice{0, 0, 80, 80};
constexpr engine::Color3B kNormalFill{0, 255, 0}, kPracticeFill{0, 255, 255};
constexpr float kNameMaxWidth = 250;
constexpr float kBoxMiddleX = 170, kBoxMiddleY = 50.5f, kFaceNameGap = 5, kNameAfterFace = 30;
constexpr float kFaceScale = 1.1f;
constexpr int kDifficulties = 6;
// This and the other positions inside the box are in the box's own coordinates, from 0 to 340
// across and 0 to 95 up, because the nodes are children of levelBox_.
constexpr engine::Vec2 kStarsAt{325, 82};
constexpr float kStarsIconScale = 0.7f, kStarsLabelGap = 12;
constexpr engine::Color3B kEarnedStars{255, 255, 50}, kWhite{255, 255, 255};
constexpr engine::Color3B kMissingCoin{225, 225, 225};
constexpr engine::Vec2 kCoinSpots[3] = {{272, 16}, {298, 16}, {324, 16}};
constexpr engine::Vec2 kLockCoinAt{325, 15};
constexpr float kLockCountGap = 15, kLockCountScale = 0.7f;
constexpr float kComingSoonRise = 50;
// Distance from the coin's centre, in the page's units, within which a tap still counts as a hit.
constexpr float kCoinReach = 30;
constexpr float kCoinFrameDelay = 0.115f, kFlyingFrameDelay = 0.05f;
constexpr float kPlaySoundVolume = 0.3f;
constexpr engine::Color3B kCoinGold{255, 200, 0}, kYellow{255, 255, 0};

engine::Size winSize() {
    return engine::Director::get()->getWinSize();
}

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

// The four frames of the spinning secret coin, repeated for ever.
engine::Action* coinSpin(float delay) {
    // Frames not found in the cache are left out, so the spin gets shorter instead of holding a
    // null frame. The delay is per frame: four frames at 0.115 make a turn of 0.46 seconds.
    std::vector<engine::Object*> frames;
    for (int i = 1; i <= 4; ++i) {
        std::string name = "secretCoin_0" + std::to_string(i) + "_001.png";
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::get()->frameForKey(name))
            frames.push_back(frame);
    }
    return engine::create<engine::RepeatForever>(
        engine::Animate::create(engine::Animation::createWithFrames(frames, delay)));
}

state::GameStatsManager* stats() {
    return state::GameStatsManager::sharedState();
}
}  // namespace

LevelPage* LevelPage::create(state::ZVGameLevel* level) {
    return engine::create<LevelPage>(level);
}

bool LevelPage::init(state::ZVGameLevel* level) {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    // With one-by-one touches, the result of touchBegan decides whether this page claims a touch,
    // so it returns false wherever the secret coin is not in play.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    engine::Size win = winSize();

    engine::Menu* playMenu = engine::Menu::create();
    playMenu->setPosition(win.width / 2, win.height / 2 + kPlayMenuRise);
    addChild(playMenu, -1);
    // The box is the button's normal image and also the parent of the name, face, stars and coins,
    // so these scale with it when the button is pressed.
    levelBox_ = engine::Scale9Sprite::create("square02_001.png", kBoxSlice);
    levelBox_->setContentSize({kBoxWidth, kBoxHeight});
    levelBox_->setOpacity(kBoxOpacity);
    auto* box = ui::MenuItemSpriteExtra::create(levelBox_, nullptr, [this](engine::Object*) { onPlay(); });
    box->setScaleVar(kBoxPressScale);
    playMenu->addChild(box);
    levelBoxButton_ = box;

    normalBar_ = addBar(kNormalFill, win.height / 2 - kNormalBarDrop, "Normal Mode", normalLabel_);
    practiceBar_ =
        addBar(kPracticeFill, win.height / 2 - kNormalBarDrop - kBarGap, "Practice Mode", practiceLabel_);
    // addBar has already put both bars and their texts in this list; with the menu added, one
    // showSet call hides or shows all that a "Coming Soon!" page must not have.
    levelOnlyNodes_.push_back(playMenu);

    nameLabel_ = engine::LabelBMFont::create(" ", "bigFont.fnt");
    nameLabel_->setAnchorPoint({0, 0.5f});
    levelBox_->addChild(nameLabel_);
    difficulty_ = ui::spriteNamed("diffIcon_01_btn_001.png");
    difficulty_->setScale(kFaceScale);
    levelBox_->addChild(difficulty_);
    starsIcon_ = ui::spriteNamed("ZV_starsIcon_001.png");
    starsIcon_->setScale(kStarsIconScale);
    starsIcon_->setPosition(kStarsAt);
    levelBox_->addChild(starsIcon_);
    starsLabel_ = engine::LabelBMFont::create("0", "bigFont.fnt");
    starsLabel_->setAnchorPoint({1, 0.5f});
    starsLabel_->setScale(kSmallScale);
    starsLabel_->setPosition(kStarsAt.x - kStarsLabelGap, kStarsAt.y);
    levelBox_->addChild(starsLabel_);
    // These are the nodes addLock hides. The coins join in the loop below; a new permanent node in
    // the box must be added here too, or it would show through the lock.
    boxContents_ = {nameLabel_, difficulty_, starsIcon_, starsLabel_};
    for (engine::Vec2 spot : kCoinSpots) {
        engine::Sprite* coin = ui::spriteNamed("ZV_coinsIcon_001.png");
        coin->setPosition(spot);
        levelBox_->addChild(coin);
        coinIcons_.push_back(coin);
        boxContents_.push_back(coin);
    }
    // A page made without a level stays unfilled, with placeholder texts, until updateDynamicPage
    // gives it one.
    if (level) updateDynamicPage(level);
    return true;
}

// Builds a bar with its percent text on top and its caption 20 above. The percent label is handed
// back through the reference, which is how normalLabel_ and practiceLabel_ get set, while the bar
// is the return value. At a window height of 320 the normal bar sits at y 130 and the practice bar
// at 80.
ui::ProgressBar* LevelPage::addBar(engine::Color3B fill, float y, const char* caption,
                                   engine::LabelBMFont*& label) {
    float x = winSize().width / 2;
    ui::ProgressBarStyle style;
    style.fill = fill;
    ui::ProgressBar* bar = ui::ProgressBar::create(style);
    bar->setPosition(x, y);
    addChild(bar);
    label = engine::LabelBMFont::create("0%", "bigFont.fnt");
    label->setScale(kSmallScale);
    label->setPosition(x, y);
    addChild(label, 4);
    engine::LabelBMFont* title = engine::LabelBMFont::create(caption, "bigFont.fnt");
    title->setScale(kSmallScale);
    title->setPosition(x, y + kCaptionRise);
    addChild(title, 4);
    levelOnlyNodes_.insert(levelOnlyNodes_.end(), {bar, label, title});
    return bar;
}

// Having exactly the required number of coins unlocks the level: 10 of 10 is open, 9 of 10 is
// locked. fillLevel and onPlay make the same comparison themselves, so a change to the rule has to
// be made in all three places. The "Coming Soon!" page and a page without a level count as not
// locked.
bool LevelPage::isLocked() const {
    return level_ && level_->getLevelID() != kComingSoonID &&
           stats()->getStat(state::StatKey::SecretCoins) < level_->getRequiredCoins();
}

void LevelPage::showSet(const std::vector<engine::Node*>& nodes, bool visible) {
    for (engine::Node* node : nodes) node->setVisible(visible);
}

// Keeps a reference beside the parent's, so updateDynamicPage can find the node and detach it at
// the next filling. A node added for one level without this call would stay on the page for the
// next one.
void LevelPage::addTransient(engine::Node* node, engine::Node* parent, int z) {
    parent->addChild(node, z);
    transientNodes_.emplace_back(node);
}

void LevelPage::updateDynamicPage(state::ZVGameLevel* level) {
    // Once a start is under way the page keeps its level, because playStep2 and playStep3 still
    // read level_ in later updates.
    if (clicked_ || !level) return;
    // A repeated call for the same level ID leaves the page as it is, lock and labels included, so
    // the scroller can send the same level again at little cost.
    if (level_ && level_->getLevelID() == level->getLevelID()) return;
    for (const engine::Ref<engine::Node>& node : transientNodes_) node->removeFromParent();
    transientNodes_.clear();
    level_ = level;

    bool comingSoon = level->getLevelID() == kComingSoonID;
    if (comingSoon) {
        showSet(levelOnlyNodes_, false);
        engine::LabelBMFont* label = engine::LabelBMFont::create("Coming Soon!", "bigFont.fnt");
        engine::Size win = winSize();
        label->setPosition(win.width / 2, win.height / 2 + kComingSoonRise);
        addTransient(label, this);
    } else {
        showSet(levelOnlyNodes_, true);
        // Has to run before fillLevel: for a locked level fillLevel ends in addLock, which hides
        // the box contents again. The other way round, the contents would appear over the lock.
        showSet(boxContents_, true);
        fillLevel(level);
    }
    if (secretCoin_) secretCoin_->setVisible(comingSoon);
    clicked_ = false;
}

void LevelPage::fillLevel(state::ZVGameLevel* level) {
    int normal = level->getNormalPercent(), practice = level->getPracticePercent();
    // Only the bar is capped at full; the label shows the stored number, so 120 percent gives a
    // full bar with the text "120%".
    normalBar_->setProgress(std::min(1.0f, static_cast<float>(normal) / 100.0f));
    practiceBar_->setProgress(std::min(1.0f, static_cast<float>(practice) / 100.0f));
    normalLabel_->setString(percentText(normal));
    practiceLabel_->setString(percentText(practice));

    nameLabel_->setString(level->getLevelName());
    // Back to full size before measuring, since the label may still carry the scale of the
    // previous level's name. A name 500 wide then gets scale 0.5, while one of 250 or less stays
    // at 1.
    nameLabel_->setScale(1);
    float nameWidth = nameLabel_->getContentSize().width;
    if (nameWidth > kNameMaxWidth) nameLabel_->setScale(kNameMaxWidth / nameWidth);

    // Keeps the number within the six faces: 0 shows face 1 and 9 shows face 6. If the frame is
    // not in the cache, the face already on the sprite stays.
    int difficulty = std::clamp(level->getDifficulty(), 1, kDifficulties);
    std::string face = "diffIcon_0" + std::to_string(difficulty) + "_btn_001.png";
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::get()->frameForKey(face))
        difficulty_->setDisplayFrame(frame);
    // Face and name are centred in the box as a pair.
    float half = difficulty_->getContentSize().width * difficulty_->getScale() / 2;
    // With a face 40 wide and a name 100 wide, half is 22 and pair is 22 + 5 + 100 + 30 = 157. The
    // face's centre then lands at 170 - 78.5 + 22 = 113.5, and the name starts 30 further on, at
    // 143.5. Both scales must be final by now, as they enter the widths.
    float pair =
        half + kFaceNameGap + nameLabel_->getContentSize().width * nameLabel_->getScale() + kNameAfterFace;
    float faceX = kBoxMiddleX - pair / 2 + half;
    difficulty_->setPosition(faceX, kBoxMiddleY);
    nameLabel_->setPosition(faceX + kNameAfterFace, kBoxMiddleY);

    starsLabel_->setString(std::to_string(level->getStars()));
    starsLabel_->setColor(stats()->hasCompletedStarLevel(level) ? kEarnedStars : kWhite);

    for (int i = 0; i < 3; ++i) {
        engine::Sprite* coin = coinIcons_[static_cast<std::size_t>(i)];
        // Coin keys count from 1 while the icons count from 0, hence i + 1.
        bool collected = stats()->hasUniqueItem(level->getCoinKey(i + 1));
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::get()->frameForKey(
                collected ? "ZV_coinsIcon_001.png" : "ZV_coinsIcon_gray_001.png"))
            coin->setDisplayFrame(frame);
        coin->setColor(collected ? kWhite : kMissingCoin);
    }

    int collected = stats()->getStat(state::StatKey::SecretCoins);
    // Comes last so that the lock covers a box already filled in. The hidden contents still belong
    // to this level, though only the lock, a coin and the count are seen.
    if (collected < level->getRequiredCoins()) addLock(collected, level->getRequiredCoins());
}

void LevelPage::addLock(int collected, int required) {
    showSet(boxContents_, false);
    engine::Sprite* lock = ui::spriteNamed("ZVLargeLock_001.png");
    lock->setPosition(kBoxWidth / 2, kBoxHeight / 2);
    addTransient(lock, levelBox_);
    engine::Sprite* coin = ui::spriteNamed("ZV_coinsIcon_001.png");
    coin->setPosition(kLockCoinAt);
    addTransient(coin, levelBox_);
    // Shows what the player has against what is needed, such as "7/10". It is anchored at its
    // right edge, so longer numbers grow to the left, away from the coin.
    engine::LabelBMFont* count = engine::LabelBMFont::create(
        std::to_string(collected) + "/" + std::to_string(required), "bigFont.fnt");
    count->setScale(kLockCountScale);
    count->setAnchorPoint({1, 0.5f});
    count->setPosition(kLockCoinAt.x - kLockCountGap, kLockCoinAt.y);
    addTransient(count, levelBox_);
}

void LevelPage::onPlay() {
    // The box is hidden on the "Coming Soon!" page, but LevelSelectLayer::onPlay also gets here
    // from the keyboard, so the ID must be checked.
    if (!level_ || level_->getLevelID() == kComingSoonID) return;
    int collected = stats()->getStat(state::StatKey::SecretCoins);
    // A locked level stops here, before any click flag is set, so the player can close the message
    // and tap again. With 7 coins of 10 it asks for 3 more.
    if (collected < level_->getRequiredCoins()) {
        std::string message = "Collect " + std::to_string(level_->getRequiredCoins() - collected) +
                              " more <cy>Secret Coins</c> to unlock this <cl>level</c>!";
        ui::FLAlertLayer::create(nullptr, "Locked", message, "OK", nullptr, 300)->show();
        return;
    }
    // One start from the whole screen: a second page's box tapped before the
    // first level's fade began would start a second level. Without a play
    // scene to open, starting would only freeze the screen.
    if (clicked_ || LevelSelectLayer::didClick() || !ScreenLinks::get().playScene) return;
    clicked_ = true;
    LevelSelectLayer::setDidClick(true);
    platform::GameSoundManager* sound = platform::GameSoundManager::sharedManager();
    sound->stopBackgroundMusic();
    sound->playEffect("playSound_01.ogg", 1, 0, kPlaySoundVolume);
    // The steps are scheduled with no delay instead of being called directly, which leaves the tap
    // handler before the music and the play scene are loaded.
    scheduleOnce([this](float) { playStep2(); }, "playStep2", 0);
}

void LevelPage::playStep2() {
    // The song waits, paused, for the play layer to start it in time with the level.
    platform::GameSoundManager::sharedManager()->playBackgroundMusic(level_->getAudioFileName(), false, true);
    scheduleOnce([this](float) { playStep3(); }, "playStep3", 0);
}

void LevelPage::playStep3() {
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::OfficialLevels);
    // The level string is filled in before make gets the level, so the play scene is built from a
    // level that already has its data.
    level_->setLevelString(state::LocalLevelManager::sharedState()->getMainLevelString(level_->getLevelID()));
    const auto& make = ScreenLinks::get().playScene;
    engine::Scene* play = make ? make(level_.get()) : nullptr;
    replaceWithFade(play);
}

void LevelPage::onInfo() {
    if (!level_) return;
    if (level_->getLevelID() == kComingSoonID) {
        ui::FLAlertLayer::create(
            nullptr, "It's a secret...",
            "You're after my <cy>hidden treasure</c>, aren't you?\nHa! You will never find "
            "it!\nJust don't scroll to far, <cr>there is a darkness coming</c>...",
            "OK", nullptr, 360)
            ->show();
        return;
    }
    // There is no coin check here, so the stats of a locked level can be read as well.
    std::string message = "<cy>" + level_->getLevelName() +
                          "</c>\n<cg>Total Attempts</c>: " + std::to_string(level_->getAttempts()) +
                          "\n<cl>Total Jumps</c>: " + std::to_string(level_->getJumps()) +
                          "\n<cp>Normal</c>: " + percentText(level_->getNormalPercent()) +
                          "\n<co>Practice</c>: " + percentText(level_->getPracticePercent());
    ui::FLAlertLayer::create(nullptr, "Level Stats", message, "OK", nullptr, 300)->show();
}

void LevelPage::addSecretCoin() {
    // A page holds at most one secret coin; a second call changes nothing.
    if (secretCoin_) return;
    engine::Size win = winSize();
    secretCoin_ = objects::GameObject::createWithFrame("secretCoin_01_001.png");
    secretCoin_->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    addChild(secretCoin_, 1);
    secretCoin_->runAction(coinSpin(kCoinFrameDelay));
    // The page may be showing another level by now, so the coin starts out visible only on "Coming
    // Soon!". From then on updateDynamicPage switches it with each new level.
    secretCoin_->setVisible(level_ && level_->getLevelID() == kComingSoonID);
}

bool LevelPage::touchBegan(engine::Touch* touch) {
    if (!secretCoin_ || !level_ || level_->getLevelID() != kComingSoonID) return false;
    engine::Vec2 at = convertTouchToNodeSpace(touch);
    // For a coin at (284, 160), a tap at (300, 180) is about 25.6 away and hits; one at (310, 180)
    // is about 32.8 away and misses. A miss is still claimed, but has no other effect.
    if (at.distance(secretCoin_->getPosition()) > kCoinReach) return true;
    // Switched off before the reward is given, and not switched on again in this class, so further
    // taps on this page can't raise the coin count a second time.
    setTouchEnabled(false);
    playCoinEffect();
    state::GameManager::sharedState()->reportAchievementWithID("zarvix.ach.secret04", 100, false);
    stats()->storeUniqueItem("secret04");
    // This is the same total that fillLevel, isLocked and onPlay compare with a level's required
    // coins, so the pickup can open a locked level.
    stats()->incrementStat(state::StatKey::SecretCoins);
    return true;
}

void LevelPage::playCoinEffect() {
    // The coin is hidden, not removed, because secretCoin_ goes on pointing to it. The coin that
    // flies off is a separate sprite.
    secretCoin_->setVisible(false);
    engine::Vec2 at = secretCoin_->getPosition();
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create("coinPickupEffect.plist")) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(at);
        addChild(particles, 1);
    }
    ui::CircleWave* inner = ui::CircleWave::create(25, 5, 0.3f, false, true);
    inner->setColor(kCoinGold);
    inner->setPosition(at);
    addChild(inner, 0);
    ui::CircleWave* outer = ui::CircleWave::create(5, 60, 0.3f, false, true);
    outer->setColor(kYellow);
    outer->setCircleMode(ui::CircleMode::Outline);
    outer->setLineWidth(4);
    outer->setPosition(at);
    addChild(outer, 0);

    engine::Sprite* flying = ui::spriteNamed("secretCoin_01_001.png");
    flying->setPosition(at);
    addChild(flying, 2);
    flying->runAction(coinSpin(kFlyingFrameDelay));
    // The sideways drift is up to 50 for random values from 0 to 1: 0.75 gives 0.5, so x1 lies 25
    // to the right of the coin. The curve's points are page positions, between 180 above the coin
    // and 80 below it.
    float x1 = at.x + 50 * static_cast<float>(platform::randomUnit() * 2 - 1);
    engine::BezierConfig curve{{at.x, at.y + 90}, {x1, at.y + 180}, {x1, at.y - 80}};
    flying->runAction(engine::create<engine::Sequence>(
        engine::create<engine::BezierTo>(0.75f, curve),
        engine::create<engine::CallFuncN>([](engine::Node* node) { node->removeFromParent(); })));
    // Runs beside the flight and the spin. The flight removes the sprite after 0.75 seconds, 0.25
    // into the 0.3 second fade, so the coin vanishes at about a sixth of its opacity.
    flying->runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(0.5f),
                                                       engine::create<engine::FadeOut>(0.3f)));
}

}  // namespace screens
