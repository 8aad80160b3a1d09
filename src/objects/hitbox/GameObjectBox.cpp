// GameObject: hit rectangles, the oriented box and slope surfaces. Nothing
// here draws; the collision pass and the editor read these.

#include <cmath>

#include "objects/core/GameObject.h"

namespace objects {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kDamagingSlopeInset = 4;
constexpr float kFadeCellWidth = 30;

Rect centredRect(Vec2 centre, float w, float h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace

Rect GameObject::getObjectRect() {
    return getObjectRect2(box_.scaleModX, box_.scaleModY);
}

// Returns the cached rect. The factors count just when the cache is dirty, and not at all for an
// oriented object, whose rect is the outer bounds of its turned box.
Rect GameObject::getObjectRect2(float fx, float fy) {
    if (box_.objectRectDirty) {
        box_.objectRect = box_.isOriented ? getOuterObjectRect() : getObjectRect(fx, fy);
        box_.objectRectDirty = false;
    }
    return box_.objectRect;
}

// Computed afresh on each call, without touching the cache. The factors apply to the object's own
// width and height before the swap: a 30 by 10 box with isRotated set comes out 10 wide and 30
// high.
Rect GameObject::getObjectRect(float fx, float fy) {
    float w = box_.width * box_.customScale * fx;
    float h = box_.height * box_.customScale * fy;
    if (box_.isRotated) std::swap(w, h);
    return centredRect(getRealPosition() + getBoxOffset(), w, h);
}

Vec2 GameObject::getBoxOffset() {
    if (box_.rectOffset == Vec2()) return {};
    // In the editor the cache is passed over and the offset is worked out on each call. In play,
    // whatever scales, flips or turns the object must set boxOffsetDirty.
    if (!box_.boxOffsetDirty && !editor_.editorMode) return box_.boxOffset;
    // The offset carried through the object's scale, flips and clockwise rotation.
    Vec2 v(box_.rectOffset.x * getScaleX(), box_.rectOffset.y * getScaleY());
    float a = -getRotation() * kDegreesToRadians;
    float c = std::cos(a), s = std::sin(a);
    // At scale 1 and a rotation of 90 an offset of (5, 0) becomes (0, -5): right turns to down.
    box_.boxOffset = {v.x * c - v.y * s, v.x * s + v.y * c};
    box_.boxOffsetDirty = false;
    return box_.boxOffset;
}

// The area the picture covers, cached until textureRectDirty is set. Objects with a custom content
// size use their hit box instead of the sprite's size.
Rect GameObject::getObjectTextureRect() {
    if (!box_.textureRectDirty) return box_.textureRect;
    if (box_.useCustomContentSize) {
        box_.textureRect = getObjectRect(box_.scaleModX, box_.scaleModY);
        box_.objectRectDirty = true;
    } else {
        engine::Size size = getContentSize();
        float w = size.width, h = size.height;
        if (box_.customScale != 1) w *= box_.customScale, h *= box_.customScale;
        if (box_.isRotated) std::swap(w, h);
        box_.textureRect = centredRect(getRealPosition(), w, h);
    }
    // How far half the width reaches beyond half a 30 unit cell: a width of 90 gives 45 - 15 = 30.
    // A width of 30 or less leaves the value as it was.
    if (box_.textureRect.size.width > kFadeCellWidth)
        box_.fadeInPosOffset = box_.textureRect.size.width / 2 - kFadeCellWidth / 2;
    box_.textureRectDirty = false;
    return box_.textureRect;
}

// Rebuilds the turned box if it is missing or dirty. Width and height are not swapped for
// isRotated here, because the angle already carries the whole turn.
void GameObject::updateOrientedBox() {
    if (box_.orientedBox && !box_.orientedRectDirty) return;
    box_.orientedRectDirty = false;
    float w = box_.width * box_.scaleModX * box_.customScale;
    float h = box_.height * box_.scaleModY * box_.customScale;
    float angle = -getRotation() * kDegreesToRadians;
    Vec2 centre = getRealPosition() + getBoxOffset();
    if (!box_.orientedBox)
        box_.orientedBox = std::make_unique<OBB2D>(centre, w, h, angle);
    else
        box_.orientedBox->calculateWithCenter(centre, w, h, angle);
}

// isOriented is set first so that the closing getObjectRect() takes the outer bounds. The box is
// up to date by then, so the updateOrientedBox() call inside it returns at once.
void GameObject::calculateOrientedBox() {
    box_.isOriented = true;
    box_.orientedRectDirty = true;
    updateOrientedBox();
    box_.objectRectDirty = true;
    getObjectRect();
}

// Has a lasting effect: the first call sets isOriented, and from then on getObjectRect() returns
// the outer bounds of the turned box. The reference points at a box that later updates change in
// place.
const OBB2D& GameObject::getOrientedBox() {
    if (!box_.orientedBox || box_.orientedRectDirty) calculateOrientedBox();
    return *box_.orientedBox;
}

Rect GameObject::getOuterObjectRect() {
    updateOrientedBox();
    return box_.orientedBox->getBoundingRect();
}

float GameObject::getObjectRadius() const {
    return box_.customScale != 1 ? box_.radius * box_.customScale : box_.radius;
}

// The angle is cut to whole degrees, so 90.9 still counts as upright. A flip and a half turn
// cancel out: flipY at 180 gives false.
bool GameObject::isFacingDown() const {
    int r = static_cast<int>(getRotation());
    bool upsideDown = (r >= 91 && r <= 269) || (r >= -269 && r <= -91);
    return placement_.flipY != upsideDown;
}

namespace {

// kind is the number slopeWallLeft() and slopeFloorTop() test; up means the surface rises to the
// right.
struct SlopeCell {
    int kind;
    bool up;
};

// [flip x][flip y][quarter turn: 0, 90, 180, 270]
constexpr SlopeCell kSlopeKinds[2][2][4] = {
    {{{0, true}, {4, false}, {3, true}, {5, false}}, {{1, false}, {7, true}, {2, false}, {6, true}}},
    {{{2, false}, {6, true}, {1, false}, {7, true}}, {{3, true}, {5, false}, {0, true}, {4, false}}},
};

// Matches exact values from -270 to 270. Any other angle, 360 included, gives -1.
int quarterTurn(float r) {
    if (r == 0) return 0;
    if (r == 90 || r == -270) return 1;
    if (r == 180 || r == -180) return 2;
    if (r == 270 || r == -90) return 3;
    return -1;
}

}  // namespace

void GameObject::determineSlopeDirection() {
    int q = quarterTurn(getRotation());
    // At an angle that is no quarter turn slopeType keeps its earlier value and the slope counts
    // as not rising.
    if (q < 0) {
        box_.slope.upSlope = false;
    } else {
        const SlopeCell& cell = kSlopeKinds[placement_.flipX][placement_.flipY][q];
        box_.slope.slopeType = cell.kind;
        box_.slope.upSlope = cell.up;
    }
    Rect r = getObjectRect();
    // In radians, from the upright rect, whose sides are already swapped for turned objects: 60 by
    // 30 gives about 0.46.
    box_.slope.slopeAngle = std::atan(r.size.height / r.size.width);
}

// True for the kinds whose upright side is on the left. Unflipped and unturned is kind 0, with the
// wall on the right.
bool GameObject::slopeWallLeft() const {
    int k = box_.slope.slopeType;
    return k == 2 || k == 3 || k == 4 || k == 6;
}

bool GameObject::slopeFloorTop() const {
    int k = box_.slope.slopeType;
    return k == 1 || k == 3 || k == 5 || k == 6;
}

// Height of the slope's line at x, carried on past both ends without a limit. Between the edges d
// is negative: for a rising 30 by 30 slope at the origin, x = 10 gives d = -20 and y = 30 - 20 =
// 10.
float GameObject::slopeYPos(float x) {
    Rect r = getObjectRect();
    float w = r.size.width, h = r.size.height;
    float y;
    if (x <= r.getMinX()) {
        float d = (r.getMinX() - x) * h / w;
        y = box_.slope.upSlope ? r.getMinY() - d : r.getMaxY() + d;
    } else {
        float d = (x - r.getMaxX()) * h / w;
        y = box_.slope.upSlope ? r.getMaxY() + d : r.getMinY() - d;
    }
    if (box_.slope.damaging) y += slopeFloorTop() ? -kDamagingSlopeInset : kDamagingSlopeInset;
    return y;
}

float GameObject::slopeYPos(const Rect& r) {
    return slopeYPos(box_.slope.upSlope == slopeFloorTop() ? r.getMaxX() : r.getMinX());
}

}  // namespace objects
