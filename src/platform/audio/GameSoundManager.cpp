/*
 * Forwards music, effect and meter calls to the shared audio engine and adds one-time set-up
 * guarded by two process-wide flags. Creating the shared manager preloads at once through `init`;
 * `setup` then sets full volumes and marks the state ready.
 */
#include "platform/audio/GameSoundManager.h"

#include "platform/audio/FMODAudioEngine.h"

namespace platform {

namespace {

// Effects that play often enough to decode before the first menu shows.
constexpr const char* kPreloadedEffects[] = {
    "achievement_01.ogg", "playSound_01.ogg", "quitSound_01.ogg",
    "explode_11.ogg",     "endStart_02.ogg",  "highscoreGet02.ogg",
};
constexpr float kFullVolume = 1.0f;

struct ProcessFlags {
    bool preloaded = false;
    bool setUp = false;
};

ProcessFlags& flags() {
    static ProcessFlags f;
    return f;
}

engine::Ref<GameSoundManager>& sharedInstance() {
    static engine::Ref<GameSoundManager> instance;
    return instance;
}

}  // namespace

GameSoundManager* GameSoundManager::sharedManager() {
    engine::Ref<GameSoundManager>& instance = sharedInstance();
    if (!instance) instance = engine::create<GameSoundManager>();
    return instance.get();
}

void GameSoundManager::purgeSharedManager() {
    sharedInstance().reset();
    // The flags outlive the manager, so they are cleared here; otherwise the next manager would
    // skip `preload`, and a newly created audio engine would get no mixer from it.
    flags() = {};
}

bool GameSoundManager::init() {
    if (!engine::Node::init()) return false;
    state_ = 0;
    // A new manager has to go through `setup` again to reach the ready state, while the preload
    // flag is left alone so that the files are not requested twice.
    flags().setUp = false;
    preload();
    return true;
}

void GameSoundManager::preload() {
    if (flags().preloaded) return;
    flags().preloaded = true;
    FMODAudioEngine* audio = FMODAudioEngine::sharedEngine();
    // Has to come before the preloads, which open nothing without a mixer.
    audio->setupAudioEngine();
    audio->preloadBackgroundMusic(FMODAudioEngine::kMenuMusic);
    for (const char* effect : kPreloadedEffects) audio->preloadEffect(effect);
}

void GameSoundManager::setup() {
    if (flags().setUp) return;
    flags().setUp = true;
    preload();
    FMODAudioEngine* audio = FMODAudioEngine::sharedEngine();
    audio->setEffectsVolume(kFullVolume);
    audio->setBackgroundMusicVolume(kFullVolume);
    state_ = kStateReady;
}

void GameSoundManager::playBackgroundMusic(const std::string& path, bool loop, bool startPaused) {
    // Recorded before the engine is asked and kept even when nothing starts, for example at volume
    // 0: it tells what was requested, not what is heard.
    activeMusic_ = path;
    FMODAudioEngine::sharedEngine()->playBackgroundMusic(path, loop, startPaused);
}

void GameSoundManager::stopBackgroundMusic() {
    activeMusic_.clear();
    FMODAudioEngine::sharedEngine()->stopBackgroundMusic(false);
}

void GameSoundManager::playEffect(const std::string& path, float, float, float) {
    FMODAudioEngine::sharedEngine()->playEffect(path);
}

void GameSoundManager::enableMetering() {
    FMODAudioEngine::sharedEngine()->enableMetering();
}

void GameSoundManager::disableMetering() {
    FMODAudioEngine::sharedEngine()->disableMetering();
}

float GameSoundManager::getMeteringValue() const {
    return FMODAudioEngine::sharedEngine()->getPulse();
}

}  // namespace platform
