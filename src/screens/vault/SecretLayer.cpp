/*
 * Connects a text field and a lock button to the keeper object that judges each entry. init builds
 * the screen around the keeper's first line, and onSubmit passes the typed word and the player's
 * name to the keeper. The reply says which text, colour, achievement and coin to apply; the screen
 * itself knows no codes. The field's label switches between a coloured placeholder and white typed
 * text through updateSearchLabel, which the input callbacks share.
 */
#include "screens/vault/SecretLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/toolbox/Random.h"
#include "screens/options/ScreenNavigation.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/effects/CircleWave.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/SpriteButton.h"

namespace screens {

using engine::Vec2;

namespace {
constexpr engine::Color3B kBackgroundTint{0, 75, 100};
constexpr float kTitleDrop = 24;
constexpr float kMessageRise = 90;
constexpr float kMessageWidth = 320;
constexpr float kMessageScale = 0.6f;
constexpr float kFieldRise = 50;
constexpr engine::Size kFieldBox{200, 40};
constexpr uint8_t kFieldBoxOpacity = 100;
constexpr float kFieldWidth = 180;
constexpr int kCharLimit = 20;
// The placeholder's dots are not in this set, so an entry typed within it cannot be mistaken for
// the placeholder in updateSearchLabel.
constexpr const char* kAllowed = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char* kPlaceholder = "...";
constexpr engine::Color3B kPlaceholderColor{108, 153, 216};
constexpr Vec2 kBackInset{24, 23};
constexpr float kLockDrop = 20;
constexpr float kLockSizeMult = 0.7f;
constexpr const char* kCoinSound = "highscoreGet02.ogg";
constexpr float kCoinFrameDelay = 0.05f;
constexpr float kCoinFlight = 0.75f;

// Handed to the keeper as its way to ask about achievements, so the keeper needs no link to the
// manager itself.
bool earned(const std::string& id) {
    return state::AchievementManager::sharedState()->isAchievementEarned(id);
}
}  // namespace

engine::Scene* SecretLayer::scene() {
    return sceneWithLayer(create());
}

SecretLayer* SecretLayer::create() {
    return engine::create<SecretLayer>();
}

bool SecretLayer::init() {
    if (!engine::Layer::init()) return false;
    state::GameManager::sharedState()->fadeInMusic(kMusic);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    // Must exist before the message label is filled below, since the first line comes from it.
    keeper_ = std::make_unique<VaultKeeper>(earned);

    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    engine::Sprite* background = ui::spriteNamed("ZV_gradientBG.png");
    background->setAnchorPoint({0, 0});
    // Stretched to ten units more than the window in both directions and shifted by -5, so it
    // reaches five units past each edge. At a width of 480 it runs from -5 to 485.
    background->setScaleX((win.width + 10) / background->getContentSize().width);
    background->setScaleY((win.height + 10) / background->getContentSize().height);
    background->setPosition(-5, -5);
    background->setColor(kBackgroundTint);
    addChild(background, -3);

    engine::LabelBMFont* title = engine::LabelBMFont::create("The Vault", "goldFont.fnt");
    title->setPosition(win.width / 2, win.height - kTitleDrop);
    addChild(title);

    messageLabel_ = engine::LabelBMFont::create("", "bigFont.fnt");
    messageLabel_->setPosition(win.width / 2, win.height / 2 + kMessageRise);
    addChild(messageLabel_);
    // The first line goes through the same method as later ones, so it gets the same width limit.
    updateMessageLabel(keeper_->getMessage());

    Vec2 fieldPoint(win.width / 2, win.height / 2 + kFieldRise);
    engine::Scale9Sprite* box =
        engine::Scale9Sprite::create("square02b_small.png", engine::Rect(0, 0, 40, 40));
    box->setContentSize(kFieldBox);
    box->setColor({0, 0, 0});
    box->setOpacity(kFieldBoxOpacity);
    box->setPosition(fieldPoint);
    addChild(box, -2);
    codeInput_ = ui::TextInputNode::create(kFieldWidth, 50, kPlaceholder, "Thonburi", 24, "bigFont.fnt");
    codeInput_->setPosition(fieldPoint);
    codeInput_->setDelegate(this);
    codeInput_->setMaxLabelScale(0.7f);
    codeInput_->setMaxLabelWidth(kFieldWidth);
    codeInput_->setCharLimit(kCharLimit);
    codeInput_->setAllowedChars(kAllowed);
    addChild(codeInput_, 20);
    // Puts the placeholder and its colour in place before the player has touched the field.
    updateSearchLabel("");

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1);
    backButton_ = ui::makeSpriteButton(
        "ZV_arrow_01_001.png", [this](engine::Object* s) { onBack(s); }, 1, 1.5f);
    // Placed from the screen's own left and top edges, while the lock below is placed from the
    // window's middle.
    backButton_->setPosition(director->getScreenLeft() + kBackInset.x,
                             director->getScreenTop() - kBackInset.y);
    menu->addChild(backButton_);
    submitButton_ = ui::makeSpriteButton(
        "ZV_secretLock_001.png", [this](engine::Object* s) { onSubmit(s); }, 1, kLockSizeMult);
    submitButton_->setPosition(win.width / 2, win.height / 2 - kLockDrop);
    menu->addChild(submitButton_);
    return true;
}

// The limit is applied after the text is set because the fitting scale depends on the new text's
// width. Short lines use 0.6 and longer ones shrink to stay within 320.
void SecretLayer::updateMessageLabel(const std::string& text) {
    messageLabel_->setString(text);
    messageLabel_->limitLabelWidth(kMessageWidth, kMessageScale, 0);
}

