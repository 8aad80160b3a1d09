#pragma once
// A slider from scale 0.5 to 2 with a label; the editor interface offers it
// each touch first. Once values are loaded it snaps to 1 near 1.

#include "engine/nodes/Node.h"

namespace engine {
class LabelBMFont;
class Touch;
}  // namespace engine
namespace ui {
class Slider;
}
namespace objects {
class GameObject;
}

#include "editor/ui/EditorLayerHost.h"

namespace editor {

class ZVScaleControlDelegate {
  public:
    virtual ~ZVScaleControlDelegate() = default;
    virtual void scaleChanged(float scale) {}
    virtual void scaleChangeBegin() {}
    virtual void scaleChangeEnded() {}
};

class ZVScaleControl : public engine::Node {
  public:
    static ZVScaleControl* create();
    bool init() override;

    static float scaleFromValue(float v);
    static float valueFromScale(float s) { return (s - 0.5f) / 1.5f; }
    void loadValues(objects::GameObject* single, const ObjectPtrs& list);
    void updateLabel(float s);
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void finishTouch();
    bool isHeld() const { return touchID_ != -1; }
    ui::Slider* getSlider() const { return slider_; }
    void setDelegate(ZVScaleControlDelegate* d) { delegate_ = d; }
    engine::LabelBMFont* getLabel() const { return label_; }

  private:
    ui::Slider* slider_ = nullptr;  // children
    engine::LabelBMFont* label_ = nullptr;
    int touchID_ = -1;
    float lastScale_ = 0;
    bool snapToOne_ = false;
    ZVScaleControlDelegate* delegate_ = nullptr;  // the editor interface, which owns this
};

}  // namespace editor
