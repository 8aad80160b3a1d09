/*
 * Bakes a font file into a PNG page of glyphs and a text .fnt file that describes it. bakeFont
 * first solves for the em size that fits the line, then measures a cell for every character, packs
 * the cells, and finally draws them while writing their records. Cell offsets and glyph origins
 * both start from the same outline and baseline values, so the measuring and drawing halves must
 * change together. Sizes in a FontSpec are multiplied by the scale before use.
 */
#include "FontBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "Atlas.h"
#include "Draw.h"
#include "Faces.h"
#include "Packer.h"
#include "Palette.h"

namespace art {

namespace {

constexpr int kPagePadding = 2;
// The range holds 126 - 32 + 1 = 95 characters, and a face lacking one of them fails the bake. The
// bullet is added for specs that ask for it.
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kBullet = 0x2022;

// White faces take any tint; gold is the one coloured face.
constexpr FontLook kBold{hex(0xffffff), hex(0xdfe8f5), palette::kInk, 2.2, palette::kInk, 1.6};
constexpr FontLook kGold{hex(0xfff8c0), hex(0xffb830), hex(0x3a1800), 2.2, hex(0x3a1800), 1.6};
// The outline width of 0 makes bakeFont skip the outline stroke and fill the shadow without one.
constexpr FontLook kChat{hex(0xffffff), hex(0xffffff), hex(0x000000, 0), 0, hex(0x000000, 0.55), 1};
constexpr FontLook kLevel{hex(0xffffff), hex(0xe8eef8), palette::kInk, 2.6, palette::kInk, 1.8};
constexpr FontLook kThin{hex(0xffffff), hex(0xe6ecf6), palette::kInk, 1.6, palette::kInk, 1.2};

constexpr double kBigLine = 30;

// The number after the line height caps the mean advance, and 0 turns the cap off; chatFont alone
// sets it. Callers receive pointers into this list, so it must stay unchanged while the program
// runs.
const std::vector<FontSpec> kFonts{
    {"bigFont", "Lato-Black.ttf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, true},
    {"goldFont", "LeagueSpartan-Bold.otf", "DejaVuSans-Bold.ttf", kBigLine, 0, kGold, false},
    // The stand-in for system fonts: secret fields show their bullets in it.
    {"chatFont", "Lato-Bold.ttf", "DejaVuSans-Bold.ttf", 19, 7.6, kChat, true},
    {"levelFont", "Cantarell-ExtraBold.otf", "DejaVuSans-Bold.ttf", 36, 0, kLevel, false},
    // The level fonts stand in for bigFont inside levels, one face each.
    {"zvFont01", "LeagueSpartan-Black.otf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont02", "Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont03", "Cantarell-ExtraBold.otf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont04", "Lato-BlackItalic.ttf", "DejaVuSans-BoldOblique.ttf", kBigLine, 0, kBold, false},
    {"zvFont05", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont06", "LiberationMono-Bold.ttf", "DejaVuSansMono-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont07", "DejaVuSansCondensed-Bold.ttf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont08", "LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf", kBigLine, 0, kBold, false},
    {"zvFont09", "Lato-Heavy.ttf", "DejaVuSans-Bold.ttf", kBigLine, 0, kThin, false},
    {"zvFont10", "LeagueSpartan-SemiBold.otf", "DejaVuSans-Bold.ttf", kBigLine, 0, kThin, false},
    {"zvFont11", "Comfortaa-Regular.ttf", "DejaVuSans.ttf", kBigLine, 0, kThin, false},
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Encodes code points up to U+FFFF in one to three bytes; the bullet 0x2022 becomes E2 80 A2.
std::string utf8(int code) {
    std::string s;
    if (code < 0x80)
        s += char(code);
    else if (code < 0x800)
        s += char(0xc0 | (code >> 6)), s += char(0x80 | (code & 0x3f));
    else
        s += char(0xe0 | (code >> 12)), s += char(0x80 | ((code >> 6) & 0x3f)),
            s += char(0x80 | (code & 0x3f));
    return s;
}

// Offsets, size and advance are whole pixels; `glyph` and `ext` keep cairo's fractional values for
// drawing and measuring.
struct GlyphCell {
    int id = 0;
    cairo_glyph_t glyph{};
    cairo_text_extents_t ext{};
    int xoffset = 0, yoffset = 0, width = 1, height = 1, advance = 0;
};

// Owns a cairo scaled font at one em size, hence no copying. Hinting is off so that metrics grow
// in proportion to the em; bakeFont relies on this when it measures at one size and computes
// another.
class ScaledFace {
  public:
    ScaledFace(cairo_font_face_t* face, double em) : em_(em) {
        cairo_matrix_t m, id;
        cairo_matrix_init_scale(&m, em, em);
        cairo_matrix_init_identity(&id);
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        font_ = cairo_scaled_font_create(face, &m, &id, o);
        cairo_font_options_destroy(o);
    }
    ~ScaledFace() { cairo_scaled_font_destroy(font_); }
    ScaledFace(const ScaledFace&) = delete;
    ScaledFace& operator=(const ScaledFace&) = delete;

    cairo_scaled_font_t* get() const { return font_; }
    double em() const { return em_; }

    // The glyph comes back at position 0, 0, and the caller moves it. False means that the
    // conversion failed or did not give exactly one glyph. Cairo allocates the array, so both
    // exits free it.
    bool glyphOf(int code, cairo_glyph_t* out) const {
        std::string s = utf8(code);
        cairo_glyph_t* glyphs = nullptr;
        int n = 0;
        if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, s.c_str(), int(s.size()), &glyphs, &n, nullptr,
                                             nullptr, nullptr) != CAIRO_STATUS_SUCCESS ||
            n != 1) {
            cairo_glyph_free(glyphs);
            return false;
        }
        *out = glyphs[0];
        cairo_glyph_free(glyphs);
        return true;
    }

    // Averages over the basic character range without the bullet. `extra` is added per glyph, as
    // bakeFont adds the outline to every advance. Returns 0 when no glyph is found.
    double meanAdvance(double extra) const {
        double sum = 0;
        int n = 0;
        for (int c = kFirstChar; c <= kLastChar; ++c) {
            cairo_glyph_t g;
            if (!glyphOf(c, &g)) continue;
            cairo_text_extents_t e;
            cairo_scaled_font_glyph_extents(font_, &g, 1, &e);
            sum += e.x_advance + extra, ++n;
        }
        return n ? sum / n : 0;
    }

  private:
    cairo_scaled_font_t* font_;
    double em_;
};

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

const std::vector<FontSpec>& allFonts() {
    return kFonts;
}

// Returns null for an unknown name; otherwise the pointer stays valid for the life of the program.
const FontSpec* findFont(const std::string& name) {
    for (const FontSpec& f : kFonts)
        if (name == f.name) return &f;
    return nullptr;
}

// `dir` must already exist, since nothing here creates it. False comes with a message on stderr.
// The PNG is written before the .fnt, so a failure in the second leaves the first on disk.
bool bakeFont(const std::string& dir, const FontSpec& spec, double scale) {
    std::string file = Faces::find(spec.faceFile);
    if (file.empty()) file = Faces::find(spec.fallback);
    std::string family;
    cairo_font_face_t* face = Faces::openFile(file, &family);
    if (!face) {
        std::fprintf(stderr, "%s: neither %s nor %s is installed\n", spec.name, spec.faceFile, spec.fallback);
        return false;
    }

    const double outline = spec.look.outlineWidth * scale;
    const double drop = spec.look.shadowDrop * scale;
    const double line = spec.lineHeight * scale;
    // Pick the em size whose ascent + descent, with the outline and the drop, fills the line.
    double em = 100;
    {
        ScaledFace probe(face, em);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(probe.get(), &fe);
        // bigFont at scale 1 leaves 30 - 4.4 - 1.6 = 24 pixels for ascent plus descent. If the
        // face measures 120 at em 100, the em becomes 24 * 100 / 120 = 20.
        em = (line - 2 * outline - drop) * em / (fe.ascent + fe.descent);
        if (spec.maxMeanAdvance > 0) {
            ScaledFace sized(face, em);
            double mean = sized.meanAdvance(outline);
            double limit = spec.maxMeanAdvance * scale;
            // Only the glyph's own advance scales with the em, so the fixed outline is taken off
            // both sides. With mean 10, limit 8 and outline 2 the factor is 6 / 8 = 0.75, and 8 *
            // 0.75 + 2 gives 8.
            if (mean > limit) em *= (limit - outline) / (mean - outline);
        }
    }
    ScaledFace font(face, em);
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font.get(), &fe);
    // A face shrunk to meet an advance limit sits in the middle of its line.
    const double spare = std::max(0.0, line - 2 * outline - drop - (fe.ascent + fe.descent));
    // Distance from the top of the line to the baseline. chatFont at scale 1 has 18 pixels of
    // room; if the advance limit shrinks its ascent plus descent to 14.4, spare is 3.6 and the
    // baseline moves down by 1.8.
    const double base = outline + fe.ascent + spare / 2;
    const int lineHeight = int(std::lround(line));

    std::vector<int> codes;
    for (int c = kFirstChar; c <= kLastChar; ++c) codes.push_back(c);
    if (spec.bullet) codes.push_back(kBullet);

    std::vector<GlyphCell> cells;
    for (int code : codes) {
        GlyphCell cell;
        cell.id = code;
        if (!font.glyphOf(code, &cell.glyph)) {
            std::fprintf(stderr, "%s: the face has no glyph for U+%04X\n", spec.name, code);
            cairo_font_face_destroy(face);
            return false;
        }
        cairo_scaled_font_glyph_extents(font.get(), &cell.glyph, 1, &cell.ext);
        // One outline is added, not two, so the outlines of neighbouring letters share some room.
        cell.advance = int(std::lround(cell.ext.x_advance + outline));
        // The cell spans at least the advance, so a glyph's width stays close to it.
        double penX = outline;
        // The outline in penX cancels out, leaving the glyph's own bearing. A bearing of -0.5
        // gives left = -1, while a positive one leaves left at 0.
        double inkL = penX + cell.ext.x_bearing - outline;
        double inkR = penX + cell.ext.x_bearing + cell.ext.width + outline;
        int left = std::min(0, int(std::floor(inkL)));
        int right = std::max(cell.advance, int(std::ceil(inkR)));
        // Y bearings are negative above the baseline. The bottom edge also makes room for the
        // shadow's drop.
        double inkT = base + cell.ext.y_bearing - outline;
        double inkB = base + cell.ext.y_bearing + cell.ext.height + outline + drop;
        // A space has no ink. It still gets a cell as wide as its advance, one pixel high, so it
        // has a record like other characters.
        bool blank = cell.ext.width <= 0 || cell.ext.height <= 0;
        cell.xoffset = left;
        cell.width = std::max(1, right - left);
        // The top is rounded down and the bottom up so that partly covered pixels fit. A cell
        // never starts above its line; ink that would is cut by the clip when drawing.
        cell.yoffset = blank ? 0 : std::max(0, int(std::floor(inkT)));
        cell.height = blank ? 1 : std::max(1, int(std::ceil(inkB)) - cell.yoffset);
        cells.push_back(cell);
    }

    std::vector<PackItem> items;
    // Cells and items are paired by index in the drawing loop, so both lists must keep the same
    // order.
    for (const GlyphCell& c : cells) items.push_back(PackItem{c.width, c.height});
    PackSize page = packShelves(items, kPagePadding);
    // A new ARGB32 surface starts fully transparent, which leaves the gaps between cells empty.
    // The smart pointer frees it on each return below.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_scaled_font(cr, font.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    std::ostringstream fnt;
    // The .fnt text is collected in memory and saved after the page image.
    fnt << "info face=" << quoted(family.empty() ? spec.name : family) << " size=" << std::lround(em)
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kPagePadding << "," << kPagePadding << "\n";
    std::string pageFile = scaledFileName(std::string(spec.name) + ".png", scale);
    fnt << "common lineHeight=" << lineHeight << " base=" << std::lround(base) << " scaleW=" << page.w
        << " scaleH=" << page.h << " pages=1 packed=0\n";
    fnt << "page id=0 file=" << quoted(pageFile) << "\n";
    fnt << "chars count=" << cells.size() << "\n";

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GlyphCell& c = cells[i];
        const PackItem& at = items[i];
        // Glyph origin inside the page: the cell's left edge is pen x + xoffset.
        double ox = at.x - c.xoffset + outline;
        // Undoes the cell offset: with the cell at y 40, yoffset 5 and base 22, the baseline is at
        // 57. Placing the cell at its yoffset in a line then puts the baseline at 22 again.
        double oy = at.y - c.yoffset + base;
        cairo_save(cr);
        // The clip keeps strokes and shadows out of the padding and the neighbouring cells.
        cairo_rectangle(cr, at.x, at.y, c.width, c.height);
        cairo_clip(cr);
        cairo_glyph_t g = c.glyph;
        g.x = ox;
        g.y = oy;
        // The shadow comes first, under the letter. It is stroked as wide as the outline so that
        // its silhouette matches the outlined glyph.
        if (drop > 0 && spec.look.shadow.a > 0) {
            cairo_glyph_t s = g;
            s.y += drop;
            cairo_new_path(cr);
            cairo_glyph_path(cr, &s, 1);
            draw::setColour(cr, spec.look.shadow);
            if (outline > 0) {
                // A stroke is centred on the edge, so twice the width puts one outline outside it.
                cairo_set_line_width(cr, 2 * outline);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
        }
        if (outline > 0) {
            cairo_new_path(cr);
            cairo_glyph_path(cr, &g, 1);
            draw::setColour(cr, spec.look.outline);
            cairo_set_line_width(cr, 2 * outline);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_glyph_path(cr, &g, 1);
        // The gradient is tied to the baseline and ascent, not to the glyph's ink, so letters of
        // different height have the same colour at the same level. Parts below the baseline take
        // the bottom colour.
        draw::setVerticalGradient(cr, oy - fe.ascent * 0.75, oy, spec.look.top, spec.look.bottom);
        cairo_fill(cr);
        cairo_restore(cr);

        char buf[200];
        std::snprintf(
            buf, sizeof buf,
            "char id=%-5d x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-5d yoffset=%-5d xadvance=%-5d "
            "page=0  chnl=15\n",
            c.id, at.x, at.y, c.width, c.height, c.xoffset, c.yoffset, c.advance);
        // Records follow the order of `cells`, and their number matches the count written in the
        // header above.
        fnt << buf;
    }
    fnt << "kernings count=0\n";
    cairo_destroy(cr);
    cairo_font_face_destroy(face);

    // The .fnt names the page without a folder, so the two files are written side by side.
    std::string png = dir + "/" + pageFile;
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", png.c_str());
        return false;
    }
    std::string fntPath = dir + "/" + scaledFileName(std::string(spec.name) + ".fnt", scale);
    std::ofstream out(fntPath, std::ios::binary);
    out << fnt.str();
    // Closing first flushes the buffer, so the test below also catches a write that fails at the
    // very end.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", fntPath.c_str());
        return false;
    }
    return true;
}

}  // namespace art
