/*
 * Builds the small scene that the driver tests press, and starts and stops the application around
 * it. SetUp launches a TestApplication, whose launch hook builds one layer with three menus and
 * runs it as the scene, and then opens a session on the launched application. A button's callback
 * writes to the fixture's shared press log, which is how a test learns which button was activated.
 */
#include "DriveFixture.h"

#include <SDL.h>

#include <cstdlib>

namespace hosttest {

namespace {
constexpr engine::Size kDesign{480, 320};
// Centred on (240, 160), a button covers x 190 to 290 and y 140 to 180; the drag test relies on
// these edges.
constexpr engine::Size kItemSize{100, 40};
}  // namespace

engine::MenuItem* TestApplication::addItem(engine::Menu* menu, int tag, engine::Vec2 at,
                                           const std::string& menuName) {
    std::string entry = menuName + ":" + std::to_string(tag);
    // The callback runs long after this call returns, so it holds its own copy of entry, such as
    // "main:1".
    auto* item = engine::MenuItem::create([this, entry](engine::Object*) { presses_.log.push_back(entry); });
    item->setContentSize(kItemSize);
    // With the anchor in the middle, the position is the button's centre, the point that tests
    // tap.
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(at);
    item->setTag(tag);
    menu->addChild(item);
    return item;
}

bool TestApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::get();
    director->setupScreenScale(kDesign, director->getFrameSize(), engine::TextureQuality::Low);
    engine::Scene* scene = engine::Scene::create();
    layer = engine::create<InputLayer>();
    layer->setKeypadEnabled(true);
    layer->setKeyboardEnabled(true);
    layer->setMouseEnabled(true);
    layer->scheduleUpdate();
    scene->addChild(layer);

    // The main menu: a plain button, a hidden one and a disabled one.
    engine::Menu* main = engine::Menu::create();
    main->setPosition(0, 0);
    // This must stay the layer's first child, because mainMenu() casts child 0 to a menu.
    layer->addChild(main);
    addItem(main, 1, {240, 160}, "main");
    addItem(main, 2, {240, 260}, "main")->setVisible(false);
    addItem(main, 3, {240, 60}, "main")->setEnabled(false);
    addItem(main, 5, {100, 60}, "main");

    // A menu under a hidden node shows nothing.
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    layer->addChild(hidden);
    engine::Menu* buried = engine::Menu::create();
    buried->setPosition(0, 0);
    hidden->addChild(buried);
    // The button itself is visible; it is the hidden parent that takes it off the screen.
    addItem(buried, 4, {400, 260}, "buried");

    // A later menu drawn above the main one, holding another button of tag 5.
    engine::Menu* top = engine::Menu::create();
    top->setPosition(0, 0);
    layer->addChild(top, 10);
    addItem(top, 5, {380, 60}, "top");

    director->runWithScene(scene);
    return true;
}

void DriveTest::SetUp() {
    // The director is shared by the whole process, so state from an earlier test is dropped first.
    engine::Director::get()->reset();
    // SDL reads this hint when its video starts, so it is set before the launch.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    host::LaunchSettings settings;
    settings.program = host::HostProgram::Drive;
    settings.dataDir = temp.path();
    // The build's resources (the fonts), as the test runner names them or beside the tests.
    const char* resources = std::getenv("ZV_RESOURCES");
    // A variable that is set but empty counts as unset and takes the folder beside the tests.
    settings.resourcesDir = resources && *resources ? std::filesystem::path(resources)
                                                    : host::programFolder().parent_path() / "resources";
    host::SurfaceSpec spec;
    spec.hidden = true;
    spec.resizable = false;
    spec.size = {960, 640};
    std::string error;
    launched = host::LaunchedApp::launch(
        settings, spec,
        [this](const host::LaunchSettings&) { return std::make_unique<TestApplication>(presses); }, error);
    // On a failed launch this returns from SetUp before the null pointer is dereferenced below.
    ASSERT_TRUE(launched) << error;
    session = std::make_unique<host::DriveSession>(*launched);
}

void DriveTest::TearDown() {
    // The session was made from *launched, so it goes first.
    session.reset();
    launched.reset();
}

}  // namespace hosttest
