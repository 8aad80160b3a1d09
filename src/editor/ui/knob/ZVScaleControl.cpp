/*
 * Maps a slider's range of 0 to 1 onto scales and reports the scale to a delegate while one touch
 * drags it. loadValues sets the slider from the selection before a drag; the touch methods then
 * pass the claimed touch on to the slider's own logic and read the value back.
 */
#include "editor/ui/knob/ZVScaleControl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/input/Touch.h"
#include "engine/render/LabelBMFont.h"
#include "objects/core/GameObject.h"
#include "ui/widgets/Slider.h"

namespace editor {
namespace {
constexpr float kSnapLow = 0.97f, kSnapHigh = 1.03f;
constexpr float kLabelWidth = 100;
constexpr float kLabelY = 30;
}  // namespace

ZVScaleControl* ZVScaleControl::create() {
    return engine::create<ZVScaleControl>();
}

bool ZVScaleControl::init() {
    if (!Node::init()) return false;
    slider_ = ui::Slider::create(nullptr, "sliderBar.png", "slidergroove_02.png", "ZV_moveBtn.png",
                                 "ZV_moveSBtn.png", 1);
    if (!slider_) return false;
    slider_->setBarVisibility(false);
    // Touches reach the slider through getTouchLogic() in the methods below, so it must not take
    // them by itself as well.
    slider_->disableTouch();
    addChild(slider_, 2);
    label_ = engine::LabelBMFont::create("Scale:", "bigFont.fnt");
    label_->setPosition({0, kLabelY});
    addChild(label_);
    return true;
}

float ZVScaleControl::scaleFromValue(float v) {
    // Two decimals, as the label shows them.
    return std::strtof(fmt::format("{:.2f}", 0.5f + v * 1.5f).c_str(), nullptr);
}

void ZVScaleControl::updateLabel(float s) {
    label_->setString(fmt::format("Scale: {:.2f}", s));
    label_->limitLabelWidth(kLabelWidth, 1, 0);
}

void ZVScaleControl::loadValues(objects::GameObject* single, const ObjectPtrs& list) {
    if (!list.empty()) {
        float m = 0;
        for (objects::GameObject* obj : list) {
            // The largest scale is known only after the whole list, so the division waits for a
            // second pass. Scales of 1 and 2 leave factors of 0.5 and 1, with the slider at 2.
            obj->editor().editorCustomScale = obj->getCustomScale();
            m = std::max(m, obj->getCustomScale());
        }
        for (objects::GameObject* obj : list) obj->editor().editorCustomScale /= m;
        slider_->setValue(valueFromScale(m));
        snapToOne_ = true;
        updateLabel(m);
    } else if (single) {
        single->editor().editorCustomScale = 1;
        slider_->setValue(valueFromScale(single->getCustomScale()));
        snapToOne_ = true;
        updateLabel(single->getCustomScale());
    } else {
        // With nothing selected just the label is reset; the slider and the snapping stay as they
        // were.
        updateLabel(1);
    }
}

bool ZVScaleControl::touchBegan(engine::Touch* touch) {
    if (touchID_ != -1 || !slider_->getTouchLogic()->touchBegan(touch)) return false;
    touchID_ = touch->getID();
    lastScale_ = scaleFromValue(slider_->getValue());
    if (delegate_) delegate_->scaleChangeBegin();
    return true;
}

void ZVScaleControl::touchMoved(engine::Touch* touch) {
    if (touch->getID() != touchID_) return;
    slider_->getTouchLogic()->touchMoved(touch);
    float s = scaleFromValue(std::clamp(slider_->getValue(), 0.0f, 1.0f));
    // Both bounds are exclusive and s has two decimals, so 0.98 to 1.02 snap while 0.97 and 1.03
    // don't. The slider is set too, to keep the thumb in step with the reported scale.
    if (snapToOne_ && s > kSnapLow && s < kSnapHigh) {
        slider_->setValue(valueFromScale(1));
        s = 1;
    }
    if (delegate_) delegate_->scaleChanged(s);
    lastScale_ = s;
    updateLabel(s);
}

void ZVScaleControl::touchEnded(engine::Touch* touch) {
    if (touch->getID() != touchID_) return;
    slider_->getTouchLogic()->touchEnded(touch);
    finishTouch();
}

void ZVScaleControl::finishTouch() {
    // Makes a second call harmless, so the delegate hears of one end per drag.
    if (touchID_ == -1) return;
    touchID_ = -1;
    if (delegate_) delegate_->scaleChangeEnded();
}

}  // namespace editor
