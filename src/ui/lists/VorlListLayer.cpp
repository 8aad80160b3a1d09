/*
 * Assembles a fixed-size frame around a list view in a single init pass. Depth does the masking:
 * the list at 6 lies under the side bars at 9 and the top and bottom bars at 10, so the frame
 * covers rows that overlap it.
 */
#include "ui/lists/VorlListLayer.h"

#include "engine/render/LabelBMFont.h"
#include "ui/lists/ListFrame.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kBottomDrop = 10;
constexpr float kTabY = 293;
constexpr float kTitleDrop = 1;
constexpr int kFrameZ = 10;
constexpr int kSideZ = 9;
constexpr int kListViewZ = 6;
}  // namespace

VorlListLayer* VorlListLayer::create(VorlListView* listView, std::string_view title) {
    return engine::create<VorlListLayer>(listView, title);
}

bool VorlListLayer::init(VorlListView* listView, std::string_view title) {
    const float w = kSize.width, h = kSize.height;
    if (!engine::LayerColor::init(kColor, w, h)) return false;
    engine::Sprite* bottom = spriteNamed("blueBottomBar_001.png");
    bottom->setPosition(w * 0.5f, -kBottomDrop);
    addChild(bottom, kFrameZ);

    engine::Sprite* top = spriteNamed("highscore_hr_top_001.png");
    // Anchored by its top edge, so the bar hangs down from the panel's upper border.
    top->setAnchorPoint({0.5f, 1});
    top->setPosition(w * 0.5f, h);
    addChild(top, kFrameZ);

    for (int side : {0, 1})
        addListSideBar(this, "highscore_hr_side_001.png", side, side == 0 ? 0 : w, h, kSideZ);

    tab_ = spriteNamed("fullTabBG_001.png");
    tab_->setPosition(top->getPositionX(), kTabY);
    addChild(tab_);
    engine::LabelBMFont* label = engine::LabelBMFont::create(title, "goldFont.fnt");
    label->setPosition(tab_->getPosition() + Vec2(0, -kTitleDrop));
    addChild(label);
    // A null list view leaves an empty frame, and init still succeeds.
    if (listView) addChild(listView, kListViewZ);
    return true;
}

}  // namespace ui
