/*
 * Builds the strip under a level and keeps its rows as wide as the view. Each colour has a sprite
 * batch holding one undrawn holder whose children are the tiles, so moving a holder scrolls its
 * row, while moving the layer shifts rows, line and shadows together. init sizes the rows once,
 * and updateGroundWidth later works out a new tile count from the parent's scale and hands it to
 * loadGroundSprites for both rows. The line's style and blend are remembered as fields, so
 * createLine can replace the line and keep its blend.
 */
#include "gameplay/ground/ZVGroundLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "state/manager/GameManager.h"
#include "ui/widgets/Blend.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
constexpr engine::Color3B kStartColor{0, 102, 255};
constexpr engine::Color3B kNewTileColor{166, 166, 166};
constexpr int kFirstTwoColourStyle = 8, kLastTwoColourStyle = 11;
constexpr int kShadowZ = 6, kLineZ = 5, kGroundZ = 2, kGround2Z = 3;
constexpr uint8_t kShadowOpacity = 100;
constexpr float kShadowScaleX = 0.7f;
constexpr float kLineY[] = {90.5f, 90.2f};
constexpr uint32_t kDstColor = 0x0306;
constexpr engine::BlendFunc kShadowBlend{kDstColor, engine::BlendFunc::kOneMinusSrcAlpha};
constexpr engine::BlendFunc kOpaque{engine::BlendFunc::kOne, engine::BlendFunc::kZero};

engine::Size winSize() {
    return engine::Director::get()->getWinSize();
}

// An invisible holder on the batch's texture whose children are the tiles.
engine::Sprite* makeHolder(engine::SpriteBatchNode* batch, float y) {
    engine::Sprite* holder = engine::Sprite::createWithTexture(batch->getTexture(), engine::Rect());
    holder->setDontDraw(true);
    holder->setPosition(0, y);
    holder->setColor(kStartColor);
    batch->addChild(holder);
    return holder;
}

// One tile more than covers the width, so the row can slide left by up to a tile without baring
// its right end: a width of 569 with tiles of 128 gives ceil(4.45) + 1 = 6. A tile width of zero
// gives no tiles instead of a division by zero.
int tilesFor(float width, float tileWidth) {
    return tileWidth > 0 ? static_cast<int>(std::ceil(width / tileWidth)) + 1 : 0;
}
}  // namespace

ZVGroundLayer* ZVGroundLayer::create(int groundStyle, int lineStyle) {
    return engine::create<ZVGroundLayer>(groundStyle, lineStyle);
}

bool ZVGroundLayer::init(int groundStyle, int lineStyle) {
    if (!engine::Layer::init()) return false;
    std::string texture = state::GameManager::sharedState()->getGTexture(groundStyle);
    // Set before createLine, which reads it to choose the blend of the line it makes.
    lineAdditive_ = true;
    createLine(lineStyle);

    engine::Director* d = engine::Director::get();
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* shadow = ui::spriteNamed("groundSquareShadow_001.png");
        shadow->setOpacity(kShadowOpacity);
        shadow->setScaleX(kShadowScaleX);
        shadow->setBlendFunc(kShadowBlend);
        if (side == 0) {
            shadow->setAnchorPoint({0, 1});
            shadow->setPosition(d->getScreenLeft() - 1, kGroundTop);
        } else {
            shadow->setFlipX(true);
            shadow->setAnchorPoint({1, 1});
            shadow->setPosition(d->getScreenRight() + 1, kGroundTop);
        }
        // The side doubles as the tag by which hideShadows finds the shadow again, so kLineTag
        // must stay clear of 0 and 1.
        addChild(shadow, kShadowZ, side);
    }
    active_ = false;

    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(texture, kBatchCapacity);
    batch->setBlendFunc(kOpaque);
    addChild(batch, kGroundZ);
    engine::Size tile = batch->getTexture() ? batch->getTexture()->getContentSize() : engine::Size{};
    groundWidth_ = tile.width;
    int count = tilesFor(winSize().width, groundWidth_);
    // The holders start this far below kGroundTop and getGroundY adds it back. A tile 100 high
    // gives an offset of 28, a holder at 62 and a reported height of 90.
    groundOffset_ = kTileTop - tile.height;
    ground_ = makeHolder(batch, kGroundTop - groundOffset_);
    loadGroundSprites(count, true);
    // Has to follow the loading, since new tiles come in kNewTileColor.
    updateGround01Color(kStartColor);

    // Styles 8 to 11 get a second row, style 8 from "groundSquare_08_2_001.png". For the others
    // ground2_ stays null, and the methods that use it skip the second row.
    if (groundStyle >= kFirstTwoColourStyle && groundStyle <= kLastTwoColourStyle) {
        char name[40];
        std::snprintf(name, sizeof name, "groundSquare_%02d_2_001.png", groundStyle);
        // The second colour's picture is an opaque band along the top, drawn
        // over the first ground like it, without blending.
        engine::SpriteBatchNode* batch2 = engine::SpriteBatchNode::create(name, kBatchCapacity);
        batch2->setBlendFunc(kOpaque);
        addChild(batch2, kGround2Z);
        ground2_ = makeHolder(batch2, kGroundTop - groundOffset_);
        loadGroundSprites(count, false);
        updateGround01Color(kStartColor);
    }
    return true;
}

int ZVGroundLayer::tileCount(bool first) const {
    engine::Sprite* holder = first ? ground_ : ground2_;
    return holder ? static_cast<int>(holder->getChildrenCount()) : 0;
}

