#pragma once
// An older framed list panel of a fixed 300 x 280: a blue bottom bar, a top
// bar with a tab holding the title, and stretched side bars.

#include <string_view>

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "ui/lists/VorlListView.h"

namespace ui {

class VorlListLayer : public engine::LayerColor {
  public:
    static constexpr engine::Color4B kColor{161, 88, 44, 255};
    static constexpr engine::Size kSize{300, 280};

    static VorlListLayer* create(VorlListView* listView, std::string_view title);
    using engine::LayerColor::init;
    bool init(VorlListView* listView, std::string_view title);

    engine::Sprite* getTab() const { return tab_; }

  private:
    engine::Sprite* tab_ = nullptr;  // child
};

}  // namespace ui
