/*
 * Shows the loading screen and loads shared resources one step at a time, then moves on to the
 * main menu. init builds the picture and schedules the first step; after that loadAssets runs a
 * step, advances loadStep_, redraws the bar and schedules itself again until kLastStep is reached.
 * The reloading_ flag, set at the start of init, makes several places skip work that belongs to
 * the first start, such as sound setup and recording. Steps depend on their number, so kLastStep,
 * kPercentPerStep and the switch in runStep have to change together.
 */
#include "screens/loading/LoadingLayer.h"

#include <sys/time.h>

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "online/GameLevelManager.h"
#include "online/levels/ProgressRestore.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/files/ContentManager.h"
#include "platform/toolbox/Random.h"
#include "screens/loading/LoadingTips.h"
#include "screens/menu/MenuLayer.h"
#include "screens/navigation/SceneChange.h"
#include "state/achievements/AchievementManager.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/effects/CircleWave.h"
#include "ui/input/TextInputNode.h"
#include "ui/sprites/AnimateFrameCache.h"
#include "ui/sprites/ObjectManager.h"
#include "ui/text/TextArea.h"

namespace screens {

namespace {
constexpr const char* kMenuMusic = "menuLoop.mp3";
constexpr engine::Color3B kBackgroundTint{0, 102, 255};
constexpr float kMakerLogoRise = 80;
constexpr float kTipLabelDrop = 70;
constexpr float kTipAreaDrop = 100;
constexpr float kTipLabelWidth = 300;
constexpr float kTipLabelMaxScale = 0.7f;
constexpr float kTipAreaWidth = 440;
constexpr float kTipAreaLineSpace = 28;
constexpr float kTipAreaScale = 0.7f;
constexpr float kBarAboveTip = 40;
constexpr float kBarInset = 4;
constexpr engine::Vec2 kFillOrigin{2, 4};

// The sheets of the first five steps, each a texture with its frame list.
constexpr std::array<const char*, 5> kSheets = {"ZV_GameSheet", "ZV_GameSheet02", "ZV_GameSheet03",
                                                "ZV_GameSheetGlow", "FireSheet_01"};
constexpr std::array<const char*, 7> kInterfaceTextures = {
    "ZV_gradientBG.png", "edit_barBG_001.png", "ZV_button_01.png", "ZV_square01.png",
    "ZV_square02.png",   "slidergroove2.png",  "sliderBar2.png"};
constexpr std::array<const char*, 3> kParticleLists = {"glassDestroy01.plist", "coinPickupEffect.plist",
                                                       "explodeEffect.plist"};

// The texture and its frame list share one name: "FireSheet_01" loads FireSheet_01.png and then
// FireSheet_01.plist.
void loadSheet(const std::string& name) {
    engine::TextureCache::get()->addImage(name + ".png");
    engine::SpriteFrameCache::get()->addSpriteFramesWithFile(name + ".plist");
}

}  // namespace

engine::Scene* LoadingLayer::scene(bool reloading) {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created the caller still gets a scene, but an empty one.
    if (LoadingLayer* layer = create(reloading)) scene->addChild(layer);
    return scene;
}

LoadingLayer* LoadingLayer::create(bool reloading) {
    return engine::create<LoadingLayer>(reloading);
}

bool LoadingLayer::init(bool reloading) {
    if (!engine::Layer::init()) return false;
    reloading_ = reloading;

    timeval now{};
    gettimeofday(&now, nullptr);
    // Seeding comes before the getLoadingString calls further down, which draw random tips.
    platform::seedRandom(static_cast<long>(now.tv_sec) * static_cast<long>(now.tv_usec));

    state::GameManager* manager = state::GameManager::sharedState();
    if (!reloading_) {
        platform::GameSoundManager::sharedManager()->setup();
        manager->updateMusic();
    }
    if (manager->getFetchNewLevelsQueued()) {
        // The flag is cleared before the request goes out, so one queued fetch leads to one
        // request.
        manager->setFetchNewLevelsQueued(false);
        online::GameLevelManager::sharedState()->restore().getLevelSaveData();
    }

    // Both logos below are created by frame name, so their sheet has to be registered first.
    engine::SpriteFrameCache::get()->addSpriteFramesWithFile("ZV_LaunchSheet.plist");
    engine::Size win = engine::Director::get()->getWinSize();
    engine::Vec2 centre{win.width / 2, win.height / 2};

    engine::Sprite* background = engine::Sprite::create(manager->getBGTexture(1));
    background->setPosition(centre);
    background->setScale(backgroundScale());
    background->setColor(kBackgroundTint);
    addChild(background);

    engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("ZV_logo_001.png");
    logo->setPosition(centre);
    addChild(logo);
    engine::Sprite* makerLogo = engine::Sprite::createWithSpriteFrameName("QuillfenLogoBig_001.png");
    makerLogo->setPosition(centre + engine::Vec2(0, kMakerLogoRise));
    addChild(makerLogo);

    // A one-line label built hidden; the player reads the text area below,
    // which draws its own tip.
    tipLabel_ = engine::LabelBMFont::create(getLoadingString(), "goldFont.fnt");
    tipLabel_->setPosition(centre.x, centre.y - kTipLabelDrop);
    float labelWidth = tipLabel_->getContentSize().width;
    // The first scale fits the width and the next line caps it. A label 600 wide gets 300 / 600 =
    // 0.5 and keeps it; one 350 wide gets about 0.86 and is cut to 0.7; one under 300 goes from 1
    // to 0.7.
    if (labelWidth > kTipLabelWidth) tipLabel_->setScale(kTipLabelWidth / labelWidth);
    tipLabel_->setScale(std::min(tipLabel_->getScale(), kTipLabelMaxScale));
    tipLabel_->setVisible(false);
    addChild(tipLabel_);

    tipArea_ = ui::TextArea::create(getLoadingString(), "goldFont.fnt", 1, kTipAreaWidth, {0.5f, 0.5f},
                                    kTipAreaLineSpace, false);
    tipArea_->setAnchorPoint({0.5f, 0.5f});
    tipArea_->setPosition(centre.x, centre.y - kTipAreaDrop);
    tipArea_->setScale(kTipAreaScale);
    addChild(tipArea_);

    engine::Sprite* groove = engine::Sprite::create("slidergroove.png");
    addChild(groove, 3);
    progressFill_ = engine::Sprite::create("sliderBar.png");
    // updateProgress may ask for a texture rectangle wider than the picture; with repeat on, the
    // picture tiles across it.
    if (engine::Texture2D* texture = progressFill_->getTexture()) texture->setRepeat(true);
    // The negative order draws the fill behind the groove, so the groove's frame covers its edges.
    groove->addChild(progressFill_, -1);
    // With the anchor in the lower left corner, a wider rectangle extends the bar to the right and
    // its start stays put.
    progressFill_->setAnchorPoint({0, 0});
    progressFill_->setPosition(kFillOrigin);
    // The inset of 4 leaves 2 units on either side, matching the fill's x origin of 2.
    barWidth_ = groove->getContentSize().width - kBarInset;
    // The bar takes its height from the text area: 100 below the centre plus 40 puts it 60 below
    // the centre.
    groove->setPosition(tipLabel_->getPositionX(), tipArea_->getPositionY() + kBarAboveTip);

    // Needs progressFill_ and barWidth_, so it cannot move above the bar's construction.
    updateProgress(0);
    // The first step goes through an action instead of running here, so init can return before any
    // loading starts.
    scheduleNextStep(0);

    if (!reloading_ && manager->getGameVariable(state::GameVariable::AutoSignIn))
        platform::PlatformToolbox::activateGameCenter();
    return true;
}

void LoadingLayer::scheduleNextStep(float delay) {
    runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(delay),
                                               engine::create<engine::CallFunc>([this] { loadAssets(); })));
}

