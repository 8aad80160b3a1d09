#pragma once
// The number with arrows of the editor dialogs: a value on a dark rounded box
// between a left and a right arrow. The arrows step the value within its
// limits and report every change; the arrows carry tags -1 and +1 so that one
// callback can serve both when a dialog wires its own.

#include <functional>
#include <string>

#include "engine/nodes/Menu.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine

namespace ui {

class MenuItemSpriteExtra;

struct NumberFieldSpec {
    int value = 0;
    int minValue = 0;
    int maxValue = 999;
    int step = 1;
    float boxWidth = 60;
    float boxHeight = 30;
    float arrowGap = 20;  // between the box's edge and an arrow's middle
    float arrowScale = 0.8f;
    float textScale = 0.6f;
};

class NumberField : public engine::Node {
  public:
    using ChangeCallback = std::function<void(NumberField* field, int value)>;

    static NumberField* create(const NumberFieldSpec& spec, ChangeCallback onChange);
    using engine::Node::init;
    bool init(const NumberFieldSpec& spec, ChangeCallback onChange);

    int getValue() const { return value_; }
    // Clamped to the limits; the callback is not told.
    void setValue(int value);
    // One step in a direction (-1 or +1), clamped, reported when it changed.
    void stepBy(int direction);

    engine::Menu* getMenu() const { return menu_; }
    engine::Scale9Sprite* getBox() const { return box_; }
    engine::LabelBMFont* getLabel() const { return label_; }
    MenuItemSpriteExtra* getLeftArrow() const { return left_; }
    MenuItemSpriteExtra* getRightArrow() const { return right_; }

  private:
    NumberFieldSpec spec_;
    int value_ = 0;
    ChangeCallback onChange_;
    engine::Menu* menu_ = nullptr;  // children
    engine::Scale9Sprite* box_ = nullptr;
    engine::LabelBMFont* label_ = nullptr;
    MenuItemSpriteExtra* left_ = nullptr;
    MenuItemSpriteExtra* right_ = nullptr;
};

}  // namespace ui
