// The game manager as the scene hub: the return to the screen that started a
// level, safe popping, the staged reload, the per-frame audio update, menu
// music, video settings, the smooth-fix trial and the platform's notices.

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/files/ContentManager.h"
#include "platform/toolbox/Clock.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameLinks.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/manager/GameVariable.h"
#include "state/seams/LiveLayers.h"
#include "ui/sprites/AnimateFrameCache.h"
#include "ui/sprites/ObjectManager.h"
#include "ui/text/BitmapFontCache.h"

namespace state {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kMenuMusic = "menuLoop.mp3";
constexpr int kSmoothFixFailures = 9;
constexpr double kAdPause = 240;
constexpr double kAdCachePause = 60;
// Stages run from 2 to 5; reloadAll starts at 2 and this one ends the chain.
constexpr int kLastReloadStage = 5;

engine::Scene* mainMenu(Navigator* nav) {
    return nav ? nav->mainMenuScene() : nullptr;
}

void replaceWithFade(engine::Scene* scene) {
    // The scene can be null, and then the current one stays on screen instead of fading to
    // nothing.
    if (!scene) return;
    engine::Director* director = engine::Director::get();
    director->replaceScene(director->makeFadeTransition(kFadeSeconds, scene));
}
}  // namespace

void GameManager::returnToLastScene(ZVGameLevel* level) {
    Navigator* nav = GameServices::get().navigator;
    if (!nav) return;
    engine::Scene* scene = nullptr;
    switch (lastScene_) {
        case LastGameScene::Creator:
            scene = nav->creatorScene();
            break;
        case LastGameScene::OwnLevels:
            scene = nav->ownLevelsScene();
            break;
        case LastGameScene::SavedLevels:
            scene = nav->savedLevelsScene();
            break;
        case LastGameScene::LevelPage:
            if (level) {
                scene = level->isOwn() ? nav->editLevelPageScene(level) : nav->levelPageScene(level);
            } else {
                // The flag works once: it is cleared before the search scene is built, so the next
                // return without a level goes to the creator screen unless it is set again.
                if (returnToSearch_) {
                    returnToSearch_ = false;
                    scene = nav->searchScene(nav->lastSearchKey());
                }
                if (!scene) scene = nav->creatorScene();
            }
            break;
        case LastGameScene::SearchResults:
            scene = nav->searchScene(nav->lastSearchKey());
            if (!scene) scene = mainMenu(nav);
            break;
        case LastGameScene::OfficialLevels:
            // Level ids start at 1 and this argument counts from 0: level 5 gives 4, while level
            // 1, no level or an id below 1 gives 0.
            scene = nav->officialLevelsScene(level && level->getLevelID() > 1 ? level->getLevelID() - 1 : 0);
            break;
        default:
            scene = mainMenu(nav);
            break;
    }
    replaceWithFade(scene);
    fadeInMusic(kMenuMusic);
}

bool GameManager::safePopScene() {
    engine::Director* director = engine::Director::get();
    // Popping the last scene would leave the director with none, so at a count of 1 the main menu
    // fades in and the result is false.
    if (director->sceneCount() > 1) return director->popSceneWithTransition(kFadeSeconds);
    replaceWithFade(mainMenu(GameServices::get().navigator));
    return false;
}

void GameManager::reloadAll(bool switchScreenMode, bool fullScreen, bool) {
    // The arguments are stored because stage 3 uses them in a later frame, after this call has
    // returned.
    reloadSwitchMode_ = switchScreenMode;
    reloadFullScreen_ = fullScreen;
    reloading_ = true;
    engine::Director* director = engine::Director::get();
    // The old scenes make way for an empty one first, so the caches are not purged in stage 2
    // while a screen still draws from them.
    director->popToRootScene();
    director->replaceScene(engine::Scene::create());
    runReloadStage(2);
}

// Each stage runs one frame after the previous one.
void GameManager::runReloadStage(int stage) {
    // Stage 2 empties the caches, stage 3 switches the screen mode if asked, stage 4 only lets a
    // frame pass and stage 5 opens the loading screen. Without a mode switch stage 3 is idle too,
    // so the number of frames stays the same.
    scheduleOnce(
        [this, stage](float) {
            if (stage == 2) {
                // Everything read from files is read again by the loading screen.
                platform::ContentManager::sharedManager()->clearCache();
                if (TextureCache* textures = GameServices::get().textures) textures->purgeAll();
                ui::BitmapFontCache::purgeSharedFontCache();
                ui::AnimateFrameCache::purgeSharedSpriteFrameCache();
                ui::ObjectManager::purgeObjectManager();
                // Both indexes are cleared with the textures, so neither is taken as still loaded
                // after the purge.
                loadedBGIdx_ = 0;
                loadedGIdx_ = 0;
            } else if (stage == 3 && reloadSwitchMode_) {
                if (PlatformServices* platform = GameServices::get().platform)
                    platform->toggleFullScreen(reloadFullScreen_);
            } else if (stage == kLastReloadStage) {
                reloading_ = false;
                if (Navigator* nav = GameServices::get().navigator)
                    engine::Director::get()->replaceScene(nav->loadingScene(true));
                return;
            }
            runReloadStage(stage + 1);
        },
        "reloadStage", 0);
}

