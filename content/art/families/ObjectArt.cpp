/*
 * Turns a frame name into its parts, finds the painter for it and supplies the cairo paths that
 * painters share. parseFrame splits the name into variant numbers, part and frame index, and
 * findPainter matches the same name against a table that the family functions fill on first use.
 * The path helpers only add to the current path, while the stroke and fill helpers use it up, so a
 * painter builds a path first and then fills, strokes or clips it.
 */
#include "ObjectArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace art::families::objects {

namespace {
constexpr double kPi = 3.14159265358979323846;

bool isNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(uint8_t(c)); });
}
}  // namespace

ObjectFrame parseFrame(const std::string& name) {
    ObjectFrame f;
    f.name = name;
    std::string stem = name.substr(0, name.rfind('.'));
    // Split on underscores; the last number is the frame index.
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        std::size_t u = stem.find('_', start);
        // At the last word `u` is npos, so the length is far too large and substr cuts it at the
        // end of the stem.
        words.push_back(stem.substr(start, u - start));
        if (u == std::string::npos) break;
        start = u + 1;
    }
    // A name of one word keeps it even if it is a number; `index` then stays 1.
    if (words.size() > 1 && isNumber(words.back())) {
        f.index = std::stoi(words.back());
        words.pop_back();
    }
    for (const std::string& w : words) {
        if (w == "color") f.part = Part::Color;
        if (w == "shine") f.part = Part::Shine;
        if (w == "back") f.part = Part::Back;
        // Numbers may carry a letter ("01b", "block005"): keep the digits.
        std::string digits;
        for (char c : w)
            if (std::isdigit(uint8_t(c))) digits += c;
        if (!digits.empty() && digits.size() <= 3 && (isNumber(w) || w.size() - digits.size() <= 1))
            f.nums.push_back(std::stoi(digits));
    }
    return f;
}

const PainterEntry* findPainter(std::string_view name) {
    static const std::vector<PainterEntry> table = [] {
        std::vector<PainterEntry> t;
        blockPainters(t);
        hazardPainters(t);
        interactivePainters(t);
        decorationPainters(t);
        firePainters(t);
        monsterPainters(t);
        return t;
    }();
    // The longest prefix wins whatever the order of registration, and of two equal ones the first
    // stays. The table does not change once built, so the returned pointer remains valid.
    const PainterEntry* best = nullptr;
    for (const PainterEntry& e : table)
        if (name.substr(0, e.prefix.size()) == e.prefix && (!best || e.prefix.size() > best->prefix.size()))
            best = &e;
    return best;
}

void strokeLine(cairo_t* cr, Point a, Point b, double width, Rgba colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw::setColour(cr, colour);
    cairo_stroke(cr);
}

void fillPath(cairo_t* cr, Rgba colour) {
    draw::setColour(cr, colour);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, Rect r, Rgba top, Rgba bottom) {
    draw::setVerticalGradient(cr, r.y, r.bottom(), top, bottom);
    cairo_fill(cr);
}

void slopePath(cairo_t* cr, Rect r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, r.x, r.bottom());
    cairo_line_to(cr, r.right(), r.y);
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
}

void spikeRowPath(cairo_t* cr, Rect r, int count) {
    double w = r.w / count;
    for (int i = 0; i < count; ++i) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, r.x + i * w, r.bottom());
        cairo_line_to(cr, r.x + (i + 0.5) * w, r.y);
        cairo_line_to(cr, r.x + (i + 1) * w, r.bottom());
        cairo_close_path(cr);
    }
}

void toothedDiscPath(cairo_t* cr, Point c, double inner, double outer, int teeth, double twist) {
    // With no current point, the first line_to acts as a move_to, so no stray line runs in from an
    // earlier shape. A `twist` of 0 puts each tip midway; 0.5 moves it to the tooth's end angle,
    // like a saw.
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        double a0 = 2 * kPi * i / teeth;
        double a1 = a0 + 2 * kPi / teeth * (0.5 + twist);
        double a2 = a0 + 2 * kPi / teeth;
        cairo_line_to(cr, c.x + inner * std::cos(a0), c.y + inner * std::sin(a0));
        cairo_line_to(cr, c.x + outer * std::cos(a1), c.y + outer * std::sin(a1));
        cairo_line_to(cr, c.x + inner * std::cos(a2), c.y + inner * std::sin(a2));
    }
    cairo_close_path(cr);
}

// The clip stays in force until the caller restores a state saved before this call.
void clipQuarter(cairo_t* cr, Rect r) {
    cairo_rectangle(cr, r.x, r.y, r.w / 2, r.h / 2);
    cairo_clip(cr);
}

void clipHalf(cairo_t* cr, Rect r) {
    cairo_rectangle(cr, r.x, r.y, r.w / 2, r.h);
    cairo_clip(cr);
}

}  // namespace art::families::objects
