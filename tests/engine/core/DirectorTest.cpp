/*
 * Drives the director through window shapes, scene switches and frame timing, one fixed-length
 * frame at a time. Scene changes are requested first and then given a frame, and the checks read
 * the running scene, the stack and the delegate's log after that. The director is one shared
 * object, so settings made by a test last beyond its own lines until something resets them.
 */
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/nodes/Scene.h"

namespace {

using engine::Scene;
using enginetest::EngineTest;

// Keeps plain pointers without retaining the scenes; they serve for comparing addresses.
struct SwitchLog : engine::SceneDelegate {
    std::vector<Scene*> scenes;
    void willSwitchToScene(Scene* s) override { scenes.push_back(s); }
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ScreenScaleFollowsTheWindowShape) {
    struct Case {
        float w, h;
        float visibleW, visibleH, factor, factorMax, contentScale;
    };
    // With a 480 x 320 design, a wider window keeps the height and gains width: 1920 x 1080 shows
    // 1920 * 320 / 1080, about 569, by 320. A narrower one keeps the width and gains height: 1024
    // x 768 shows 480 by 360. The maximum factor is the larger growth of the two sides, here 360 /
    // 320 = 1.125.
    const Case cases[] = {
        {1920, 1080, 1920.0f * 320 / 1080, 320, 1.0f, 1920.0f * 320 / 1080 / 480, 2},
        {1024, 768, 480, 360, 1.0f, 360.0f / 320, 2},
        {480, 320, 480, 320, 1, 1, 1},
        {720, 320, 720, 320, 1, 1.5f, 2},
    };
    for (const Case& c : cases) {
        director()->setupScreenScale({480, 320}, {c.w, c.h}, engine::TextureQuality::Auto);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, c.visibleW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(director()->getWinSize().height, c.visibleH);
        EXPECT_FLOAT_EQ(director()->getScreenTop(), c.visibleH);
        EXPECT_FLOAT_EQ(director()->getScreenRight(), c.visibleW);
        EXPECT_FLOAT_EQ(director()->getScreenScaleFactor(), c.factor);
        EXPECT_FLOAT_EQ(director()->getScreenScaleFactorMax(), c.factorMax);
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), c.contentScale);
    }
    director()->setupScreenScale({480, 320}, {480, 320}, engine::TextureQuality::Low);
}

TEST_F(DirectorTest, TransitionsRefuseNewSwitchesUntilTheyFinish) {
    SwitchLog log;
    engine::Ref<Scene> first = runScene();  // kept to check it left the stage
    director()->setSceneDelegate(&log);
    Scene* second = Scene::create();
    Scene* fade = director()->makeFadeTransition(0.5f, second);
    ASSERT_TRUE(director()->replaceScene(fade));
    frames(1);
    EXPECT_TRUE(director()->getIsTransitioning());
    EXPECT_FALSE(director()->pushScene(Scene::create()));
    EXPECT_FALSE(director()->popSceneWithTransition(0.5f));
    EXPECT_FALSE(director()->replaceScene(director()->makeFadeTransition(0.5f, Scene::create())));
    // Forty frames of 1/60 s make about 0.67 s, enough to outlast the 0.5 s fade.
    frames(40);
    EXPECT_FALSE(director()->getIsTransitioning());
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    // Announced at the swap and again when it replaced the finished transition.
    EXPECT_EQ(log.scenes, (std::vector<Scene*>{second, second}));
    // The log is a local that ends before the fixture's TearDown, so the director must let go of
    // it here.
    director()->setSceneDelegate(nullptr);
}

TEST_F(DirectorTest, StackLevelsAndTheSceneReference) {
    Scene* bottom = runScene();
    Scene* middle = Scene::create();
    director()->pushScene(middle);
    frames(1);
    Scene* top = Scene::create();
    director()->pushScene(top);
    frames(1);
    // Levels count from 1 at the bottom; 0 stands for a scene that is not in the stack.
    EXPECT_EQ(director()->levelForSceneInStack(bottom), 1);
    EXPECT_EQ(director()->levelForSceneInStack(top), 3);
    EXPECT_EQ(director()->levelForSceneInStack(Scene::create()), 0);
    director()->popToSceneInStack(Scene::create());  // not in the stack: nothing
    EXPECT_EQ(director()->sceneCount(), 3);

    director()->setSceneReference(middle);
    director()->popScene();  // pops `top`: the reference stays
    frames(1);
    EXPECT_EQ(director()->getSceneReference(), middle);
    director()->popScene();  // pops the marked scene: cleared
    frames(1);
    EXPECT_EQ(director()->getSceneReference(), nullptr);
    EXPECT_EQ(director()->getRunningScene(), bottom);

    director()->pushScene(Scene::create());
    frames(1);
    director()->pushScene(Scene::create());
    frames(1);
    // Two scenes lie above the bottom one and both go in a single call.
    director()->popToSceneInStack(bottom);
    frames(1);
    EXPECT_EQ(director()->sceneCount(), 1);
    EXPECT_EQ(director()->getRunningScene(), bottom);
    EXPECT_TRUE(bottom->isRunning());
}

TEST_F(DirectorTest, FrameSmoothingSnapsToTheIntervalWhileSteady) {
    runScene();
    director()->setSmoothFix(true);
    director()->setSmoothFixCheck(true);
    director()->setFixedDeltaTime(1.0f / 30);  // far from 1/60: the counter climbs
    frames(5);
    EXPECT_EQ(director()->getSmoothFixCounter(), 5);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 30);
    // Steady frames lower the counter by one each, so five of them undo the five above. The 200
    // that follow would reach -200, but it stops at -100.
    director()->setFixedDeltaTime(1.0f / 60);
    frames(5);
    EXPECT_EQ(director()->getSmoothFixCounter(), 0);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), static_cast<float>(director()->getAnimationInterval()));
    frames(200);
    EXPECT_EQ(director()->getSmoothFixCounter(), -100);
}

}  // namespace
