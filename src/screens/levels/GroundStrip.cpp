/*
 * Covers the window's width with ground tiles, lays a floor line over their top edge and tints
 * both. init builds the sprites once and hands over to setColors, which can recolour them later
 * without a rebuild; setTop moves the whole node, so tiles and line travel together.
 */
#include "screens/levels/GroundStrip.h"

#include <cmath>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "state/manager/GameManager.h"
#include "ui/widgets/Sprites.h"

namespace screens {

namespace {
constexpr float kTileSize = 128;
constexpr int kLineStyles = 2;
}  // namespace

GroundStrip* GroundStrip::create(int groundIndex, int lineStyle) {
    return engine::create<GroundStrip>(groundIndex, lineStyle);
}

bool GroundStrip::init(int groundIndex, int lineStyle) {
    if (!engine::Node::init()) return false;
    float width = engine::Director::get()->getWinSize().width;
    std::string texture = state::GameManager::sharedState()->getGTexture(groundIndex);
    // Rounds up and adds one spare tile: a width of 569 gives ceil(4.45) + 1 = 6 tiles, 768
    // across.
    int count = static_cast<int>(std::ceil(width / kTileSize)) + 1;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* tile = engine::Sprite::create(texture);
        tile->setAnchorPoint({0, 1});
        tile->setPosition(static_cast<float>(i) * kTileSize, 0);
        addChild(tile);
        tiles_.push_back(tile);
    }
    // A style outside 1 to 2 falls back to 1, so 0 or 3 loads floorLine_01_001.png.
    int style = lineStyle < 1 || lineStyle > kLineStyles ? 1 : lineStyle;
    line_ = ui::spriteNamed("floorLine_0" + std::to_string(style) + "_001.png");
    line_->setPosition(width / 2, 0);
    float lineWidth = line_->getContentSize().width;
    if (lineWidth > 0) line_->setScaleX(width / lineWidth);
    addChild(line_, 1);
    // setColors dereferences line_, so this call has to come after the line is created.
    setColors(groundColor_, lineColor_);
    return true;
}

void GroundStrip::setTop(float y) {
    setPosition(0, y);
}

void GroundStrip::setColors(engine::Color3B ground, engine::Color3B line) {
    groundColor_ = ground;
    lineColor_ = line;
    for (engine::Sprite* tile : tiles_) tile->setColor(ground);
    line_->setColor(line);
}

}  // namespace screens
