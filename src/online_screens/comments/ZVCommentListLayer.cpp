/*
 * Draws a coloured panel with four frame pieces around it and places an optional list inside. It
 * also raises the forced touch priority for as long as it lives: init raises it and the destructor
 * lowers it by the same number of steps, with prioRaised_ linking the two.
 */
#include "online_screens/comments/ZVCommentListLayer.h"

#include "engine/core/Director.h"
#include "ui/lists/VorlListView.h"
#include "ui/popups/ModalRule.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr float kEdgeInset = 4, kSideOutset = 7.5f, kSideShorter = 5;
constexpr int kFrameTopZ = 10, kFrameSideZ = 9, kListZ = 6;
}  // namespace

ZVCommentListLayer* ZVCommentListLayer::create(ui::VorlListView* list, std::string_view,
                                               engine::Color4B color, float width, float height) {
    return engine::create<ZVCommentListLayer>(list, color, width, height);
}

ZVCommentListLayer::~ZVCommentListLayer() {
    // The flag is set only after the raise, so an object whose init failed early does not lower a
    // priority it never raised.
    if (prioRaised_) engine::Director::get()->getTouchDispatcher().decrementForcePrio(ui::kModalPrioSteps);
}

bool ZVCommentListLayer::init(ui::VorlListView* list, engine::Color4B color, float width, float height) {
    if (!engine::LayerColor::init(color, width, height)) return false;
    engine::Director::get()->getTouchDispatcher().incrementForcePrio(ui::kModalPrioSteps);
    prioRaised_ = true;
    // One sprite serves both edges: the bottom one is flipped and sits at y 4, the top one at
    // height - 4.
    for (bool top : {false, true}) {
        engine::Sprite* edge = ui::spriteNamed("ZV_commentTop_001.png");
        edge->setFlipY(!top);
        edge->setPosition(width / 2, top ? height - kEdgeInset : kEdgeInset);
        addChild(edge, kFrameTopZ);
    }
    for (bool right : {false, true}) {
        engine::Sprite* side = ui::spriteNamed("ZV_commentSide_001.png");
        side->setFlipX(right);
        side->setAnchorPoint({right ? 1.0f : 0.0f, 0});
        side->setPosition(right ? width + kSideOutset : -kSideOutset, 0);
        const float h = side->getContentSize().height;
        // Stretches the piece to 5 less than the panel: for height 220 and a piece 43 high, 215 /
        // 43 = 5. A piece without height is not scaled, which avoids dividing by zero.
        if (h > 0) side->setScaleY((height - kSideShorter) / h);
        addChild(side, kFrameSideZ);
    }
    list_ = list;
    if (list) addChild(list, kListZ);
    return true;
}

}  // namespace online_screens
