/*
 * Turns touches on a hue ring and a saturation and brightness square into an RGB colour, and turns
 * a given RGB colour back into marker positions. A touch fixes which part is being dragged, pick()
 * updates hue, saturation and brightness from the position, and the colour is computed from those
 * three. setColorValue() goes the other way. Both paths end in changed(), which redraws the
 * markers and then tells the delegate.
 */
#include "editor/dialogs/color/ZVColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawNode.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
// Each segment spans 4 degrees of hue, and each square cell is 76 / 20 = 3.8 units wide.
constexpr int kRingSegments = 90;
constexpr int kSquareCells = 20;
constexpr float kTouchSlack = 6;  // the ring takes touches a little beyond its edges
constexpr int kFallbackPrio = -503;
constexpr float kPi = 3.14159265358979f;

engine::Color4F fromBytes(engine::Color3B c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

}  // namespace

// Splits the hue into six sectors of 60 degrees. Hue 210, saturation 0.5, brightness 0.8 gives h =
// 3.5, c = 0.4, x = 0.2 and m = 0.4; sector 3 sets g = x and b = c, and adding m gives the bytes
// 102, 153, 204.
engine::Color3B colorFromHSV(float hue, float saturation, float brightness) {
    float h = std::fmod(hue, 360.0f) / 60.0f;
    // fmod keeps the sign of its input, so a hue of -30 arrives as -0.5 and becomes 5.5.
    if (h < 0) h += 6;
    float c = brightness * saturation;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float m = brightness - c;
    float r = 0, g = 0, b = 0;
    // Adding 6 to a tiny negative h can round to exactly 6, which the remainder turns back into
    // sector 0.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto byte = [m](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v + m, 0.0f, 1.0f) * 255));
    };
    return {byte(r), byte(g), byte(b)};
}

ZVColorPicker* ZVColorPicker::create() {
    return engine::create<ZVColorPicker>();
}

