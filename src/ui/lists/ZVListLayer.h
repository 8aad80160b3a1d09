#pragma once
// The framed panel most list screens put a list view in: a coloured area
// with a bottom bar, a top bar (with room for a title when there is one) and
// a side bar stretched along each edge.

#include <string_view>

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "ui/lists/VorlListView.h"

namespace engine {
class LabelBMFont;
}

namespace ui {

class ZVListLayer : public engine::LayerColor {
  public:
    static constexpr engine::Color4B kBrown{191, 114, 62, 255};
    static constexpr int kListViewTag = 9;
    static constexpr int kListViewZ = 6;

    // A null list view builds the frame alone; an empty title shows none.
    static ZVListLayer* create(VorlListView* listView, std::string_view title, engine::Color4B color,
                               float width, float height);
    using engine::LayerColor::init;
    bool init(VorlListView* listView, std::string_view title, engine::Color4B color, float width,
              float height);

    VorlListView* getListView() const { return listView_.get(); }
    engine::Sprite* getTopBar() const { return top_; }
    engine::Sprite* getBottomBar() const { return bottom_; }
    engine::Sprite* getSideBar(int side) const { return sides_[side]; }
    engine::LabelBMFont* getTitleLabel() const { return title_; }

  private:
    engine::Ref<VorlListView> listView_;
    engine::Sprite* top_ = nullptr;  // children
    engine::Sprite* bottom_ = nullptr;
    engine::Sprite* sides_[2] = {nullptr, nullptr};
    engine::LabelBMFont* title_ = nullptr;
};

}  // namespace ui
