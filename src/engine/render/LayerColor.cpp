/*
 * Fills the content box with one untextured quad. The shorter init forms supply defaults and pass
 * on to the one with a size, which does the work.
 */
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return engine::create<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color) {
    return engine::create<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return engine::create<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(Color4B color) {
    Size win = Director::get()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    color_ = {color.r, color.g, color.b};
    // Alpha is kept as the node's opacity, apart from the colour, and the two are premultiplied
    // together at each draw. Changes to opacity or size thus show without rebuilding anything.
    opacity_ = color.a;
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderContext& ctx, const AffineTransform& nodeToWorld) {
    if (opacity_ == 0) return;
    ctx.drawQuad(makeQuad(nodeToWorld, Rect({0, 0}, size_), premultipliedColor(color_, opacity_)), nullptr,
                 blend_);
}

}  // namespace engine
