#pragma once
// Chooses full screen or a windowed resolution and the texture quality, and
// applies them: a new texture quality reloads the graphics, anything else
// rebuilds the main menu. "Advanced" opens the smoothing toggle.

#include <vector>

#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemToggler;
}

namespace screens {

class VideoOptionsLayer : public ui::FramedPopup {
  public:
    static constexpr int kResolutionKeys = 27;
    static constexpr int kNoResolutionKey = 99;  // the one entry when nothing fits the display
    static VideoOptionsLayer* create();
    using ui::FramedPopup::init;
    bool init() override;

    void onFullscreen(engine::Object* sender);
    void onResolutionPrev(engine::Object*) { updateResolution(resolutionIndex_ - 1); }
    void onResolutionNext(engine::Object*) { updateResolution(resolutionIndex_ + 1); }
    void onTextureQualityPrev(engine::Object*) { updateTextureQuality(textureQuality_ - 1); }
    void onTextureQualityNext(engine::Object*) { updateTextureQuality(textureQuality_ + 1); }
    void onApply(engine::Object* sender);
    void onAdvanced(engine::Object* sender);
    void updateResolution(int index);
    void updateTextureQuality(int quality);
    void toggleResolution();

    // The resolution keys that fit the display, in key order.
    static std::vector<int> resolutionKeys(engine::Size display);
    const std::vector<int>& getResolutions() const { return resolutions_; }
    int getResolutionIndex() const { return resolutionIndex_; }
    int getTextureQuality() const { return textureQuality_; }
    bool getFullscreen() const { return fullscreen_; }
    engine::LabelBMFont* getResolutionLabel() const { return resolutionLabel_; }
    engine::LabelBMFont* getQualityLabel() const { return qualityLabel_; }
    ui::MenuItemSpriteExtra* getResolutionArrow(bool right) const { return right ? resNext_ : resPrev_; }

  private:
    std::vector<int> resolutions_;
    int resolutionIndex_ = 0;
    bool fullscreen_ = false;
    int textureQuality_ = 0;
    engine::LabelBMFont* resolutionLabel_ = nullptr;  // children
    engine::LabelBMFont* resolutionTitle_ = nullptr;
    engine::LabelBMFont* qualityLabel_ = nullptr;
    ui::MenuItemSpriteExtra* resPrev_ = nullptr;
    ui::MenuItemSpriteExtra* resNext_ = nullptr;
};

}  // namespace screens
