/*
 * Checks that installing the game's seams connects the state, gameplay, platform and content code.
 * The wiring lives in process-wide state, so the fixture points file storage at a temporary folder
 * and resets the shared objects after each test. Each test installs the seams first and then looks
 * at the result from the other side: a volume set through a service, a song looked up, a file
 * saved, or a notice sent through ActivityCallbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "app/wiring/ControllerLinks.h"
#include "app/wiring/GameAppServices.h"
#include "app/wiring/GameSeams.h"
#include "content/OfficialSongs.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/layer/PlayLayer.h"
#include "platform/activity/ActivityCallbacks.h"
#include "platform/app/AppController.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/files/FileOperation.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/LevelTools.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "state/seams/LiveLayers.h"
#include "support/TempDir.h"

namespace {

// GoogleTest builds a new fixture for each test, so `folder` exists before SetUp and is removed
// only after TearDown has pointed the file path away from it.
class GameWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::get()->reset();
        engine::Director::get()->setFixedDeltaTime(1.0f / 60);
        platform::FMODAudioEngine::setMixerOutput(engine::AudioOutput::Silent);
        platform::FileOperation::setFilePath(folder.path().string());
    }
    void TearDown() override {
        engine::Director::get()->reset();
        engine::Director::get()->setFixedDeltaTime(0);
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        // Assigning an empty value drops the services this test installed, so the next one cannot
        // pass on leftovers.
        state::GameServices::get() = {};
        platform::FMODAudioEngine::purgeSharedEngine();
        platform::FileOperation::setFilePath("");
        engine::ReleasePool::get().drain();
    }
    testsupport::TempDir folder;
};

TEST_F(GameWiringTest, SeamsReachTheirImplementations) {
    app::installGameSeams({});
    const state::GameServices& services = state::GameServices::get();
    EXPECT_NE(services.audio, nullptr);
    EXPECT_NE(services.platform, nullptr);
    EXPECT_NE(services.textures, nullptr);
    EXPECT_NE(services.banner, nullptr);
    // The shipped levels' lengths hold the integrity check; a level that does not ship has none.
    EXPECT_FALSE(state::LevelTools::verifyLevelIntegrity("too short", 1));
    EXPECT_TRUE(state::LevelTools::verifyLevelIntegrity("anything", 99));
    // Setting the volume through the service and reading it from the shared engine shows that the
    // two are connected, which a non-null pointer alone would not.
    services.audio->setMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(platform::FMODAudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0.25f);
}

// The official levels play the music content's songs under its titles, and a
// level's channels live in an effect manager.
TEST_F(GameWiringTest, OfficialLevelsTakeTheirSongsFromTheMusicContent) {
    app::installGameSeams({});
    for (const zv::content::OfficialSong& song : zv::content::kOfficialSongs) {
        EXPECT_EQ(state::LevelTools::getAudioTitle(song.track), song.title);
        // For a negative track the lookup must give an empty string whatever the table's beats
        // hold, and the file name below is not checked.
        EXPECT_EQ(state::LevelTools::getAudioString(song.track), song.track >= 0 ? song.beats : "");
        EXPECT_EQ(state::LevelTools::nameForArtist(state::LevelTools::artistForAudio(song.track)),
                  zv::content::kOfficialArtists[static_cast<std::size_t>(song.artist)]);
        if (song.track >= 0) {
            EXPECT_EQ(state::LevelTools::getAudioFileName(song.track), song.file);
        }
    }
    engine::Ref<state::ZVGameLevel> first = state::LevelTools::getLevel(1, true);
    EXPECT_EQ(first->getLevelName(), zv::content::kOfficialSongs[1].title);
    EXPECT_EQ(first->getAudioFileName(), zv::content::kOfficialSongs[1].file);

    engine::Ref<state::LevelSettingsObject> settings = state::LevelSettingsObject::create();
    // dynamic_cast gives null for an unrelated type, so this checks the concrete class and not
    // just that a manager exists.
    EXPECT_NE(dynamic_cast<gameplay::ZVEffectManager*>(settings->getColorManager()), nullptr);
}

// Goes through launch, background, foreground, end of loading and background again; only the
// second trip to the background may write the save files.
TEST_F(GameWiringTest, TheControllerLaunchesTheGameAndSavesBothFilesAfterLoading) {
    app::installGameSeams({});
    int loadingScenes = 0;
    // The controller ends up owning this lambda. The counter it captures by reference is declared
    // earlier and so outlives the controller.
    auto services = std::make_unique<app::GameAppServices>(
        [&]() -> engine::Scene* {
            ++loadingScenes;
            return engine::Scene::create();
        },
        app::PlayLayerHooks{});
    platform::AppController controller(std::move(services));
    ASSERT_TRUE(controller.applicationDidFinishLaunching());
    EXPECT_EQ(loadingScenes, 1);
    engine::Director::get()->mainLoop();
    controller.applicationDidEnterBackground();
    EXPECT_FALSE(std::filesystem::exists(folder.file("QXGameManager.dat")));  // loading not finished
    controller.applicationWillEnterForeground();
    controller.loadingIsFinished();
    controller.applicationDidEnterBackground();
    EXPECT_TRUE(std::filesystem::exists(folder.file("QXGameManager.dat")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("QXLocalLevels.dat")));
}

TEST_F(GameWiringTest, TheActivitysNoticesAndThePerformanceModeReachTheGameManager) {
    app::installGameSeams({});
    platform::AppController controller(std::make_unique<app::GameAppServices>(
        [] { return engine::Scene::create(); }, app::PlayLayerHooks{}));
    app::connectController(controller);
    state::GameManager* manager = state::GameManager::sharedState();

    platform::ActivityCallbacks::userDidAttemptToRateApp();
    EXPECT_TRUE(manager->getDidRateGame());

    // A stopped recording restarts only for a play layer that asked for it;
    // the real play layer is one the controller's notice can reach.
    static_assert(std::is_base_of_v<state::GameplayRecorder, gameplay::PlayLayer>);
    // A node that only counts restarts, so the notice can be tested without building a real
    // PlayLayer.
    struct Recorder : engine::Node, state::GameplayRecorder {
        bool wantsRestart = false;
        int restarts = 0;
        bool getShouldRestartAfterStopped() const override { return wantsRestart; }
        void startRecordingDelayed() override { ++restarts; }
    };
    engine::Ref<Recorder> recorder(engine::createPlain<Recorder>());
    platform::ActivityCallbacks::everyplayRecordingStopped();  // no play layer: nothing to do
    manager->setPlayLayer(recorder.get());
    platform::ActivityCallbacks::everyplayRecordingStopped();
    // The layer is now reachable but has not asked for a restart, so the count stays 0; once
    // wantsRestart is set, the same notice raises it to 1.
    EXPECT_EQ(recorder->restarts, 0);
    recorder->wantsRestart = true;
    platform::ActivityCallbacks::everyplayRecordingStopped();
    EXPECT_EQ(recorder->restarts, 1);
    // Detaches the recorder before its Ref goes out of scope.
    manager->setPlayLayer(nullptr);

    engine::Director* director = engine::Director::get();
    director->setupScreenScale({480, 320}, {480, 320}, engine::TextureQuality::High);  // content scale 2
    const float plain = director->getScreenScaleFactorMax();
    manager->setPerformanceMode(false);
    EXPECT_FLOAT_EQ(controller.bgScale(), plain);
    manager->setPerformanceMode(true);
    // With a content scale of 2, performance mode is expected to double the plain scale.
    EXPECT_FLOAT_EQ(controller.bgScale(), plain * director->getContentScaleFactor());
    // The controller is a local object, so the listener is cleared before it is destroyed.
    platform::ActivityCallbacks::setListener(nullptr);
}

}  // namespace
