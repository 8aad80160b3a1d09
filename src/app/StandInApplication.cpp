/*
 * Runs a minimal application whose one scene shows a title, a button and a line of counts.
 * Launching sets the screen scale, builds the scene and runs it; after that, button presses and
 * back keys reach lambdas that raise a count and redraw the line. Going to the background stops
 * the director and writes the counts to a file, and coming back restarts the director.
 */
#include "app/StandInApplication.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "platform/files/FileOperation.h"

namespace app {

namespace {

constexpr engine::Size kDesignSize{480, 320};
constexpr engine::Size kButtonSize{120, 40};
constexpr const char* kFont = "bigFont.fnt";
constexpr float kTitleHeight = 0.8f;  // of the window's height
constexpr float kCounterHeight = 0.25f;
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
        // Calling an empty std::function throws, so a layer without a callback ignores the key
        // instead.
        if (onBack_) onBack_();
    }

  private:
    std::function<void()> onBack_;
};

}  // namespace

bool StandInApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::get();
    // Comes before the window size is read, since the positions below are worked out from that
    // size.
    director->setupScreenScale(kDesignSize, director->getFrameSize(), engine::TextureQuality::Auto);
    director->setAnimationInterval(kFrameInterval);

    engine::Scene* scene = engine::Scene::create();
    // The lambda holds a bare pointer to the application, which therefore has to outlive the
    // layer; the button's lambda below does the same.
    BackCounter* layer = BackCounter::create([this] {
        ++backs_;
        showCounts();
    });
    // Key events reach a layer only once its keypad is switched on; without this the back count
    // would stay at zero.
    layer->setKeypadEnabled(true);
    scene->addChild(layer);

    engine::Size win = director->getWinSize();
    engine::LabelBMFont* title = engine::LabelBMFont::create("Zarvix", kFont);
    title->setPosition(win.width / 2, win.height * kTitleHeight);
    layer->addChild(title);
    engine::LabelBMFont* counter = engine::LabelBMFont::create("", kFont);
    counter->setPosition(win.width / 2, win.height * kCounterHeight);
    layer->addChild(counter);
    counter_ = counter;
    // The label was made with an empty text; this fills in "Presses 0  Backs 0" before the first
    // frame.
    showCounts();

    engine::MenuItem* button = engine::MenuItem::create([this](engine::Object*) {
        ++presses_;
        showCounts();
    });
    // The item has just a caption as its child, so the area that takes a touch is given by hand.
    button->setContentSize(kButtonSize);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setTag(kButtonTag);
    engine::LabelBMFont* caption = engine::LabelBMFont::create(kButtonText, kFont);
    // A child is placed from its parent's lower left corner, so (60, 20) is the middle of the 120
    // by 40 button.
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    button->addChild(caption);
    engine::Menu* menu = engine::Menu::createWithItems({button});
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
    // Undoes the two background steps in reverse order: resume first, then the animation.
    engine::Director::get()->resume();
    engine::Director::get()->startAnimation();
}

void StandInApplication::showCounts() {
    // The reference is weak, so once the label is gone the counts still rise and just the drawing
    // is skipped.
    if (auto* counter = counter_.get())
        counter->setString("Presses " + std::to_string(presses_) + "  Backs " + std::to_string(backs_));
}

void StandInApplication::save() const {
    std::string state = "presses " + std::to_string(presses_) + "\nbacks " + std::to_string(backs_) + "\n";
    // The file name is joined on without a separator, so the path has to end in one.
    platform::FileOperation::writeFileSafely(platform::FileOperation::getFilePath() + kStateFile, state);
}

}  // namespace app