void LoadingLayer::updateProgress(int percent) {
    // Shows the left part of the fill: 35 percent of a 200 unit bar is 70 units. The minimum stops
    // a percentage above 100 from running past the groove.
    float width = std::min(barWidth_, barWidth_ * static_cast<float>(percent) / 100.0f);
    progressFill_->setTextureRect(engine::Rect(0, 0, width, barHeight_));
}

std::string LoadingLayer::getLoadingString() const {
    if (reloading_) return std::string(kReloadTip);
    // The remainder stays below 60, within the tip table. Successive calls draw anew, so the
    // hidden label and the text area can hold different tips.
    return std::string(loadingTip(static_cast<int>(platform::randomBits() % kLoadingTipCount)));
}

void LoadingLayer::loadAssets() {
    int step = loadStep_;
    // Steps 0 to 12 do the loading; the call that finds 13 ends the chain by returning without
    // scheduling another.
    if (step >= kLastStep) {
        finishLoading();
        return;
    }
    runStep(step);
    loadStep_ = step + 1;
    // loadStep_ already counts the finished step: step 0 brings the bar to 7 percent and step 12
    // to 91, where it stands until the menu takes over.
    updateProgress(kPercentPerStep * loadStep_);
    scheduleNextStep(kStepDelay);
}

void LoadingLayer::runStep(int step) {
    // Steps 0 to 4 index kSheets directly, so the cases below start at 5. A sixth sheet would take
    // over step 5 and the interface textures would no longer load.
    if (step < static_cast<int>(kSheets.size())) {
        loadSheet(kSheets[static_cast<std::size_t>(step)]);
        return;
    }
    switch (step) {
        case 5:
            loadInterfaceTextures();
            break;
        case 6:
            engine::TextureCache::get()->addImage("gravityLine_001.png");
            break;
        case 7:
            warmUpFonts();
            break;
        case 8:
            setUpAnimationsAndManagers();
            break;
        case 10:
            setUpRecording();
            break;
        case 11:
            warmUpTextInput();
            break;
        case 12:
            warmUpCircleWave();
            break;
        default:
            break;  // step 9 has nothing left to do
    }
}

