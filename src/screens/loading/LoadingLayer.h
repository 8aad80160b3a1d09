#pragma once
// The first screen, and the screen shown while graphics are reloaded: the
// background, the logos, a random tip and a progress bar, while the shared
// resources load in small steps a hundredth of a second apart so the screen
// keeps drawing. The last step replaces it with the main menu.

#include <string>

#include "engine/nodes/Layer.h"

namespace engine {
class LabelBMFont;
class Scene;
class Sprite;
}  // namespace engine

namespace ui {
class TextArea;
}

namespace screens {

class LoadingLayer : public engine::Layer {
  public:
    static constexpr int kLastStep = 13;
    static constexpr float kStepDelay = 0.01f;
    static constexpr int kPercentPerStep = 7;

    static engine::Scene* scene(bool reloading);
    static LoadingLayer* create(bool reloading);
    using engine::Layer::init;
    bool init(bool reloading);

    // Runs the current step and schedules the next.
    void loadAssets();
    void updateProgress(int percent);
    std::string getLoadingString() const;
    void loadingFinished();

    bool isReloading() const { return reloading_; }
    int getLoadStep() const { return loadStep_; }
    engine::LabelBMFont* getTipLabel() const { return tipLabel_; }
    ui::TextArea* getTipArea() const { return tipArea_; }
    engine::Sprite* getProgressFill() const { return progressFill_; }
    float getBarWidth() const { return barWidth_; }

  private:
    void scheduleNextStep(float delay);
    void runStep(int step);
    void loadInterfaceTextures();
    void warmUpFonts();
    void setUpAnimationsAndManagers();
    void setUpRecording();
    void warmUpTextInput();
    void warmUpCircleWave();
    void finishLoading();

    bool reloading_ = false;
    int loadStep_ = 0;
    engine::LabelBMFont* tipLabel_ = nullptr;  // children of the layer
    ui::TextArea* tipArea_ = nullptr;
    engine::Sprite* progressFill_ = nullptr;
    float barWidth_ = 0;
    float barHeight_ = 8;
};

}  // namespace screens
