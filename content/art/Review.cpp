/*
 * Renders finished sheets and fonts to PNG from the files on disk. For a contact sheet, the frame
 * list and its texture are loaded once; each page then gets a title and one cell per frame, built
 * from a checkerboard, the scaled image and a fitted name. For a specimen, the font description is
 * parsed line by line, four sample lines are measured, and their glyphs are copied from the font's
 * page. Both end in save and pass on its result. Surfaces free themselves through the Surface
 * alias, but drawing contexts are destroyed by hand.
 */
#include "Review.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "AtlasReader.h"
#include "Draw.h"

namespace art {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kCellW = 132;
constexpr int kCellH = 118;
constexpr int kColumns = 10;
constexpr int kTitle = 36;
// Strip at the foot of a cell for the name; the checkerboard gets the rest, 118 - 24 - 4 = 90
// pixels high.
constexpr int kLabel = 24;
constexpr int kRowsPerPage = 9;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double kSquare = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip cuts squares that overshoot the box: a height of 90 takes 12 rows of 8, which is 96
    // pixels.
    cairo_clip(cr);
    for (int j = 0; j * kSquare < h; ++j)
        for (int i = 0; i * kSquare < w; ++i) {
            bool dark = (i + j) % 2;
            cairo_set_source_rgb(cr, dark ? 0.30 : 0.36, dark ? 0.34 : 0.40, dark ? 0.46 : 0.52);
            cairo_rectangle(cr, x + i * kSquare, y + j * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Centres the text on x, with y as its baseline. Text wider than maxW shrinks in both directions,
// so 252 pixels under a limit of 126 come out at half size; narrower text is never enlarged.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, double maxW) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double fit = e.width > maxW ? maxW / e.width : 1;
    cairo_save(cr);
    cairo_translate(cr, x - e.width * fit / 2, y);
    cairo_scale(cr, fit, fit);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgb(cr, 0.92, 0.94, 1);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

bool save(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

void drawCell(cairo_t* cr, cairo_surface_t* tex, const std::string& name, const FrameEntry& f, double cx,
              double cy) {
    double boxW = kCellW - 8, boxH = kCellH - kLabel - 4;
    checkerboard(cr, cx + 4, cy + 2, boxW, boxH);
    // The 6 leaves a margin of 3 on each side, the 1.0 forbids enlarging, and the inner max keeps
    // a zero size from being a divisor. A 236 by 42 frame gets min(1, 118/236, 84/42) = 0.5.
    double fit =
        std::min({1.0, (boxW - 6) / std::max(1.0, f.sourceW), (boxH - 6) / std::max(1.0, f.sourceH)});
    // Place the trimmed image where it sits inside its untrimmed box.
    double ox = cx + 4 + boxW / 2 + (f.offsetX - f.w / 2.0) * fit;
    // Sheet offsets count upward while cairo's y grows downward, hence the minus. With offsetY 5,
    // h 20 and fit 1 the image starts 15 above the box centre.
    double oy = cy + 2 + boxH / 2 + (-f.offsetY - f.h / 2.0) * fit;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, fit, fit);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    // Shifts the texture so the frame's corner falls on the local origin; the clip keeps its
    // neighbours on the sheet out.
    cairo_set_source_surface(cr, tex, -f.x, -f.y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, cx + 4 + boxW / 2 - f.sourceW * fit / 2, cy + 2 + boxH / 2 - f.sourceH * fit / 2,
                    f.sourceW * fit, f.sourceH * fit);
    cairo_set_source_rgba(cr, 1, 1, 0.4, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, name, cx + kCellW / 2.0, cy + kCellH - 10, 10, kCellW - 6);
}

}  // namespace

bool writeContactSheet(const std::string& plistPath, const std::string& outPng) {
    cairo_surface_t* texture = nullptr;
    std::optional<FrameList> list = readSheet(plistPath, &texture);
    if (!list) return false;
    Surface tex(texture, cairo_surface_destroy);
    // Long sheets split into pages: the first is `outPng`, the rest add "-2", "-3"...
    std::vector<std::pair<std::string, FrameEntry>> frames(list->frames.begin(), list->frames.end());
    int count = int(frames.size());
    int perPage = kColumns * kRowsPerPage;
    // Rounds up: 95 frames at 90 a page give 184 / 90 = 2 pages. An empty sheet still gets one
    // page, with a title and a blank row.
    int pages = std::max(1, (count + perPage - 1) / perPage);
    for (int pageIndex = 0; pageIndex < pages; ++pageIndex) {
        int first = pageIndex * perPage;
        int onPage = std::min(perPage, count - first);
        int rows = std::max(1, (onPage + kColumns - 1) / kColumns);
        Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, kTitle + rows * kCellH),
                    cairo_surface_destroy);
        cairo_t* cr = cairo_create(out.get());
        cairo_set_source_rgb(cr, 0.12, 0.14, 0.22);
        cairo_paint(cr);
        label(cr,
              list->textureFileName + "  (" + std::to_string(count) + " frames, page " +
                  std::to_string(pageIndex + 1) + " of " + std::to_string(pages) + ")",
              kColumns * kCellW / 2.0, 24, 16, kColumns * kCellW - 20);
        for (int i = 0; i < onPage; ++i) {
            const auto& [name, f] = frames[first + i];
            drawCell(cr, tex.get(), name, f, (i % kColumns) * kCellW, kTitle + (i / kColumns) * kCellH);
        }
        // Nothing frees the context on an early exit, so a return added between its creation and
        // this line would leak it.
        cairo_destroy(cr);
        std::string path = outPng;
        if (pageIndex > 0) path.insert(path.rfind('.'), "-" + std::to_string(pageIndex + 1));
        if (!save(out.get(), path)) return false;
    }
    return true;
}

