/*
 * Paints frame recipes with cairo, packs them into one image and writes it as a PNG with a
 * property list that says where each frame lies. writeAtlas() first checks and renders every
 * recipe, cuts away transparent borders where asked, then packs, copies the pixels and writes the
 * two files, so a bad recipe stops it before anything reaches the disk. The steps share the
 * Rendered records: pack() fills in the atlas position that blit(), extrude() and the list then
 * read. writeTexture() takes the shorter way of one recipe to one PNG, with no trimming or
 * packing.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

#include "Packer.h"

namespace art {

namespace {

constexpr int kPadding = 2;      // transparent or extruded border around every frame
constexpr double kSlack = 1e-6;  // sizes like 10.5 x 2 must not round up to 22

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Rendered {
    const FrameRecipe* recipe = nullptr;
    // The deleter is a plain function pointer, so it has to be given even for an empty surface.
    // The member also makes the record movable but not copyable.
    Surface surface{nullptr, cairo_surface_destroy};
    double sourceW = 0, sourceH = 0;  // untrimmed size in pixels, may be fractional
    PixelRect trimmed;                // inside the rendered canvas
    int atlasX = 0, atlasY = 0;       // top left of the trimmed image in the atlas
};

// Rounds up so that a partly covered last pixel keeps its place, and never below 1: 21.3 gives 22,
// 21.0000001 gives 21 and 0.2 gives 1.
int pixels(double v) {
    return std::max(1, int(std::ceil(v - kSlack)));
}

Surface render(const FrameRecipe& recipe, double scale) {
    int w = pixels(recipe.width * scale), h = pixels(recipe.height * scale);
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    // The painter works in the recipe's own units and cairo scales the drawing, so one recipe
    // serves every scale.
    cairo_scale(cr, scale, scale);
    recipe.paint(cr, Rect{0, 0, recipe.width, recipe.height});
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly through row().
    cairo_surface_flush(s.get());
    return s;
}

std::uint32_t* row(cairo_surface_t* s, int y) {
    // The stride is in bytes and may exceed the width, so the row offset is added before the cast
    // to 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            y * cairo_image_surface_get_stride(s));
}

PixelRect opaqueBounds(cairo_surface_t* s) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The bounds start inside out, so the first visible pixel sets all four, and x1 still at -1
    // means none was found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* r = row(s, y);
        for (int x = 0; x < w; ++x) {
            // The top eight bits of an ARGB32 pixel are its alpha; even an alpha of 1 counts as
            // visible.
            if ((r[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // A wholly transparent frame keeps one pixel at its centre.
    if (x1 < 0) return PixelRect{w / 2, h / 2, 1, 1};
    // Both ends are inclusive, hence the + 1: visible columns 3 to 7 give x = 3 and w = 5.
    return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whole values, within a millionth, are written without a point and others with at most three
// decimals: 21.0 gives 21 and -2.5 gives -2.5. Going through an integer also drops the sign of a
// tiny negative, so -0.0000001 gives 0.
std::string number(double v) {
    if (std::fabs(v - std::round(v)) < 1e-6) {
        long n = std::lround(v);
        return std::to_string(n == 0 ? 0 : n);
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    return s;
}

// Works in a single pass, so the ampersands it adds are not escaped again. Quotes are left alone,
// which is enough for text between tags but not for an attribute value.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void pack(std::vector<Rendered>& frames, int* outW, int* outH) {
    std::vector<PackItem> items;
    // items[i] stands for frames[i], so the positions copied back below are right only if
    // packShelves() keeps the order of the items.
    for (const Rendered& f : frames) items.push_back(PackItem{f.trimmed.w, f.trimmed.h});
    PackSize size = packShelves(items, kPadding);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].atlasX = items[i].x;
        frames[i].atlasY = items[i].y;
    }
    *outW = size.w;
    *outH = size.h;
}

// Source and atlas have the same pixel format, so whole rows are copied without blending. Only the
// trimmed part is taken; the padding stays transparent, as cairo clears new image surfaces.
void blit(cairo_surface_t* atlas, const Rendered& f) {
    for (int y = 0; y < f.trimmed.h; ++y) {
        const std::uint32_t* src = row(f.surface.get(), f.trimmed.y + y) + f.trimmed.x;
        std::memcpy(row(atlas, f.atlasY + y) + f.atlasX, src, f.trimmed.w * sizeof(std::uint32_t));
    }
}

// Copies the outermost pixels of a frame into its padding.
void extrude(cairo_surface_t* atlas, const Rendered& f) {
    // Reads its colours from the atlas, so blit() must have run for this frame, and it needs
    // kPadding free pixels on every side. For a frame 4 wide at x = 10, columns 8 and 9 repeat
    // column 10, and 14 and 15 repeat 13; the corners take the nearest corner pixel. Filtering at
    // a tile's edge then meets the tile's own colour instead of transparency.
    int x0 = f.atlasX, y0 = f.atlasY, x1 = x0 + f.trimmed.w - 1, y1 = y0 + f.trimmed.h - 1;
    for (int y = y0 - kPadding; y <= y1 + kPadding; ++y) {
        int sy = std::clamp(y, y0, y1);
        std::uint32_t* dst = row(atlas, y);
        const std::uint32_t* src = row(atlas, sy);
        for (int x = x0 - kPadding; x <= x1 + kPadding; ++x) {
            if (y >= y0 && y <= y1 && x >= x0 && x <= x1) continue;
            dst[x] = src[std::clamp(x, x0, x1)];
        }
    }
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the one test below catches a failed open, write or flush,
    // such as on a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool writePng(cairo_surface_t* s, const std::string& path) {
    // Cairo's writer turns its premultiplied pixels into straight alpha.
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Scales from 1.5 up get a suffix before the extension: tiles.png at 2 becomes tiles-hd.png. The
// name must contain a dot, or substr() throws. Two scales on the same side of 1.5 share a name, so
// the later one overwrites the earlier.
std::string scaledFileName(const std::string& file, double scale) {
    if (scale < 1.5) return file;
    auto dot = file.rfind('.');
    return file.substr(0, dot) + "-hd" + file.substr(dot);
}

bool writeAtlas(const std::string& dir, const std::string& name, double scale,
                const std::vector<FrameRecipe>& recipes, AtlasResult* result) {
    std::set<std::string> names;
    std::vector<Rendered> frames;
    frames.reserve(recipes.size());
    for (const FrameRecipe& recipe : recipes) {
        // Names become the keys of the frames dictionary, where each may occur only once.
        if (!names.insert(recipe.name).second) {
            std::fprintf(stderr, "%s: frame %s is listed twice\n", name.c_str(), recipe.name.c_str());
            return false;
        }
        // Written as a negated test so that a NaN size is refused too.
        if (!(recipe.width > 0 && recipe.height > 0) || !recipe.paint) {
            std::fprintf(stderr, "%s: frame %s has no size or no painter\n", name.c_str(),
                         recipe.name.c_str());
            return false;
        }
        Rendered r;
        r.recipe = &recipe;
        r.surface = render(recipe, scale);
        // The size before rounding is kept, because the offsets below are measured from the true
        // centre.
        r.sourceW = recipe.width * scale;
        r.sourceH = recipe.height * scale;
        r.trimmed = recipe.trim ? opaqueBounds(r.surface.get())
                                : PixelRect{0, 0, cairo_image_surface_get_width(r.surface.get()),
                                            cairo_image_surface_get_height(r.surface.get())};
        frames.push_back(std::move(r));
    }

    int width = 0, height = 0;
    pack(frames, &width, &height);
    Surface atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_surface_flush(atlas.get());
    for (const Rendered& f : frames) {
        blit(atlas.get(), f);
        if (f.recipe->tile) extrude(atlas.get(), f);
    }
    // Tells cairo that the pixels were changed behind its back, before it writes them out.
    cairo_surface_mark_dirty(atlas.get());

    std::string png = scaledFileName(name + ".png", scale);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    std::vector<const Rendered*> byName;
    // These pointers stay valid because frames no longer grows from here on.
    for (const Rendered& f : frames) byName.push_back(&f);
    // Sorting makes the list's order independent of the recipes' order; the packing above still
    // follows the latter.
    std::sort(byName.begin(), byName.end(),
              [](const Rendered* a, const Rendered* b) { return a->recipe->name < b->recipe->name; });
    for (const Rendered* f : byName) {
        // The way from the centre of the untrimmed frame to that of the trimmed one, with y turned
        // to point up. A 20 x 10 source trimmed to 10 x 4 at (2, 1) gives 2 + 5 - 10 = -3 and -(1
        // + 2 - 5) = 2.
        double offsetX = f->trimmed.x + f->trimmed.w / 2.0 - f->sourceW / 2;
        double offsetY = -(f->trimmed.y + f->trimmed.h / 2.0 - f->sourceH / 2);
        plist += "\t\t<key>" + xmlEscape(f->recipe->name) + "</key>\n\t\t<dict>\n";
        plist += "\t\t\t<key>frame</key>\n\t\t\t<string>{{" + number(f->atlasX) + "," + number(f->atlasY) +
                 "},{" + number(f->trimmed.w) + "," + number(f->trimmed.h) + "}}</string>\n";
        plist += "\t\t\t<key>offset</key>\n\t\t\t<string>{" + number(offsetX) + "," + number(offsetY) +
                 "}</string>\n";
        plist += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n";
        plist += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" + number(f->sourceW) + "," +
                 number(f->sourceH) + "}</string>\n\t\t</dict>\n";
    }
    plist += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n";
    plist += "\t\t<key>size</key>\n\t\t<string>{" + number(width) + "," + number(height) + "}</string>\n";
    plist +=
        "\t\t<key>textureFileName</key>\n\t\t<string>" + png + "</string>\n\t</dict>\n</dict>\n</plist>\n";

    // The image goes first; if the list then fails, the new PNG stays on disk and result is left
    // untouched.
    if (!writePng(atlas.get(), dir + "/" + png)) return false;
    if (!writeText(dir + "/" + scaledFileName(name + ".plist", scale), plist)) return false;
    if (result) *result = AtlasResult{width, height, int(frames.size())};
    return true;
}

bool writeTexture(const std::string& dir, const TextureRecipe& texture, double scale) {
    Surface s = render(texture.frame, scale);
    int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. The test is on the
    // scaled size, so a width of 64 at scale 1.5 is refused. Zero would pass, but pixels() gives
    // at least 1.
    auto powerOfTwo = [](int v) { return (v & (v - 1)) == 0; };
    if (texture.repeats && !(powerOfTwo(w) && powerOfTwo(h))) {
        std::fprintf(stderr, "%s: a repeating texture must be a power of two, is %dx%d\n",
                     texture.frame.name.c_str(), w, h);
        return false;
    }
    return writePng(s.get(), dir + "/" + scaledFileName(texture.frame.name, scale));
}

}  // namespace art