// Adds or removes tiles at the end of the row until it has count of them, leaving the rest
// untouched. A negative count empties the row.
void ZVGroundLayer::loadGroundSprites(int count, bool first) {
    engine::Sprite* holder = first ? ground_ : ground2_;
    if (!holder) return;
    count = std::max(count, 0);
    while (static_cast<int>(holder->getChildrenCount()) > count)
        holder->removeChild(holder->getChildren().back().get(), true);
    engine::Texture2D* texture = holder->getTexture();
    while (static_cast<int>(holder->getChildrenCount()) < count) {
        int i = static_cast<int>(holder->getChildrenCount());
        engine::Sprite* tile = engine::Sprite::createWithTexture(texture);
        tile->setAnchorPoint({0, 1});
        // The index is the child count, so the tile joins the end of the row: with tiles 128 wide
        // the fourth lands at x 384. This relies on trimming from the back.
        tile->setPosition(static_cast<float>(i) * tile->getContentSize().width, first ? 0 : groundOffset_);
        tile->setColor(kNewTileColor);
        holder->addChild(tile);
    }
}

void ZVGroundLayer::updateGroundPos(engine::Vec2 p) {
    for (engine::Sprite* holder : {ground_, ground2_})
        if (holder) holder->setPosition(p);
}

void ZVGroundLayer::updateGround01Color(engine::Color3B c) {
    if (!ground_) return;
    ground_->setColor(c);
    // The holder is not drawn, so the colour that shows is the one set on the tiles.
    for (const engine::Ref<engine::Node>& tile : ground_->getChildren()) tile->setColor(c);
}

void ZVGroundLayer::updateGround02Color(engine::Color3B c) {
    if (!ground2_) return;
    ground2_->setColor(c);
    for (const engine::Ref<engine::Node>& tile : ground2_->getChildren()) tile->setColor(c);
}

// Fits the rows and the line to what the parent's scale makes visible. With a window 570 wide at
// scale 0.5, w is 1150, and tiles of 128 number ceil(8.98) + 1 = 10. The scale must not be zero.
void ZVGroundLayer::updateGroundWidth() {
    if (!getParent() || !ground_) return;
    float s = getParent()->getScale();
    float w = winSize().width / s + 10;
    int count = tilesFor(w, groundWidth_);
    loadGroundSprites(count, true);
    loadGroundSprites(count, false);
    if (!line_) return;
    if (lineStyle_ == 2) line_->setScaleX((winSize().width + 10) / s / line_->getContentSize().width);
    // Taking off 5 undoes half of the 10 added to w, which leaves the middle of the visible width:
    // 1150 / 2 - 5 = 570 out of 1140.
    line_->setPositionX(w * 0.5f - 5);
}

void ZVGroundLayer::createLine(int lineStyle) {
    if (line_) line_->removeFromParent();
    // Clamped because the style picks both the picture and the entry of kLineY.
    lineStyle_ = std::clamp(lineStyle, 1, 2);
    char name[32];
    std::snprintf(name, sizeof name, "floorLine_%02d_001.png", lineStyle_);
    line_ = ui::spriteNamed(name);
    line_->setAnchorPoint({0.5f, 1});
    line_->setPosition(winSize().width * 0.5f, kLineY[lineStyle_ - 1]);
    if (lineAdditive_) line_->setBlendFunc(ui::kAdditiveBlend);
    if (lineStyle_ == 2 && line_->getContentSize().width > 0)
        line_->setScaleX((winSize().width + 10) / line_->getContentSize().width);
    addChild(line_, kLineZ, kLineTag);
}

void ZVGroundLayer::updateLineBlend(bool additive) {
    if (additive == lineAdditive_) return;
    lineAdditive_ = additive;
    if (line_) line_->setBlendFunc(additive ? ui::kAdditiveBlend : engine::BlendFunc::premultiplied());
}

// Takes the height wanted for the top edge: 90 leaves the layer at 0, and 60 moves it to -30.
void ZVGroundLayer::positionGround(float y) {
    setPosition(0, y - kGroundTop);
}

// Measured inside the layer, so positionGround does not change it.
float ZVGroundLayer::getGroundY() const {
    return (ground_ ? ground_->getPositionY() : 0) + groundOffset_;
}

void ZVGroundLayer::hideShadows() {
    for (int tag : {0, 1})
        if (engine::Node* shadow = getChildByTag(tag)) shadow->setVisible(false);
}

void ZVGroundLayer::fadeInGround(float delay) {
    // A repeated call restarts the wait instead of leaving two pending calls of showGround.
    stopActionByTag(kFadeInTag);
    engine::Action* show = engine::create<engine::Sequence>(
        engine::create<engine::DelayTime>(delay), engine::create<engine::CallFunc>([this] { showGround(); }));
    show->setTag(kFadeInTag);
    runAction(show);
}

void ZVGroundLayer::deactivateGround() {
    // Drops a pending fadeInGround too, which would otherwise make the ground active again after
    // its delay.
    stopAllActions();
    active_ = false;
}

ZVFlyGroundLayer* ZVFlyGroundLayer::create() {
    return engine::create<ZVFlyGroundLayer>();
}

bool ZVFlyGroundLayer::init() {
    // Goes straight to the engine layer's init, so no ground, line or shadow is made and those
    // pointers stay null.
    if (!engine::Layer::init()) return false;
    active_ = false;
    return true;
}

}  // namespace gameplay
