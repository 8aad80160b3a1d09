/*
 * Value types for positions, boxes, colours, 2D transforms and blend factors, all copied freely
 * and owning nothing. Points run through AffineTransform, and a transformed box is turned back
 * into an upright Rect by enclosing its four corners. Equality is exact, member by member, so
 * floats that differ by rounding compare unequal.
 */
#pragma once
// Plain geometry and colour values shared by every part of the engine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN under IEEE floats.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
};

// The origin is the corner with the smallest coordinates. The tests below expect a width and
// height of zero or more; with a negative width containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr bool containsPoint(Vec2 p) const {
        // All four edges belong to the box, so a point on the border between two adjoining boxes
        // is inside both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Boxes that merely touch count as intersecting: x from 0 to 10 meets x from 10 to 20.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The upright box holding every point of a non-empty list.
    template <class Points>
    static constexpr Rect enclosing(const Points& points) {
        // Reads the first point before looping, so an empty list must not be passed. Starting from
        // a real point, not from zero, keeps the origin out of the box when no point lies there.
        float x0 = std::begin(points)->x, x1 = x0, y0 = std::begin(points)->y, y1 = y0;
        for (const Vec2& p : points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};
// Channels are floats with 1 as full strength, unlike the 0 to 255 of the byte colours.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: result(p) = this(inner(p)).
    constexpr AffineTransform concat(const AffineTransform& inner) const {
        // Order matters. With this moving x by 10 and inner doubling, the result has a = 2 and tx
        // = 10, so x = 3 goes to 16; the other way round it would go to 26.
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse.
        // Identity is returned, so callers get finite numbers but not a way back.
        if (det == 0) return identity();
        float inv = 1.0f / det;
        // The translation is undone through the inverted matrix. For a = d = 2 and tx = 10 the
        // determinant is 4, giving a = 0.5 and tx = -5, which takes 16 back to 3.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The upright box holding the rectangle (0, 0) to `size` once transformed.
    Rect applyToBox(Size size) const {
        // A rotation can make any corner the extreme one, so all four are needed. A quarter turn
        // (a = 0, b = 1, c = -1, d = 0) of a 4 by 2 box gives x from -2 to 0 and y from 0 to 4.
        Vec2 corners[4] = {apply({0, 0}), apply({size.width, 0}), apply({0, size.height}),
                           apply({size.width, size.height})};
        return Rect::enclosing(corners);
    }
    constexpr bool operator==(const AffineTransform&) const = default;
};

// GL blend factors, kept as plain numbers so that rules need no GL header.
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE: textures carry premultiplied alpha
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    static constexpr uint32_t kOne = 1, kZero = 0, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
    static constexpr BlendFunc premultiplied() { return {kOne, kOneMinusSrcAlpha}; }
    // Adds the source, weighted by its alpha, to what is already there, so overlaps grow brighter.
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    // For colours not yet multiplied by their alpha; with premultiplied ones alpha would be
    // applied twice.
    static constexpr BlendFunc straightAlpha() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

// Pi / 180: multiply degrees by it to get radians.
inline constexpr float kDegToRad = 0.017453292519943295f;

}  // namespace engine
