#pragma once
// A driver session in process: an off-screen GL surface at 960 x 640 pixels
// (480 x 320 design points, so points and pixels differ) running a small test
// application with buttons, a back-key layer and a text field to attach.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "host/drive/DriveSession.h"
#include "support/TempDir.h"

namespace hosttest {

struct InputLayer : engine::Layer {
    int backs = 0;
    std::vector<std::string> keys;  // "down:65", "up:65"
    std::vector<std::pair<float, float>> wheels;
    std::vector<float> frameTimes;

    void keyBackClicked() override { ++backs; }
    void keyDown(int key) override {
        // The modifiers held with it, as the dispatcher knows them.
        const engine::KeyboardDispatcher& held = engine::Director::get()->getKeyboardDispatcher();
        std::string entry = "down:" + std::to_string(key);
        if (held.getShiftKeyPressed()) entry += "+shift";
        if (held.getControlKeyPressed()) entry += "+control";
        if (held.getAltKeyPressed()) entry += "+alt";
        keys.push_back(entry);
        Layer::keyDown(key);  // Escape becomes the back key
    }
    void keyUp(int key) override { keys.push_back("up:" + std::to_string(key)); }
    void scrollWheel(float x, float y) override { wheels.emplace_back(x, y); }
    void update(float dt) override { frameTimes.push_back(dt); }
};

struct TextField : engine::IMEDelegate {
    std::vector<std::string> insertions;
    int deletions = 0;
    void insertText(const char* text, int length) override { insertions.emplace_back(text, length); }
    void deleteBackward() override { ++deletions; }
    void didDetachWithIME() override { ++detaches; }
    int detaches = 0;
};

// Which buttons were activated, by tag and the menu they sit in.
struct Presses {
    std::vector<std::string> log;
};

class TestApplication : public engine::Application {
  public:
    explicit TestApplication(Presses& presses) : presses_(presses) {}
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {
        ++backgrounds;
        if (onBackground) onBackground();
    }
    void applicationWillEnterForeground() override { ++foregrounds; }

    InputLayer* layer = nullptr;
    int backgrounds = 0;
    int foregrounds = 0;
    // What the game does on going to the background (a level pauses, say).
    std::function<void()> onBackground;

  private:
    engine::MenuItem* addItem(engine::Menu* menu, int tag, engine::Vec2 at, const std::string& menuName);
    Presses& presses_;
};

class DriveTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string run(const std::string& line) { return session->execute(line); }
    TestApplication& application() { return static_cast<TestApplication&>(launched->app()); }
    InputLayer& layer() { return *application().layer; }
    engine::Menu* mainMenu() { return static_cast<engine::Menu*>(layer().getChildren()[0].get()); }

    testsupport::TempDir temp;
    Presses presses;
    std::unique_ptr<host::LaunchedApp> launched;
    std::unique_ptr<host::DriveSession> session;
};

}  // namespace hosttest
