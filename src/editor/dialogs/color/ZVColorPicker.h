#pragma once
// The colour picker of the colour and pulse dialogs: a hue ring round a
// square of saturation (left to right) and brightness (bottom to top).
// Dragging on either picks a colour; setting a colour keeps exactly the RGB
// that was set, so a set colour reads back unchanged. Every change, dragged
// or set, is told to the delegate. It is asked for touches before the popup
// it sits in, reads touches in its own space (so it works scaled), and takes
// none while it or a parent is hidden.

#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

namespace engine {
class DrawNode;
}

namespace editor::dialogs {

class ColorPickerDelegate {
  public:
    virtual ~ColorPickerDelegate() = default;
    virtual void colorValueChanged(engine::Color3B color) = 0;
};

class ZVColorPicker : public engine::Layer {
  public:
    static constexpr float kOuterRadius = 70;
    static constexpr float kInnerRadius = 57;
    static constexpr float kSquareHalf = 38;

    static ZVColorPicker* create();
    bool init() override;

    engine::Color3B getColorValue() const { return color_; }
    void setColorValue(engine::Color3B color);
    // Not owned: the dialog that owns the picker.
    void setDelegate(ColorPickerDelegate* delegate) { delegate_ = delegate; }
    float getHue() const { return hue_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;

  private:
    enum class Drag { None, Ring, Square };
    bool shownOnScreen() const;
    void pick(engine::Vec2 local);
    void redrawSquare();
    void redrawMarkers();
    void changed();

    engine::Color3B color_ = engine::colors::kWhite;
    float hue_ = 0, saturation_ = 0, brightness_ = 1;
    Drag drag_ = Drag::None;
    ColorPickerDelegate* delegate_ = nullptr;
    engine::DrawNode* square_ = nullptr;  // children
    engine::DrawNode* markers_ = nullptr;
};

// Conversions in 0..360 and 0..1, rounded to whole bytes.
engine::Color3B colorFromHSV(float hue, float saturation, float brightness);

}  // namespace editor::dialogs
