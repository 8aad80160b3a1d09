#pragma once
// Plain value types of the art generator: points, rectangles and colours in
// points (1/480 of the design width), independent of the output scale.

#include <cstdint>

namespace art {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {cx(), cy()}; }
    Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
};

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// 0xRRGGBB as a colour.
constexpr Rgba hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

constexpr Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Rgba lighter(Rgba c, double t) {
    return mix(c, Rgba{1, 1, 1, c.a}, t);
}
constexpr Rgba darker(Rgba c, double t) {
    return mix(c, Rgba{0, 0, 0, c.a}, t);
}

}  // namespace art
