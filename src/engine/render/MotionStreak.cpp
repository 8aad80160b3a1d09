/*
 * Keeps a fixed-capacity trail of head positions and draws it as a strip of textured triangles.
 * setPosition only records the head; update ages the stored points, drops the dead ones and
 * appends the head once it has moved far enough. draw then turns the surviving points into two
 * vertices each, with opacity taken from the remaining life. All of them share count_, which marks
 * how much of the preallocated arrays is in use.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kPointsPerSecond = 60;
constexpr std::size_t kExtraPoints = 2;
}  // namespace

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, Color3B color,
                                   std::string_view textureFile) {
    return create(fade, minSegment, stroke, color, TextureCache::get()->addImage(textureFile));
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, Color3B color,
                                   Texture2D* texture) {
    return engine::create<MotionStreak>(fade, minSegment, stroke, color, texture);
}

bool MotionStreak::init(float fade, float minSegment, float stroke, Color3B color, Texture2D* texture) {
    texture_ = texture;
    fadeDelta_ = fade > 0 ? 1 / fade : 1;
    minSegment_ = minSegment;
    stroke_ = stroke;
    color_ = color;
    // Room for 60 points per second of fade plus two spare: a fade of 0.5 gives 32. update relies
    // on this size never being zero, and draw on vertices_ holding two entries per point.
    std::size_t capacity = static_cast<std::size_t>(std::max(0.0f, fade) * kPointsPerSecond) + kExtraPoints;
    points_.resize(capacity);
    life_.resize(capacity);
    vertices_.resize(capacity * 2);
    indices_.reserve(capacity * 6);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(const Vec2& head) {
    head_ = head;
    // Until this is set, update adds nothing, so the ribbon can't start at the default head.
    headSet_ = true;
}

void MotionStreak::reset() {
    count_ = 0;
}

void MotionStreak::update(float dt) {
    // Age the points and drop the dead ones from the front.
    std::size_t dead = 0;
    // New points start at 1 and all age at the same rate, so life never decreases from front to
    // back and the last dead index marks the whole dead prefix.
    for (std::size_t i = 0; i < count_; ++i) {
        life_[i] -= dt * fadeDelta_;
        if (life_[i] <= 0) dead = i + 1;
    }
    if (dead > 0) {
        std::move(points_.begin() + static_cast<long>(dead), points_.begin() + static_cast<long>(count_),
                  points_.begin());
        std::move(life_.begin() + static_cast<long>(dead), life_.begin() + static_cast<long>(count_),
                  life_.begin());
        count_ -= dead;
    }
    // Checked after the ageing above, so a stopped stroke still fades out.
    if (!stroking_ || !headSet_ || points_.empty()) return;
    // The empty test comes first because count_ - 1 would wrap round at zero.
    bool far = count_ == 0 || points_[count_ - 1].distance(head_) >= minSegment_;
    if (!far) return;
    // When full, the oldest point gives way to the new one.
    if (count_ == points_.size()) {
        std::move(points_.begin() + 1, points_.end(), points_.begin());
        std::move(life_.begin() + 1, life_.end(), life_.begin());
        --count_;
    }
    points_[count_] = head_;
    life_[count_] = 1;
    ++count_;
}

void MotionStreak::draw(RenderContext& ctx, const AffineTransform& nodeToWorld) {
    // One point has no direction, and count_ - 1 divides below.
    if (count_ < 2 || opacity_ == 0) return;
    indices_.clear();
    float half = stroke_ / 2;
    for (std::size_t i = 0; i < count_; ++i) {
        // The ribbon's width runs across the direction of travel at each point.
        Vec2 prev = points_[i == 0 ? 0 : i - 1], next = points_[i + 1 < count_ ? i + 1 : i];
        Vec2 d = next - prev;
        float len = d.length();
        // Travel along (1, 0) gives (0, half). Coinciding neighbours have no direction, so a fixed
        // one avoids dividing by zero.
        Vec2 across = len > 0 ? Vec2(-d.y, d.x) / len * half : Vec2(0, half);
        auto alpha = static_cast<uint8_t>(std::clamp(life_[i], 0.0f, 1.0f) * static_cast<float>(opacity_));
        Color4B c = premultipliedColor(color_, alpha);
        float v = static_cast<float>(i) / static_cast<float>(count_ - 1);
        Vec2 a = nodeToWorld.apply(points_[i] + across), b = nodeToWorld.apply(points_[i] - across);
        vertices_[i * 2] = {a.x, a.y, c, 0, v};
        vertices_[i * 2 + 1] = {b.x, b.y, c, 1, v};
        if (i > 0) {
            auto k = static_cast<uint16_t>(i * 2);
            // Two triangles join this pair to the one before: i = 1 gives 0, 1, 2 and 2, 1, 3.
            indices_.insert(indices_.end(), {static_cast<uint16_t>(k - 2), static_cast<uint16_t>(k - 1), k, k,
                                             static_cast<uint16_t>(k - 1), static_cast<uint16_t>(k + 1)});
        }
    }
    ctx.drawTriangles(vertices_.data(), count_ * 2, indices_.data(), indices_.size(), texture_.get(), blend_);
}

}  // namespace engine
