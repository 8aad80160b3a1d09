/*
 * Builds a frame sized by the caller, with an optional title and list view. The list sits at depth
 * 6 below the side bars at 9, the top and bottom bars at 10 and the title at 11, so the frame
 * overlaps the rows and the title stays readable on its bar.
 */
#include "ui/lists/ZVListLayer.h"

#include "engine/render/LabelBMFont.h"
#include "ui/lists/ListFrame.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kBottomDrop = 10;
constexpr float kTopRise = 15;
constexpr float kSideOut = 20;
constexpr float kTitleScale = 0.8f;
constexpr float kTitleRise = 3;
constexpr int kFrameZ = 10;
constexpr int kSideZ = 9;
constexpr int kTitleZ = 11;
}  // namespace

ZVListLayer* ZVListLayer::create(VorlListView* listView, std::string_view title, engine::Color4B color,
                                 float width, float height) {
    return engine::create<ZVListLayer>(listView, title, color, width, height);
}

bool ZVListLayer::init(VorlListView* listView, std::string_view title, engine::Color4B color, float width,
                       float height) {
    if (!engine::LayerColor::init(color, width, height)) return false;
    bottom_ = spriteNamed("ZV_table_bottom_001.png");
    bottom_->setPosition(width * 0.5f, -kBottomDrop);
    addChild(bottom_, kFrameZ);

    // The title decides the artwork too: an empty one selects a different top bar, and title_ then
    // stays null.
    top_ = spriteNamed(title.empty() ? "ZV_table_top02_001.png" : "ZV_table_top_001.png");
    top_->setAnchorPoint({0.5f, 0.5f});
    top_->setPosition(width * 0.5f, height + kTopRise);
    addChild(top_, kFrameZ);

    // Side 0 is left and side 1 right, each 20 outside the panel: a width of 300 gives x = -20 and
    // 320.
    for (int side : {0, 1})
        sides_[side] = addListSideBar(this, "ZV_table_side_001.png", side,
                                      side == 0 ? -kSideOut : width + kSideOut, height, kSideZ);

    if (!title.empty()) {
        title_ = engine::LabelBMFont::create(title, "bigFont.fnt");
        title_->setScale(kTitleScale);
        title_->setPosition(top_->getPosition() + Vec2(0, kTitleRise));
        addChild(title_, kTitleZ);
    }
    if (listView) {
        listView_ = listView;
        addChild(listView, kListViewZ, kListViewTag);
    }
    return true;
}

}  // namespace ui
