/*
 * Cuts the visible part of a sprite's quad into triangles, either a fan around the midpoint or one
 * smaller rectangle. Both are worked out in unit coordinates of the quad, which vertexAt turns
 * into positions and texture coordinates together, so the picture is cropped and not squeezed. The
 * sprite supplies the quad, texture and blend function.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.283185307179586f;
constexpr float kFullPercent = 100;

// The clockwise angle from straight up of the direction d, in [0, 2 pi).
float clockwiseFromUp(Vec2 d) {
    // With x passed first, atan2 measures from the y axis towards positive x: up gives 0 and right
    // gives a quarter turn. Left comes out negative and is moved to three quarters.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return engine::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    anchor_ = {0.5f, 0.5f};
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, kFullPercent);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    // The vertices take their colour from the sprite's quad, so the value has to reach the sprite
    // to be seen.
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

// Steps from the bottom-left corner along the bottom and left edges, so the top-right corner is
// never read and the quad must be a parallelogram. Needs a sprite; draw checks for one first.
Vertex ProgressTimer::vertexAt(Vec2 alpha, const AffineTransform& t) const {
    const Quad& q = sprite_->localQuad();
    auto mix = [&](float bl, float br, float tl) { return bl + (br - bl) * alpha.x + (tl - bl) * alpha.y; };
    Vertex v;
    Vec2 p(mix(q.bl.x, q.br.x, q.tl.x), mix(q.bl.y, q.br.y, q.tl.y));
    Vec2 w = t.apply(p);
    v.x = w.x;
    v.y = w.y;
    v.u = mix(q.bl.u, q.br.u, q.tl.u);
    v.v = mix(q.bl.v, q.br.v, q.tl.v);
    v.color = q.bl.color;
    return v;
}

void ProgressTimer::addRadial(const AffineTransform& t) {
    float sweep = kTwoPi * percentage_ / kFullPercent;
    // Mirroring x lets the clockwise angles serve the reversed sweep too.
    float side = reverse_ ? -1.0f : 1.0f;
    Vec2 m = midpoint_;
    // Corners in the order the sweep meets them.
    Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::sort(std::begin(corners), std::end(corners), [&](Vec2 a, Vec2 b) {
        return clockwiseFromUp({side * (a.x - m.x), a.y - m.y}) <
               clockwiseFromUp({side * (b.x - m.x), b.y - m.y});
    });
    vertices_.push_back(vertexAt(m, t));
    vertices_.push_back(vertexAt({m.x, 1}, t));
    for (Vec2 c : corners)
        if (clockwiseFromUp({side * (c.x - m.x), c.y - m.y}) < sweep) vertices_.push_back(vertexAt(c, t));
    // Where the sweep's edge leaves the rectangle.
    Vec2 d(side * std::sin(sweep), std::cos(sweep));
    // Finds the nearest side along the sweep's direction; near-zero components are skipped to
    // avoid dividing by them. At 25 percent from the centre, d is about (1, 0) and reach 0.5, so
    // the fan runs centre, (0.5, 1), (1, 1), (1, 0.5).
    float reach = 1e9f;
    if (d.x > 1e-6f) reach = std::min(reach, (1 - m.x) / d.x);
    if (d.x < -1e-6f) reach = std::min(reach, -m.x / d.x);
    if (d.y > 1e-6f) reach = std::min(reach, (1 - m.y) / d.y);
    if (d.y < -1e-6f) reach = std::min(reach, -m.y / d.y);
    vertices_.push_back(vertexAt(m + d * reach, t));
    for (std::size_t i = 1; i + 1 < vertices_.size(); ++i)
        indices_.insert(indices_.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
}

void ProgressTimer::addBar(const AffineTransform& t) {
    float alpha = percentage_ / kFullPercent;
    // With midpoint (0, 0.5), rate (1, 0) and 50 percent, offset is (0.5, 1), giving lo (0, 0) and
    // hi (0.5, 1): the left half at full height.
    Vec2 offset(1 - barChangeRate_.x + barChangeRate_.x * alpha,
                1 - barChangeRate_.y + barChangeRate_.y * alpha);
    Vec2 lo(midpoint_.x - offset.x * midpoint_.x, midpoint_.y - offset.y * midpoint_.y);
    Vec2 hi(midpoint_.x + offset.x * (1 - midpoint_.x), midpoint_.y + offset.y * (1 - midpoint_.y));
    vertices_.push_back(vertexAt(lo, t));
    vertices_.push_back(vertexAt({hi.x, lo.y}, t));
    vertices_.push_back(vertexAt({lo.x, hi.y}, t));
    vertices_.push_back(vertexAt(hi, t));
    indices_.insert(indices_.end(), {0, 1, 2, 2, 1, 3});
}

void ProgressTimer::draw(RenderContext& ctx, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
    vertices_.clear();
    indices_.clear();
    if (type_ == ProgressTimerType::Radial)
        addRadial(nodeToWorld);
    else
        addBar(nodeToWorld);
    ctx.drawTriangles(vertices_.data(), vertices_.size(), indices_.data(), indices_.size(),
                      sprite_->getTexture(), sprite_->getBlendFunc());
}

}  // namespace engine
