/*
 * Parses a plist frame list into a FrameList and, for pictures, also opens the texture it names.
 * The parser walks key/value sibling pairs, turns brace strings into numbers and checks how many
 * it got, so a missing key shows up as a wrong count. The first bad entry ends the read with
 * nothing returned. readSheet builds on readFrameList, prints its error text and looks for the
 * texture beside the plist.
 */
#include "AtlasReader.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace art {

namespace {

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" string, in order.
std::vector<double> numbers(const char* text) {
    // Punctuation is skipped and strtod takes a whole number at a time, so "{{2,3},{10,20}}" gives
    // 2, 3, 10, 20. An empty string gives an empty vector, which callers catch by its size.
    std::vector<double> out;
    const char* p = text;
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtod(p, &end));
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// The value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == name) return k.next_sibling();
    // A null node reads as empty text, so callers can chain .text().get() without testing for the
    // key first.
    return {};
}

}  // namespace

// `error` must not be null; it is written only on failure.
std::optional<FrameList> readFrameList(const std::string& path, std::string* error) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        *error = path + ": cannot be read as XML";
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    pugi::xml_node meta = valueOf(root, "metadata");
    if (!frames || !meta) {
        *error = path + ": no frames or metadata";
        return std::nullopt;
    }
    FrameList list;
    list.textureFileName = valueOf(meta, "textureFileName").text().get();
    std::vector<double> size = numbers(valueOf(meta, "size").text().get());
    if (size.size() != 2) {
        *error = path + ": bad texture size";
        return std::nullopt;
    }
    list.width = int(size[0]);
    list.height = int(size[1]);
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling("dict");
        std::vector<double> rect = numbers(valueOf(d, "frame").text().get());
        std::vector<double> off = numbers(valueOf(d, "offset").text().get());
        std::vector<double> src = numbers(valueOf(d, "sourceSize").text().get());
        if (rect.size() != 4 || off.size() != 2 || src.size() != 2) {
            *error = path + ": frame " + k.text().get() + " is malformed";
            return std::nullopt;
        }
        // The order of values must match the fields of FrameEntry. Rectangle numbers lose their
        // fraction, while offsets and source sizes keep it. A plist boolean is an element named
        // true or false, so its name is read, not its text; a missing "rotated" key counts as
        // false.
        FrameEntry e{int(rect[0]), int(rect[1]), int(rect[2]),
                     int(rect[3]), off[0],       off[1],
                     src[0],       src[1],       std::string(valueOf(d, "rotated").name()) == "true"};
        // A repeated frame name overwrites the earlier entry.
        list.frames[k.text().get()] = e;
    }
    return list;
}

std::optional<FrameList> readSheet(const std::string& plistPath, cairo_surface_t** texture) {
    std::string error;
    std::optional<FrameList> list = readFrameList(plistPath, &error);
    // `*texture` is still untouched on this path; it is set only after the list has parsed.
    if (!list) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return std::nullopt;
    }
    std::string texPath = (std::filesystem::path(plistPath).parent_path() / list->textureFileName).string();
    *texture = cairo_image_surface_create_from_png(texPath.c_str());
    // Cairo reports a failed load through the surface status, not a null pointer, so the status is
    // what must be tested.
    if (cairo_surface_status(*texture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read %s\n", texPath.c_str());
        cairo_surface_destroy(*texture);
        *texture = nullptr;
        return std::nullopt;
    }
    return list;
}

}  // namespace art
