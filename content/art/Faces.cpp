/*
 * Finds font files by name, opens them through FreeType as cairo faces and draws outlined text
 * with them. A role goes through path to a file or its fallback, then through openFile, and
 * cairoFace keeps the result for later calls. File lookups are remembered too, hits and misses
 * alike, so the search path has to be set before the first lookup. The caches are plain statics
 * without locking.
 */
#include "Faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "Draw.h"

namespace art {

namespace {

// Rows are indexed by the enum value, so they must stay in the order of Face. The assertion below
// checks the number of rows, not their order.
constexpr FaceFile kFaceFiles[] = {
    {Face::Display, "LeagueSpartan-Bold.otf", "DejaVuSans-Bold.ttf"},
    {Face::DisplayBlack, "LeagueSpartan-Black.otf", "DejaVuSans-Bold.ttf"},
    {Face::Rounded, "Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf"},
    {Face::Body, "Lato-Bold.ttf", "LiberationSans-Bold.ttf"},
    {Face::BodyBlack, "Lato-Black.ttf", "LiberationSans-Bold.ttf"},
    {Face::Humanist, "Cantarell-ExtraBold.otf", "DejaVuSans-Bold.ttf"},
};
static_assert(std::size(kFaceFiles) == static_cast<std::size_t>(Face::Count));

std::vector<std::string>& searchPath() {
    static std::vector<std::string> dirs{"/usr/share/fonts"};
    return dirs;
}

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

}  // namespace

void Faces::setSearchPath(std::vector<std::string> dirs) {
    searchPath() = std::move(dirs);
}

std::string Faces::find(const std::string& fileName) {
    static std::map<std::string, std::string> found;
    if (auto it = found.find(fileName); it != found.end()) return it->second;
    std::string result;
    // Folders are tried in order and the first exact file name wins. The error_code overloads make
    // a missing or unreadable folder end its own search instead of throwing.
    for (const std::string& dir : searchPath()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName) {
                result = it->path().string();
                break;
            }
        }
        if (!result.empty()) break;
    }
    found[fileName] = result;
    return result;
}

std::string Faces::path(Face face) {
    const FaceFile& f = kFaceFiles[static_cast<int>(face)];
    std::string p = find(f.file);
    // Empty when neither file is found; openFile turns that into null.
    return p.empty() ? find(f.fallback) : p;
}

// The caller owns the returned reference and must release it with cairo_font_face_destroy.
cairo_font_face_t* Faces::openFile(const std::string& file, std::string* family) {
    FT_Face ft = nullptr;
    if (file.empty() || FT_New_Face(library(), file.c_str(), 0, &ft) != 0) return nullptr;
    if (family) *family = ft->family_name ? ft->family_name : "";
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // The FreeType face lives as long as the cairo face that reads it.
    static const cairo_user_data_key_t kOwner{};
    // Cairo identifies user data by the address of the key, so kOwner needs no value but must be
    // static.
    cairo_font_face_set_user_data(face, &kOwner, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return face;
}

cairo_font_face_t* Faces::cairoFace(Face face) {
    static std::array<cairo_font_face_t*, static_cast<int>(Face::Count)> cache{};
    cairo_font_face_t*& slot = cache[static_cast<int>(face)];
    // The cache keeps the reference, so callers of cairoFace must not destroy the face.
    if (!slot) slot = openFile(path(face), nullptr);
    return slot;
}

void drawLettering(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
                   const LetteringStyle& style) {
    cairo_font_face_t* face = Faces::cairoFace(style.face);
    if (!face) return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double room = maxWidth - 2 * style.outlineWidth;
    // Text is only ever shrunk. With maxWidth 104.8 and outline 2.4 the room is 100, so text 125
    // wide gets fit 0.8. Blank text has no width and keeps 1.
    double fit = ext.width > room && ext.width > 0 ? room / ext.width : 1;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, fit, fit);
    // Centres the ink box rather than the advance width or the baseline.
    double x = -(ext.x_bearing + ext.width / 2), y = -(ext.y_bearing + ext.height / 2);
    // Dividing by fit cancels the scale set above: 4.8 / 0.8 = 6, drawn at 0.8, is 4.8 again. The
    // stroke is centred on the letter edge and the later fill covers its inner half, so
    // outlineWidth remains visible.
    double lineWidth = 2 * style.outlineWidth / fit;

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The dropped copy goes first so that the lettering covers it.
    if (style.shadow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + style.shadow / fit);
        cairo_text_path(cr, text.c_str());
        draw::setColour(cr, style.outline);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    draw::setColour(cr, style.outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke_preserve(cr);
    // The gradient spans the ink of this text, from its top to its bottom edge.
    draw::setVerticalGradient(cr, y + ext.y_bearing, y + ext.y_bearing + ext.height, style.top, style.bottom);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art
