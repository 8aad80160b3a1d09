#include "app/StandInApplication.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "platform/files/FileOperation.h"

namespace app {

namespace {

constexpr engine::Size kDesignSize{480, 320};
constexpr engine::Size kButtonSize{120, 40};
// The frame interval, as a float widened to double.
constexpr double kFrameInterval = static_cast<double>(1.0f / 60);

// Reports the back key to the application.
class BackCounter : public engine::Layer {
  public:
    static BackCounter* create(std::function<void()> onBack) {
        auto* layer = engine::create<BackCounter>();
        if (layer) layer->onBack_ = std::move(onBack);
        return layer;
    }
    void keyBackClicked() override {
        if (onBack_) onBack_();
    }

  private:
    std::function<void()> onBack_;
};

}  // namespace

bool StandInApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::get();
    director->setupScreenScale(kDesignSize, director->getFrameSize(), engine::TextureQuality::Auto);
    director->setAnimationInterval(kFrameInterval);

    engine::Scene* scene = engine::Scene::create();
    BackCounter* layer = BackCounter::create([this] { ++backs_; });
    layer->setKeypadEnabled(true);
    scene->addChild(layer);

    engine::MenuItem* button = engine::MenuItem::create([this](engine::Object*) { ++presses_; });
    button->setContentSize(kButtonSize);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setTag(kButtonTag);
    engine::Menu* menu = engine::Menu::createWithItems({button});
    engine::Size win = director->getWinSize();
    menu->setPosition(win.width / 2, win.height / 2);
    layer->addChild(menu);

    director->runWithScene(scene);
    return true;
}

void StandInApplication::applicationDidEnterBackground() {
    engine::Director::get()->stopAnimation();
    engine::Director::get()->pause();
    save();
}

void StandInApplication::applicationWillEnterForeground() {
    engine::Director::get()->resume();
    engine::Director::get()->startAnimation();
}

void StandInApplication::save() const {
    std::string state = "presses " + std::to_string(presses_) + "\nbacks " + std::to_string(backs_) + "\n";
    platform::FileOperation::writeFileSafely(platform::FileOperation::getFilePath() + kStateFile, state);
}

}  // namespace app
