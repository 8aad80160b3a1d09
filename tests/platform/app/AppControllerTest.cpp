/*
 * Drives an AppController through launch, background, foreground, pausing and scene switches, and
 * checks what it asks of the game and of the platform. Requests to the game go to FakeServices,
 * which writes to the fixture's log, while requests to the platform end up in a RecordingActivity.
 * The controller owns the fake and the activity slot owns the recorder, so the fixture's plain
 * pointers hold only until TearDown. Scene changes and delayed calls need the director to run,
 * which the tests do frame by frame with a fixed time step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"
#include "platform/activity/Activity.h"
#include "platform/activity/RecordingActivity.h"
#include "platform/app/AppController.h"
#include "platform/audio/FMODAudioEngine.h"

namespace {

using platform::AppController;

// Stands in for the game's managers and screens, logging what is asked of them.
struct FakeServices : platform::AppServices {
    // Points at the fixture's list, which must outlive the fake, since the controller owns the
    // fake and may call it until it is destroyed.
    std::vector<std::string>* log;
    // Held by a Ref, so the node stays alive when the release pool is drained between frames.
    engine::Ref<engine::Node> manager;
    bool playLayer = false;
    bool endOverlay = false;
    // Kept apart from the log, so scene switches do not disturb the checks on the order of launch
    // steps. The pointers do not keep the scenes alive.
    std::vector<engine::Scene*> switched;

    explicit FakeServices(std::vector<std::string>* l) : log(l), manager(engine::Node::create()) {}
    void createManagers() override { log->push_back("createManagers"); }
    void installObjectDecoder() override { log->push_back("installObjectDecoder"); }
    void startGameManager() override { log->push_back("startGameManager"); }
    engine::Scene* loadingScene() override {
        log->push_back("loadingScene");
        return engine::Scene::create();
    }
    void saveGame() override { log->push_back("saveGame"); }
    engine::Node* gameManagerNode() override { return manager; }
    void gameManagerWillEnterForeground() override { log->push_back("foreground"); }
    bool hasPlayLayer() override { return playLayer; }
    bool playLayerShowsEndOverlay() override { return endOverlay; }
    void pausePlayLayer() override { log->push_back("pausePlayLayer"); }
    void sceneWillSwitch(engine::Scene* s) override { switched.push_back(s); }
};

class AppControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The director is shared by all tests in the program, so scenes and settings from an
        // earlier one are cleared first.
        engine::Director::get()->reset();
        // With a fixed step, the result of a number of frames does not depend on how fast the
        // machine runs.
        engine::Director::get()->setFixedDeltaTime(1.0f / 60);
        engine::Director::get()->setFrameSize({1920, 1080});
        platform::FMODAudioEngine::setMixerOutput(engine::AudioOutput::Silent);
        auto recording = std::make_unique<platform::RecordingActivity>();
        // The plain pointer is taken before the move, after which the unique_ptr is empty.
        activity = recording.get();
        platform::Activity::setCurrent(std::move(recording));
        auto fake = std::make_unique<FakeServices>(&log);
        services = fake.get();
        controller = std::make_unique<AppController>(std::move(fake));
    }
    void TearDown() override {
        // The controller goes first, while the activity, the audio engine and the director it
        // works with still exist. The fake is destroyed with it.
        controller.reset();
        // Launch changes this static default to RGBA4444, and textures made by later tests would
        // otherwise inherit that.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
        platform::Activity::setCurrent(nullptr);
        platform::FMODAudioEngine::purgeSharedEngine();
        engine::Director::get()->reset();
        engine::Director::get()->setFixedDeltaTime(0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::get()->mainLoop();
    }
    // Matches whole entries, so it finds only calls logged without arguments; one logged as
    // "name(value)" would need that full text.
    bool called(const std::string& name) const {
        return std::find(activity->calls.begin(), activity->calls.end(), name) != activity->calls.end();
    }
    std::vector<std::string> log;
    FakeServices* services = nullptr;
    platform::RecordingActivity* activity = nullptr;
    std::unique_ptr<AppController> controller;
};

TEST_F(AppControllerTest, LaunchRunsItsStepsInOrderAndSetsTheView) {
    ASSERT_TRUE(controller->applicationDidFinishLaunching());
    EXPECT_EQ(log, (std::vector<std::string>{"createManagers", "installObjectDecoder", "startGameManager",
                                             "loadingScene"}));
    engine::Director* d = engine::Director::get();
    EXPECT_FLOAT_EQ(d->getContentScaleFactor(), 2.0f);
    EXPECT_TRUE(controller->getEnableFPSTricks());
    EXPECT_EQ(d->getTouchDispatcher().getTargetPrio(), -500);
    // This is 1/60 rounded to a float and then widened to double, so it differs from 1.0 / 60 in
    // the ninth decimal place.
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 0.01666666753590107);
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::PixelFormat::RGBA4444);
    // The scene handed over at launch becomes the running one only when a frame is run.
    frames(1);
    EXPECT_NE(d->getRunningScene(), nullptr);
}

TEST_F(AppControllerTest, NothingIsSavedOrNoticedBeforeLoadingHasFinished) {
    controller->applicationDidFinishLaunching();
    frames(1);
    // Loading has not been reported as finished, so going to the background must neither save nor
    // notify. The same call after loadingIsFinished does both.
    controller->applicationDidEnterBackground();
    EXPECT_EQ(std::count(log.begin(), log.end(), "saveGame"), 0);
    EXPECT_FALSE(called("onNativePause"));
    controller->applicationWillEnterForeground();
    controller->loadingIsFinished();
    EXPECT_TRUE(called("loadingFinished"));
    controller->applicationDidEnterBackground();
    EXPECT_EQ(std::count(log.begin(), log.end(), "saveGame"), 1);
    EXPECT_TRUE(called("onNativePause"));
}

TEST_F(AppControllerTest, ForegroundWorkRunsOnceOnTheNextFrame) {
    controller->applicationDidFinishLaunching();
    frames(1);
    controller->applicationWillEnterForeground();
    controller->applicationWillEnterForeground();  // the earlier pending call is replaced
    EXPECT_EQ(std::count(log.begin(), log.end(), "foreground"), 0);
    // Three frames, not one, so that a call left repeating or a second pending one would raise the
    // count above 1.
    frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "foreground"), 1);
    EXPECT_TRUE(called("onNativeResume"));
    EXPECT_TRUE(called("onToggleKeyboard"));
}

TEST_F(AppControllerTest, ALevelPausesOnlyWhenItIsRunningAndNotFinished) {
    controller->applicationDidFinishLaunching();
    frames(1);
    engine::Scene* play = engine::Scene::create();
    // The scene is a plain Scene, so this type is what marks it as a level.
    play->setObjType(platform::kPlaySceneType);
    engine::Director::get()->replaceScene(play);
    // A replaced scene becomes the running one on the next frame, so the type is not seen before
    // this.
    frames(1);
    services->playLayer = true;
    services->endOverlay = true;
    controller->pauseGame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pausePlayLayer"), 0);
    EXPECT_TRUE(controller->musicTest());  // the end overlay keeps the music paused
    services->endOverlay = false;
    EXPECT_FALSE(controller->musicTest());
    // The play scene is running, a play layer exists, there is no end overlay and the game is not
    // paused, so this call gets through. The calls before and after it each break one of these
    // conditions.
    controller->pauseGame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pausePlayLayer"), 1);
    controller->setPaused(true);
    controller->pauseGame();  // already paused
    EXPECT_EQ(std::count(log.begin(), log.end(), "pausePlayLayer"), 1);
    EXPECT_TRUE(controller->musicTest());

    engine::Scene* editor = engine::Scene::create();
    editor->setObjType(platform::kEditorSceneType);
    engine::Director::get()->replaceScene(editor);
    frames(1);
    EXPECT_TRUE(controller->musicTest());
}

TEST_F(AppControllerTest, TheScenePointerReadsNullOnceItsSceneIsGone) {
    {
        engine::Ref<engine::Scene> scene = engine::Scene::create();
        controller->setScenePointer(scene);
        EXPECT_EQ(controller->getScenePointer(), scene.get());
    }
    // Leaving the block drops the Ref, but the pool can still hold a reference from create(). Only
    // after the drain is the scene gone and the pointer null.
    engine::ReleasePool::get().drain();
    EXPECT_EQ(controller->getScenePointer(), nullptr);
}

TEST_F(AppControllerTest, SceneSwitchesAreForwarded) {
    controller->applicationDidFinishLaunching();
    engine::Director::get()->setSceneDelegate(controller.get());
    frames(1);
    engine::Scene* next = engine::Scene::create();
    engine::Director::get()->pushScene(next);
    // The push is reported at once, before another frame runs. The single entry also shows that
    // the frame which started the loading scene added none.
    ASSERT_EQ(services->switched.size(), 1u);
    EXPECT_EQ(services->switched[0], next);
    frames(1);
}

}  // namespace