void GameManager::accountStatusChanged() {
    if (auto* menu = dynamic_cast<MainMenuHost*>(menuLayer_.get())) menu->updateUserProfileButton();
}

void GameManager::startUpdate() {
    scheduleUpdate();
}

void GameManager::update(float dt) {
    if (AudioControl* audio = GameServices::get().audio) audio->update(dt);
}

void GameManager::fadeInMusic(const std::string& file) {
    AudioControl* audio = GameServices::get().audio;
    // Asking for the track that is already active changes nothing, so moving between menu screens
    // does not restart the music.
    if (!audio || file.empty() || file == audio->activeMusic()) return;
    audio->playMenuMusic(file);
}

void GameManager::updateMusic() {
    if (AudioControl* audio = GameServices::get().audio) {
        audio->setMusicVolume(bgVolume_);
        audio->setEffectsVolume(sfxVolume_);
        audio->setTimeOffset(static_cast<int>(timeOffset_));
    }
}

void GameManager::videoAdShowed() {
    AudioControl* audio = GameServices::get().audio;
    // Remembers whether music was really playing, so videoAdHidden does not start music that was
    // already silent before the ad.
    didPauseBGMusic_ = audio && audio->isMusicPlaying();
    if (didPauseBGMusic_) audio->pauseMusic();
}

void GameManager::videoAdHidden() {
    if (AudioControl* audio = GameServices::get().audio; audio && didPauseBGMusic_) audio->resumeMusic();
    didPauseBGMusic_ = false;
}

void GameManager::loadVideoSettings() {
    PlatformServices* platform = GameServices::get().platform;
    if (!platform) return;
    // The four values are matched by position, so their order has to follow the struct that
    // applyVideoSettings takes.
    platform->applyVideoSettings(
        {getGameVariable(GameVariable::VerticalSync), getGameVariable(GameVariable::FinishEachFrame),
         getGameVariable(GameVariable::ForceTimer), getGameVariable(GameVariable::SmoothFix)});
}

void GameManager::didExitPlayscene() {
    // The trial covers one play scene: the flag is cleared before the counter is checked, so later
    // exits leave the setting alone. A counter of 9 keeps the fix, 10 turns it off.
    if (!testSmoothFix_) return;
    testSmoothFix_ = false;
    if (engine::Director::get()->getSmoothFixCounter() > kSmoothFixFailures)
        setGameVariable(GameVariable::SmoothFix, false);
}

void GameManager::applicationWillEnterForeground() {
    // Opening a page only sets its flag; the achievement is reported when the player comes back to
    // the game.
    if (didRateGame_) reportAchievementWithID("zarvix.ach.rate", 100, false);
    if (didLikeFacebook_) reportAchievementWithID("zarvix.ach.facebook", 100, false);
    if (didSubYouTube_) reportAchievementWithID("zarvix.ach.youtube", 100, false);
    if (auto* delegate = dynamic_cast<GameRateDelegate*>(rateDelegate_.get())) delegate->updateRate();
}

namespace {
// An address left empty opens nothing, so the button earns nothing either.
bool openWhenOnline(const std::string& url) {
    PlatformServices* platform = GameServices::get().platform;
    if (url.empty() || !platform || !platform->hasInternet()) return false;
    platform->openURL(url);
    return true;
}
}  // namespace

bool GameManager::rateGame() {
    PlatformServices* services = GameServices::get().platform;
    if (!services || !services->hasInternet() || !services->openAppPage()) return false;
    // Set only when the app page did open. hasRatedGame_ goes into the save file, while
    // didRateGame_ drives the report in applicationWillEnterForeground.
    didRateGame_ = hasRatedGame_ = true;
    return true;
}

bool GameManager::likeFacebook() {
    // The assignment after && runs only if the page opened, and its value true becomes the result.
    // A failed attempt leaves the flag as it was.
    return openWhenOnline(GameLinks::get().socialPage) && (didLikeFacebook_ = true);
}
bool GameManager::followTwitter() {
    return openWhenOnline(GameLinks::get().followPage) && (didFollowTwitter_ = true);
}
bool GameManager::subYouTube() {
    return openWhenOnline(GameLinks::get().videoChannel) && (didSubYouTube_ = true);
}

void GameManager::openEditorGuide() {
    showedEditorGuide_ = true;
    const std::string& guide = GameLinks::get().editorGuide;
    if (PlatformServices* platform = GameServices::get().platform; platform && !guide.empty())
        platform->openURL(guide);
}

bool GameManager::hasShownAdRecently() const {
    // At 239 seconds after the last ad this is true, at 240 it is false.
    return platform::currentTimeSeconds() - lastAdTime_ < kAdPause;
}

void GameManager::tryCacheAd() {
    const double now = platform::currentTimeSeconds();
    if (now - lastAdCacheTime_ < kAdCachePause) return;
    // The time is noted before the platform is looked up, so a try without a platform also uses up
    // the 60 seconds.
    lastAdCacheTime_ = now;
    if (PlatformServices* platform = GameServices::get().platform) platform->cacheInterstitial();
}

}  // namespace state
