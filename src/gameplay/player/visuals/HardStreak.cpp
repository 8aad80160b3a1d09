/*
 * Redraws a ribbon from stored corner points on each scheduled tick: updateStroke clears the
 * drawing, then strokePass lays the coloured band and, unless switched off, the white core over
 * it. Each pass turns every point and its follower into one quad, the last point being joined to
 * endPoint_. Points persist between strokes until reset, stopStroke or clearBehindXPos drops them.
 */
#include "gameplay/player/visuals/HardStreak.h"

#include <cmath>

namespace gameplay {

namespace {
constexpr const char* kStrokeKey = "hardStreak";
constexpr float kTipLength = 10, kTipBack = 4;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

HardStreak* HardStreak::create() {
    return engine::create<HardStreak>();
}

bool HardStreak::init() {
    if (!engine::DrawNode::init()) return false;
    firstSetup();
    return true;
}

void HardStreak::firstSetup() {
    addPoint({0, 0});
    endPoint_ = {10, 10};
    updateStroke();
    reset();
}

void HardStreak::reset() {
    clear();
    points_.clear();
    quads_ = 0;
}

void HardStreak::stopStroke() {
    reset();
    unschedule(kStrokeKey);
    stroking_ = false;
}

void HardStreak::resumeStroke() {
    // Clears an earlier timer under the key before setting a new one, so repeated calls leave one.
    unschedule(kStrokeKey);
    schedule([this](float dt) { updateStroke(dt); }, kStrokeKey);
    stroking_ = true;
}

// With points at x 10, 20 and 30 and a limit of 25, only 10 goes: the segment from 20 to 30 still
// crosses the limit.
void HardStreak::clearBehindXPos(float x) {
    while (points_.size() > 1 && points_[1].x < x) points_.erase(points_.begin());
}

// Corrects by a single turn, enough for the -90 to 270 that quadCornerOffset passes in.
float HardStreak::normalizeAngle(float a) {
    if (a > 360) return a - 360;
    if (a < 0) return a + 360;
    return a;
}

engine::Vec2 HardStreak::quadCornerOffset(engine::Vec2 p, engine::Vec2 q, float w) {
    if (w < 1) return {0, 0};
    float angle = normalizeAngle(std::atan2(q.y - p.y, q.x - p.x) * kRadToDeg + 90) / kRadToDeg;
    return {std::cos(angle) * w * 0.5f, std::sin(angle) * w * 0.5f};
}

void HardStreak::updateStroke(float) {
    clear();
    quads_ = 0;
    if (points_.empty() || getOpacity() == 0) return;
    strokePass(0);
    if (!disableDual_) strokePass(1);
}

void HardStreak::strokePass(int pass) {
    float w = strokeScale_ * (pass == 0 ? kBandWidth : kCoreWidth) * strokeScaleMod_;
    float alpha = static_cast<float>(getOpacity()) / 255 * (pass == 0 ? 1 : kCoreOpacity);
    engine::Color3B c = pass == 0 ? getColor() : engine::Color3B{255, 255, 255};
    engine::Color4F colour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
    for (std::size_t i = 0; i < points_.size(); ++i) {
        engine::Vec2 p = points_[i];
        bool last = i + 1 == points_.size();
        engine::Vec2 q = last ? endPoint_ : points_[i + 1];
        engine::Vec2 o = quadCornerOffset(p, q, w);
        float a = std::fabs(o.x);
        // a / (w / 2) is the sine of the segment's steepness, so slant is its tangent: at 45
        // degrees and width 6, a and b are both about 2.12.
        float slant = w > 0 ? std::tan(std::asin(std::min(1.0f, a / (w * 0.5f)))) : 0;
        float b = std::fabs(slant * o.x);
        bool tip = false;
        bool rising = p.y < q.y;
        // The band's last end is a tip: it is not extended, and on a segment longer than 10 it is
        // drawn 4 back in x, along the slope.
        if (pass == 0 && last) {
            tip = true;
            if ((q - p).length() > kTipLength) {
                q.x -= kTipBack;
                float dy = std::fabs(slant * kTipBack);
                q.y += rising ? -dy : dy;
            }
        }
        engine::Vec2 pe = p, qe = q;
        if (pass == 0) {
            pe.x -= a;
            qe.x += a;
        } else {
            p.x += a;
            q.x -= a;
        }
        if (rising) {
            if (pass == 0) {
                pe.y -= b;
                qe.y += b;
            } else {
                p.y += b;
                q.y -= b;
            }
        } else {
            if (pass == 0) {
                pe.y += b;
                qe.y -= b;
            } else {
                p.y -= b;
                q.y += b;
            }
        }
        // The core is shortened at both ends instead, so its two edges share the same ends.
        if (pass == 1) pe = p, qe = q;
        engine::Vec2 quad[4];
        // Rising, the outer side is the lower edge at the start and the upper edge at the end;
        // falling swaps them.
        if (rising) {
            quad[0] = pe - o, quad[1] = p + o, quad[2] = (tip ? q : qe) + o, quad[3] = q - o;
        } else {
            quad[0] = p - o, quad[1] = pe + o, quad[2] = q + o, quad[3] = (tip ? q : qe) - o;
        }
        drawPolygon(quad, 4, colour, 0, colour);
        ++quads_;
    }
}

}  // namespace gameplay