void LoadingLayer::loadInterfaceTextures() {
    // Gradients and slider pieces band at 4 bits a channel: these keep full
    // colour depth. The colour picker ships no sheet of its own.
    const engine::PixelFormat previous = engine::Texture2D::defaultAlphaPixelFormat();
    // The default format is shared by later texture loads too, which is why the previous one is
    // put back after the loop.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    for (const char* file : kInterfaceTextures) engine::TextureCache::get()->addImage(file);
    engine::Texture2D::setDefaultAlphaPixelFormat(previous);
}

void LoadingLayer::warmUpFonts() {
    // The nodes created here are neither kept nor added to the layer; the calls are made for what
    // creating them loads.
    engine::LabelBMFont::create(" ", "chatFont.fnt");
    ui::TextArea::create("temp", "chatFont.fnt", 1, 200, {0, 1}, 20, false);
    engine::TextureCache::get()->addImage("goldFont.png");
    engine::TextureCache::get()->addImage("bigFont.png");
    engine::LabelBMFont::create(" ", "goldFont.fnt");
    engine::LabelBMFont::create(" ", "bigFont.fnt");
}

void LoadingLayer::setUpAnimationsAndManagers() {
    ui::ObjectManager::instance()->setup();
    ui::AnimateFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("Robot_AnimDesc.plist");
    for (const char* list : kParticleLists) platform::ContentManager::sharedManager()->addDict(list);
    // The returned managers are ignored; the two calls just make sure they have been asked for
    // before the menu appears.
    state::AchievementManager::sharedState();
    objects::ObjectToolbox::sharedState();
}

void LoadingLayer::setUpRecording() {
    state::GameManager* manager = state::GameManager::sharedState();
    // A reload skips this, and so does a player who has recording turned off; in both cases the
    // setup flag is left as it was.
    if (reloading_ || !manager->getRecordGameplay()) return;
    manager->setDidSetupEveryplay(true);
    platform::EveryplayToolbox::firstSetup();
}

void LoadingLayer::warmUpTextInput() {
    ui::TextInputNode::create(200, 50, "Temp", "Thonburi", 24, "bigFont.fnt");
}

void LoadingLayer::warmUpCircleWave() {
    if (reloading_) return;
    ui::CircleWave* wave = ui::CircleWave::create(10, 5, 0.3f, true, true);
    // Placed beyond the lower left corner, so the wave is part of the scene without being seen.
    wave->setPosition(-100, -100);
    addChild(wave);
}

void LoadingLayer::finishLoading() {
    if (platform::AppController* app = platform::AppController::get()) {
        // The delegate is in place before the app is told that loading has finished.
        engine::Director::get()->setSceneDelegate(app);
        app->loadingIsFinished();
    }
    // Music and the achievement sync belong to the first start; a reload leaves both alone.
    if (!reloading_) {
        state::GameManager* manager = state::GameManager::sharedState();
        manager->fadeInMusic(kMenuMusic);
        manager->syncPlatformAchievements();
    }
    loadingFinished();
}

void LoadingLayer::loadingFinished() {
    // The flag travels on to the menu, which uses it to reopen the options the reload came from.
    engine::Director::get()->replaceScene(MenuLayer::scene(reloading_));
}

}  // namespace screens
