// Every level-object frame, sorted into the sheet its batch draws from: the
// second batch (portals, speed portals, coins) on ZV_GameSheet02, the fires on
// FireSheet_01, the glows on ZV_GameSheetGlow and the rest on ZV_GameSheet.
// Names and sizes come from the one size table; the painters from the families.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../objects/GlowFrames.h"
#include "../objects/ObjectSizes.h"
#include "Families.h"
#include "ObjectArt.h"

namespace art::families {

namespace {

using objects::ObjectFrame;

enum class ObjectSheet { Main, Second, Fire, Other };

// Trigger tiles are drawn by their own family.
constexpr std::string_view kSecondBatch[] = {"portal_", "boost_", "secretCoin"};
constexpr double kGlowMargin = 8;  // room around an object for its halo, in points

bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

ObjectSheet sheetOf(std::string_view name) {
    if (startsWith(name, "edit_e")) return ObjectSheet::Other;
    if (startsWith(name, "Fire_")) return ObjectSheet::Fire;
    for (std::string_view p : kSecondBatch)
        if (startsWith(name, p)) return ObjectSheet::Second;
    return ObjectSheet::Main;
}

FrameRecipe objectRecipe(std::string_view name, double w, double h) {
    const objects::PainterEntry* entry = objects::findPainter(name);
    if (!entry) std::fprintf(stderr, "no painter for object frame %.*s\n", int(name.size()), name.data());
    ObjectFrame frame = objects::parseFrame(std::string(name));
    objects::Painter paint = entry ? entry->paint : nullptr;
    FrameRecipe r = makeFrame(std::string(name), w, h, [frame, paint](cairo_t* cr, Rect rect) {
        if (paint) paint(cr, rect, frame);
    });
    r.tile = entry && entry->tile;
    return r;
}

void collect(std::vector<FrameRecipe>& out, ObjectSheet sheet) {
    for (const ::art::objects::ObjectSize& s : ::art::objects::kObjectSizes)
        if (sheetOf(s.frame) == sheet) out.push_back(objectRecipe(s.frame, s.width, s.height));
}

}  // namespace

namespace objects {

namespace {

// Blurs an alpha plane in place with three box passes (close to a Gaussian).
void blurAlpha(std::vector<float>& a, int w, int h, int radius) {
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += a[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = sum / float(2 * radius + 1);
                sum += a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += tmp[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = sum / float(2 * radius + 1);
                sum += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
            }
        }
    }
}

}  // namespace

// A white halo of the object's silhouette, centred on the object: the game
// tints it and draws it additively behind the object.
void paintHalo(cairo_t* cr, Rect r, std::string_view base) {
    const PainterEntry* entry = findPainter(base);
    ::art::objects::ObjectSize size = ::art::objects::objectSize(base);
    if (!entry) return;
    double scale = 1, dummy = 0;
    cairo_user_to_device_distance(cr, &scale, &dummy);
    int w = int(std::ceil(r.w * scale)), h = int(std::ceil(r.h * scale));
    cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(shape);
    cairo_scale(sc, scale, scale);
    double ox = (r.w - size.width) / 2, oy = (r.h - size.height) / 2;
    cairo_translate(sc, ox, oy);
    entry->paint(sc, Rect{0, 0, size.width, size.height}, parseFrame(std::string(base)));
    cairo_destroy(sc);
    cairo_surface_flush(shape);

    std::vector<float> alpha(std::size_t(w) * h);
    const std::uint8_t* data = cairo_image_surface_get_data(shape);
    int stride = cairo_image_surface_get_stride(shape);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] =
                float(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) / 255.f;
    blurAlpha(alpha, w, h, std::max(1, int(std::lround(2.5 * scale))));

    cairo_surface_t* halo = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    std::uint8_t* out = cairo_image_surface_get_data(halo);
    int outStride = cairo_image_surface_get_stride(halo);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A brighter rim close to the shape, fading outwards.
            float v = std::min(1.f, alpha[y * w + x] * 1.6f);
            auto a = std::uint32_t(std::lround(v * 230));
            reinterpret_cast<std::uint32_t*>(out + y * outStride)[x] = (a << 24) | (a << 16) | (a << 8) | a;
        }
    cairo_surface_mark_dirty(halo);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double dx = 0, dy = 0;
    cairo_user_to_device(cr, &dx, &dy);
    cairo_set_source_surface(cr, halo, dx, dy);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(halo);
    cairo_surface_destroy(shape);
}

}  // namespace objects

void objectFrames(std::vector<FrameRecipe>& out) {
    collect(out, ObjectSheet::Main);
}

void secondBatchObjects(std::vector<FrameRecipe>& out) {
    collect(out, ObjectSheet::Second);
}

void fireFrames(std::vector<FrameRecipe>& out) {
    collect(out, ObjectSheet::Fire);
}

void objectGlows(std::vector<FrameRecipe>& out) {
    for (std::string_view base : ::art::objects::kGlowFrames) {
        ::art::objects::ObjectSize size = ::art::objects::objectSize(base);
        std::string name(base.substr(0, base.rfind("_001.png")));
        name += "_glow_001.png";
        double w = size.width + 2 * kGlowMargin, h = size.height + 2 * kGlowMargin;
        out.push_back(
            makeFrame(name, w, h, [base](cairo_t* cr, Rect r) { objects::paintHalo(cr, r, base); }));
    }
}

}  // namespace art::families
