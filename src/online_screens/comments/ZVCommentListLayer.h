#pragma once
// The framed holder of a comment-style list: a coloured panel with the
// comment frame's top, bottom and side pieces around an optional list view.

#include <string_view>

#include "engine/render/LayerColor.h"

namespace ui {
class VorlListView;
}

namespace online_screens {

class ZVCommentListLayer : public engine::LayerColor {
  public:
    static ZVCommentListLayer* create(ui::VorlListView* list, std::string_view title, engine::Color4B color,
                                      float width, float height);
    using engine::LayerColor::init;
    bool init(ui::VorlListView* list, engine::Color4B color, float width, float height);
    ~ZVCommentListLayer() override;

    ui::VorlListView* getListView() const { return list_; }

  private:
    ui::VorlListView* list_ = nullptr;  // child
    bool prioRaised_ = false;
};

}  // namespace online_screens