// Only the placeholder case writes text. Otherwise the label already shows what was typed, and
// just the colour has to change.
void SecretLayer::updateSearchLabel(const std::string& text) {
    if (text.empty() || text == kPlaceholder) {
        codeInput_->getLabel()->setString(kPlaceholder);
        codeInput_->getLabel()->setColor(kPlaceholderColor);
    } else {
        codeInput_->getLabel()->setColor({255, 255, 255});
    }
}

// Puts a blank in the label in place of the dots when an empty field is opened. On closing, the
// field's string is checked again and the dots return if it is empty.
void SecretLayer::textInputOpened(ui::TextInputNode* field) {
    if (field->getString().empty()) field->updateLabel(" ");
}
void SecretLayer::textInputClosed(ui::TextInputNode* field) {
    updateSearchLabel(field->getString());
}
void SecretLayer::textChanged(ui::TextInputNode* field) {
    updateSearchLabel(field->getString());
}

void SecretLayer::onSubmit(engine::Object*) {
    state::GameManager* game = state::GameManager::sharedState();
    // The entry is copied before the field is cleared, so each press of the lock uses up what was
    // typed.
    std::string entry = codeInput_->getString();
    codeInput_->setString("");
    // An empty entry is passed on like any other; the keeper decides what to answer.
    VaultKeeper::Reply reply = keeper_->submit(entry, game->getPlayerName());
    if (reply.coin) platform::GameSoundManager::sharedManager()->playEffect(kCoinSound);
    // Reported at 100 percent, so a code earns its achievement in one step.
    if (!reply.achievement.empty()) game->reportAchievementWithID(reply.achievement, 100, false);
    // The coin is stored as an item and also counted in the stats. Both follow the reply alone, so
    // this screen relies on the keeper to set the flag just when a coin is due.
    if (reply.coin) {
        state::GameStatsManager* stats = state::GameStatsManager::sharedState();
        stats->storeUniqueItem(std::string(VaultKeeper::kCoinItem));
        stats->incrementStat(state::StatKey::SecretCoins);
    }
    updateMessageLabel(reply.text);
    // Without a recolour the label keeps the colour of an earlier reply.
    if (reply.recolor) messageLabel_->setColor(reply.color);
    if (reply.coin) playCoinEffect();
}

// Visual only; the coin has already been stored by onSubmit. The effects start at the input
// field's position.
void SecretLayer::playCoinEffect() {
    using engine::create;
    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 p(win.width / 2, win.height / 2 + kFieldRise);
    // The particles are optional: if the effect cannot be created, the waves and the coin still
    // play. They remove themselves when finished.
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create("coinPickupEffect.plist")) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(p);
        addChild(particles, 1);
    }
    // Two waves start together, one closing in from 25 to 5 and an outlined one spreading from 5
    // to 60.
    ui::CircleWave* inward = ui::CircleWave::create(25, 5, 0.3f, false);
    inward->setColor({255, 200, 0});
    inward->setPosition(p);
    addChild(inward, 0);
    ui::CircleWave* ring = ui::CircleWave::create(5, 60, 0.3f, false);
    ring->setColor({255, 255, 0});
    ring->setCircleMode(ui::CircleMode::Outline);
    ring->setLineWidth(4);
    ring->setPosition(p);
    addChild(ring, 0);

    engine::Sprite* coin = ui::spriteNamed("secretCoin_01_001.png");
    coin->setPosition(p);
    addChild(coin, 2);
    std::vector<engine::Object*> frames;
    // Collects secretCoin_01_001.png to secretCoin_04_001.png and skips frames missing from the
    // cache. With all four, one turn takes 4 * 0.05 = 0.2 seconds. With none, the coin flies as a
    // still picture.
    for (int i = 1; i <= 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "secretCoin_%02d_001.png", i);
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->frameForKey(name)) frames.push_back(f);
    }
    if (!frames.empty())
        coin->runAction(create<engine::RepeatForever>(
            create<engine::Animate>(engine::Animation::createWithFrames(frames, kCoinFrameDelay))));
    // Turns a random number from 0 to 1 into a sideways shift of up to 50 either way: 0.75 gives
    // 0.5 * 50, so 25 to the right.
    float endX = p.x + static_cast<float>(2 * platform::randomUnit() - 1) * 50;
    engine::BezierConfig curve{p + Vec2(0, 90), Vec2(endX, p.y + 180), Vec2(endX, p.y - 80)};
    // Removing the coin when the flight ends after 0.75 seconds also ends its endless spin, which
    // would not stop by itself.
    coin->runAction(
        create<engine::Sequence>(create<engine::BezierTo>(kCoinFlight, curve), create<engine::RemoveSelf>()));
    // Runs beside the flight, so the coin starts to fade after half a second while it is still
    // moving.
    coin->runAction(create<engine::Sequence>(create<engine::DelayTime>(0.5f), create<engine::FadeOut>(0.3f)));
}

// Also reached from the back key, with a null sender. Text entry is ended and the key input
// switched off before leaving, so another back press does not start the exit again.
void SecretLayer::onBack(engine::Object*) {
    codeInput_->onClickTrackNode(false);
    setKeypadEnabled(false);
    state::GameManager::sharedState()->fadeInMusic(kMenuMusic);
    goToMainMenu();
}

}  // namespace screens
