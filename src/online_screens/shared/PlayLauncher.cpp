/*
 * Starts a level in steps on the page's scheduler, each one scheduling the next, and ends by
 * replacing the page with the play scene.
 */
#include "online_screens/shared/PlayLauncher.h"

#include "engine/base/Object.h"
#include "gameplay/layer/PlayLayer.h"
#include "online_screens/shared/ScreenFlow.h"
#include "platform/audio/GameSoundManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace online_screens {

namespace {
constexpr const char* kStartSound = "playSound_01.ogg";
}

void launchLevel(engine::Node* page, state::ZVGameLevel* level) {
    if (!page || !level) return;
    platform::GameSoundManager* sound = platform::GameSoundManager::sharedManager();
    sound->stopBackgroundMusic();
    sound->playEffect(kStartSound);
    // Keeps the level alive between the steps; page can stay a plain pointer because its own
    // scheduler runs them.
    engine::Ref<state::ZVGameLevel> kept(level);
    page->scheduleOnce(
        [page, kept](float) {
            platform::GameSoundManager::sharedManager()->playBackgroundMusic(kept->getAudioFileName(), false,
                                                                             true);
            // Scheduled from inside the previous step, so starting the song and building the play
            // scene fall in separate callbacks.
            page->scheduleOnce([kept](float) { openPlayScene(kept.get()); }, "playStep3", 0);
        },
        "playStep2", 0);
}

bool openPlayScene(state::ZVGameLevel* level) {
    // Set before the replacement, so the value changes even when that fails.
    state::GameManager::sharedState()->setLastScene(state::LastGameScene::LevelPage);
    return replaceWithFade(gameplay::PlayLayer::scene(level));
}

}  // namespace online_screens