bool ZVColorPicker::init() {
    if (!Layer::init()) return false;
    float size = kOuterRadius * 2;
    // The 140 by 140 content size puts the centre at (70, 70) in local space, the point that the
    // touch and drawing code measure from.
    setContentSize({size, size});
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    Vec2 centre(kOuterRadius, kOuterRadius);

    engine::DrawNode* ring = engine::DrawNode::create();
    for (int i = 0; i < kRingSegments; ++i) {
        float a0 = 2 * kPi * i / kRingSegments, a1 = 2 * kPi * (i + 1) / kRingSegments;
        Vec2 quad[4] = {centre + Vec2(std::cos(a0), std::sin(a0)) * kInnerRadius,
                        centre + Vec2(std::cos(a0), std::sin(a0)) * kOuterRadius,
                        centre + Vec2(std::cos(a1), std::sin(a1)) * kOuterRadius,
                        centre + Vec2(std::cos(a1), std::sin(a1)) * kInnerRadius};
        // The hue is sampled at the middle of the segment, so the first one shows hue 2. The ring
        // does not depend on the picked colour and is drawn just once.
        engine::Color4F c = fromBytes(colorFromHSV(360.0f * (i + 0.5f) / kRingSegments, 1, 1));
        ring->drawPolygon(quad, 4, c, 0, c);
    }
    addChild(ring);
    square_ = engine::DrawNode::create();
    addChild(square_);
    markers_ = engine::DrawNode::create();
    addChild(markers_, 1);
    redrawSquare();
    redrawMarkers();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ZVColorPicker::registerWithTouchDispatcher() {
    // One step ahead of the popup (and its sliders) that holds it.
    engine::TouchDispatcher& d = engine::Director::get()->getTouchDispatcher();
    d.addTargetedDelegate(this, d.getForcePrio() ? d.getTargetPrio() - 2 : kFallbackPrio, true);
}

// Hiding a parent leaves this node's own visible flag set, so the whole chain up to the root is
// checked.
bool ZVColorPicker::shownOnScreen() const {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ZVColorPicker::touchBegan(engine::Touch* touch) {
    if (!shownOnScreen()) return false;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    Vec2 fromCentre = local - Vec2(kOuterRadius, kOuterRadius);
    // With its slack the ring answers from 51 to 76 units, while a corner of the square lies about
    // 53.7 from the centre, so one touch can satisfy both tests.
    float distance = fromCentre.length();
    // The square first: its corners reach into the ring's slack.
    if (std::fabs(fromCentre.x) <= kSquareHalf && std::fabs(fromCentre.y) <= kSquareHalf)
        drag_ = Drag::Square;
    else if (distance >= kInnerRadius - kTouchSlack && distance <= kOuterRadius + kTouchSlack)
        drag_ = Drag::Ring;
    else
        return false;
    // Picking at once lets a tap without any movement choose a colour.
    pick(local);
    return true;
}

// The part chosen in touchBegan stays in force when the finger leaves it: the ring reads just the
// angle, and the square clamps to its edges.
void ZVColorPicker::touchMoved(engine::Touch* touch) {
    if (drag_ != Drag::None) pick(convertToNodeSpace(touch->getLocation()));
}

void ZVColorPicker::pick(Vec2 local) {
    Vec2 fromCentre = local - Vec2(kOuterRadius, kOuterRadius);
    if (drag_ == Drag::Ring) {
        // atan2 gives -180 to 180, so a touch straight below the centre reads -90 and is stored as
        // hue 270.
        float degrees = std::atan2(fromCentre.y, fromCentre.x) * 180 / kPi;
        hue_ = degrees < 0 ? degrees + 360 : degrees;
        redrawSquare();
    } else {
        // Maps -38..38 to 0..1, so 19 units right of the centre gives 57 / 76 = 0.75. The square's
        // own colours depend on the hue alone and need no redraw here.
        saturation_ = std::clamp((fromCentre.x + kSquareHalf) / (2 * kSquareHalf), 0.0f, 1.0f);
        brightness_ = std::clamp((fromCentre.y + kSquareHalf) / (2 * kSquareHalf), 0.0f, 1.0f);
    }
    color_ = colorFromHSV(hue_, saturation_, brightness_);
    changed();
}

// Calls the delegate even when the colour is the same as before, so a delegate must not call this
// unconditionally from colorValueChanged, or the two would recurse.
void ZVColorPicker::setColorValue(engine::Color3B color) {
    color_ = color;
    float r = color.r / 255.0f, g = color.g / 255.0f, b = color.b / 255.0f;
    float high = std::max({r, g, b}), low = std::min({r, g, b}), span = high - low;
    brightness_ = high;
    // Black has no highest channel to divide by and takes saturation 0.
    saturation_ = high > 0 ? span / high : 0;
    // A grey keeps the hue it had, so the ring's marker does not jump.
    if (span > 0) {
        float h = high == r   ? std::fmod((g - b) / span, 6.0f)
                  : high == g ? (b - r) / span + 2
                              : (r - g) / span + 4;
        // When red is highest and blue exceeds green the hue comes out negative: (255, 0, 128)
        // gives about -30, stored as about 330.
        hue_ = h * 60 < 0 ? h * 60 + 360 : h * 60;
    }
    redrawSquare();
    changed();
}

void ZVColorPicker::changed() {
    redrawMarkers();
    if (delegate_) delegate_->colorValueChanged(color_);
}

// Must run after each change of hue_. Cells are coloured from their midpoints, so they show
// saturations 0.025 to 0.975, though a touch at the edge still picks exactly 0 or 1.
void ZVColorPicker::redrawSquare() {
    square_->clear();
    float cell = 2 * kSquareHalf / kSquareCells;
    Vec2 origin(kOuterRadius - kSquareHalf, kOuterRadius - kSquareHalf);
    for (int i = 0; i < kSquareCells; ++i)
        for (int j = 0; j < kSquareCells; ++j) {
            Vec2 p = origin + Vec2(i * cell, j * cell);
            Vec2 quad[4] = {p, p + Vec2(cell, 0), p + Vec2(cell, cell), p + Vec2(0, cell)};
            engine::Color4F c =
                fromBytes(colorFromHSV(hue_, (i + 0.5f) / kSquareCells, (j + 0.5f) / kSquareCells));
            square_->drawPolygon(quad, 4, c, 0, c);
        }
}

void ZVColorPicker::redrawMarkers() {
    markers_->clear();
    Vec2 centre(kOuterRadius, kOuterRadius);
    float a = hue_ * kPi / 180;
    float mid = (kInnerRadius + kOuterRadius) / 2;
    engine::Color4F white{1, 1, 1, 1}, black{0, 0, 0, 1};
    Vec2 ringAt = centre + Vec2(std::cos(a), std::sin(a)) * mid;
    // Black goes down first and white over it, so the marker stands out against both light and
    // dark colours.
    markers_->drawCircle(ringAt, 6, 16, black, false, 3);
    markers_->drawCircle(ringAt, 6, 16, white, false, 1.5f);
    Vec2 squareAt = centre + Vec2((saturation_ * 2 - 1) * kSquareHalf, (brightness_ * 2 - 1) * kSquareHalf);
    markers_->drawCircle(squareAt, 4, 16, black, false, 3);
    markers_->drawCircle(squareAt, 4, 16, white, false, 1.5f);
}

}  // namespace editor::dialogs
