/*
 * Builds cairo paths, paints them in the icon style and turns a LayeredIcon into the frame recipes
 * of its layers and glow. The path helpers append sub-paths, and solid, ink, inkStroke and grey
 * then paint the current path and consume it, so a piece has to be painted before the next one is
 * begun. addLayered wraps the icon's Paint functions in recipes, and its glow recipe hands the
 * silhouette to paintGlow.
 */
#include "IconKit.h"

#include <cstdio>

namespace art::icons {

void solid(cairo_t* cr, double rim, double top, double bottom, double y0, double y1, bool evenOdd) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (rim > 0) {
        // A stroke is centred on the path, so twice the width leaves `rim` visible outside once
        // the fill has covered the inner half. The path is preserved for that fill.
        cairo_set_line_width(cr, 2 * rim);
        draw::setColour(cr, palette::kInk);
        cairo_stroke_preserve(cr);
    }
    draw::setVerticalGradient(cr, y0, y1, Rgba{top, top, top, 1}, Rgba{bottom, bottom, bottom, 1});
    cairo_fill(cr);
    cairo_restore(cr);
}

void ink(cairo_t* cr) {
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
}

void inkStroke(cairo_t* cr, double width, cairo_line_cap_t cap) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, cap);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void grey(cairo_t* cr, double tone, double alpha) {
    draw::setColour(cr, Rgba{tone, tone, tone, alpha});
    cairo_fill(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    draw::roundedRect(cr, Rect{x, y, w, h}, r);
}

void disc(cairo_t* cr, double cx, double cy, double r) {
    draw::circle(cr, Point{cx, cy}, r);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Only the building of the path is scaled: cairo stores points already transformed, so a
    // stroke made after the restore has an even width. Both radii must be non-zero, since cairo
    // rejects a singular matrix.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void poly(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Walks the points backwards, so the outline runs opposite to poly's and can cut a hole in a shape
// around it under the winding rule.
void polyReversed(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    for (auto it = std::rbegin(points); it != std::rend(points); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

void paintGlow(cairo_t* cr, const Paint& silhouette, double radius) {
    // Drawn in a group so the inside of the silhouette can be cut away: the
    // glow sits behind the icon and must not wash over its face.
    cairo_push_group(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    constexpr int kSteps = 9;
    for (int i = kSteps; i >= 1; --i) {
        // With radius 6.5 the strokes run from 13 wide at alpha 0 down to about 1.4 wide at alpha
        // 0.37; their overlap makes the glow densest at the outline.
        double t = double(i) / kSteps;
        cairo_new_path(cr);
        silhouette(cr);
        cairo_set_line_width(cr, 2 * radius * t);
        cairo_set_source_rgba(cr, 1, 1, 1, (1 - t) * 0.42);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    silhouette(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
    cairo_new_path(cr);
    silhouette(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void addLayered(std::vector<FrameRecipe>& out, const std::string& base, const LayeredIcon& icon) {
    auto layer = [&](const std::string& suffix, const Paint& paint) {
        out.push_back(makeFrame(base + suffix, icon.width, icon.height, [paint](cairo_t* cr, Rect) {
            cairo_new_path(cr);
            paint(cr);
        }));
    };
    layer("_001.png", icon.main);
    layer("_2_001.png", icon.second);
    if (icon.dome) layer("_3_001.png", icon.dome);
    Paint silhouette = icon.silhouette;
    out.push_back(makeFrame(base + "_glow_001.png", icon.width + 2 * kGlowPad, icon.height + 2 * kGlowPad,
                            [silhouette](cairo_t* cr, Rect) {
                                // The frame gains the padding on each side, 30 points becoming 44,
                                // and this shift lets the silhouette keep the coordinates of the
                                // other layers.
                                cairo_translate(cr, kGlowPad, kGlowPad);
                                paintGlow(cr, silhouette, kGlowPad - 0.5);
                            }));
}

std::string numbered(const char* prefix, int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%02d", prefix, id);
    return buf;
}

}  // namespace art::icons