bool writeFontSpecimen(const std::string& fntPath, const std::string& outPng) {
    std::ifstream in(fntPath);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", fntPath.c_str());
        return false;
    }
    struct Char {
        int x, y, w, h, xo, yo, adv;
    };
    std::map<int, Char> chars;
    std::string pageFile;
    int lineHeight = 0;
    std::string lineText;
    // Returns the rest of the line after "key=", or an empty string if the key is absent. The
    // blank in front makes "x" match only a whole key, and atoi later stops at the first
    // non-digit, so "x=12 y=3" yields 12 and a missing key 0.
    auto field = [](const std::string& l, const std::string& key) {
        auto p = l.find(" " + key + "=");
        return p == std::string::npos ? std::string() : l.substr(p + key.size() + 2);
    };
    while (std::getline(in, lineText)) {
        if (lineText.rfind("common ", 0) == 0) lineHeight = std::atoi(field(lineText, "lineHeight").c_str());
        if (lineText.rfind("page ", 0) == 0) {
            std::string f = field(lineText, "file");
            pageFile = f.substr(1, f.find('"', 1) - 1);
        }
        // The blank after the word keeps a "chars count=" line from being read as a glyph.
        if (lineText.rfind("char ", 0) == 0) {
            auto num = [&](const char* k) { return std::atoi(field(lineText, k).c_str()); };
            chars[num("id")] = Char{num("x"),       num("y"),       num("width"),   num("height"),
                                    num("xoffset"), num("yoffset"), num("xadvance")};
        }
    }
    std::string pagePath = (std::filesystem::path(fntPath).parent_path() / pageFile).string();
    Surface page(cairo_image_surface_create_from_png(pagePath.c_str()), cairo_surface_destroy);
    // Cairo hands back an error surface rather than null when loading fails, so the status has to
    // be asked for.
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read %s\n", pagePath.c_str());
        return false;
    }
    const char* lines[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                           "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
                           "Level Complete! Attempt 12  100%"};
    int width = 0;
    for (const char* l : lines) {
        int w = 0;
        for (const char* p = l; *p; ++p)
            if (chars.count(*p)) w += chars[*p].adv;
        width = std::max(width, w);
    }
    // Leaves 20 pixels on either side of the widest line. The 4 is the number of entries in lines
    // and must grow with that array.
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width + 40, lineHeight * 4 + 50),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    draw::setVerticalGradient(cr, 0, lineHeight * 4 + 50, hex(0x2f6fe0), hex(0x102a70));
    cairo_paint(cr);
    double y = 20;
    for (const char* l : lines) {
        double x = 20;
        for (const char* p = l; *p; ++p) {
            auto it = chars.find(static_cast<unsigned char>(*p));
            if (it == chars.end()) continue;
            const Char& c = it->second;
            cairo_save(cr);
            cairo_rectangle(cr, x + c.xo, y + c.yo, c.w, c.h);
            cairo_clip(cr);
            // Moves the page so the glyph's cell lands at the pen plus its offsets: with x 20, xo
            // 2 and c.x 100 the page starts at -78, which puts its column 100 at 22.
            cairo_set_source_surface(cr, page.get(), x + c.xo - c.x, y + c.yo - c.y);
            cairo_paint(cr);
            cairo_restore(cr);
            x += c.adv;
        }
        y += lineHeight;
    }
    cairo_destroy(cr);
    return save(out.get(), outPng);
}

}  // namespace art
