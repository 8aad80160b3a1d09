/*
 * Reads sheets and fonts back from disk and returns one message per problem found, so an empty
 * result means that the check found nothing. The three checks are independent; each goes through
 * both scales, with suffix() turning a scale into the ending of the file name. A file that fails
 * at one scale is noted and the other scale is still examined. Comparisons between the scales wait
 * until both have been read.
 */
#include "ResourceCheck.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "AtlasReader.h"
#include "objects/ObjectSizes.h"

namespace art {

namespace {

constexpr double kScales[] = {1, 2};
// Slack for sizes that went through text and floating point, in the units of the frame list.
constexpr double kTolerance = 1e-3;

const char* suffix(double scale) {
    return scale > 1.5 ? "-hd" : "";
}

// Leaves w and h untouched on failure. Cairo hands back a surface object even on an error, so it
// is destroyed in either case.
bool pngSize(const std::string& path, int* w, int* h) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) *w = cairo_image_surface_get_width(s), *h = cairo_image_surface_get_height(s);
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

std::vector<std::string> checkSheet(const std::string& dir, const std::string& sheet) {
    std::vector<std::string> problems;
    // Holds only the lists that could be read, so its size tells whether the scales can be
    // compared.
    std::map<double, FrameList> lists;
    for (double scale : kScales) {
        std::string name = sheet + suffix(scale);
        std::string error;
        std::optional<FrameList> list = readFrameList(dir + "/" + name + ".plist", &error);
        if (!list) {
            problems.push_back(error);
            continue;
        }
        if (list->textureFileName != name + ".png")
            problems.push_back(name + ": names texture " + list->textureFileName);
        int w = 0, h = 0;
        if (!pngSize(dir + "/" + list->textureFileName, &w, &h))
            problems.push_back(name + ": texture missing");
        else if (w != list->width || h != list->height)
            problems.push_back(name + ": texture size differs from its list");
        for (const auto& [frame, e] : list->frames) {
            if (e.x < 0 || e.y < 0 || e.x + e.w > list->width || e.y + e.h > list->height)
                problems.push_back(name + ": " + frame + " lies outside the texture");
            // A fractional untrimmed size may fill the next whole pixel: 20.5 allows a width of
            // 21. Subtracting the tolerance first keeps a noisy 20.0004 at 20 instead of 21.
            if (e.w > std::ceil(e.sourceW - kTolerance) || e.h > std::ceil(e.sourceH - kTolerance))
                problems.push_back(name + ": " + frame + " is larger than its untrimmed size");
        }
        // The list is moved from here, so this has to stay after the last use of it in the loop.
        lists[scale] = std::move(*list);
    }
    // Indexing the map below would create an empty list for a scale that failed, and every frame
    // would then be reported as missing.
    if (lists.size() != 2) return problems;
    const FrameList& sd = lists[1];
    const FrameList& hd = lists[2];
    for (const auto& [frame, e] : sd.frames) {
        auto it = hd.frames.find(frame);
        if (it == hd.frames.end()) {
            problems.push_back(sheet + ": " + frame + " is missing at scale 2");
            continue;
        }
        // Half of the scale 2 size must match, so 30.5 here goes with 61 there.
        if (std::fabs(e.sourceW - it->second.sourceW / 2) > kTolerance ||
            std::fabs(e.sourceH - it->second.sourceH / 2) > kTolerance)
            problems.push_back(sheet + ": " + frame + " differs in size between the scales");
    }
    // The loop above only sees frames present at scale 1; this one catches the extras at scale 2.
    for (const auto& entry : hd.frames)
        if (!sd.frames.count(entry.first))
            problems.push_back(sheet + ": " + entry.first + " is missing at scale 1");
    return problems;
}

std::vector<std::string> checkFont(const std::string& dir, const std::string& font) {
    std::vector<std::string> problems;
    std::map<double, int> lineHeights;
    for (double scale : kScales) {
        std::string name = font + suffix(scale);
        std::ifstream in(dir + "/" + name + ".fnt");
        if (!in) {
            problems.push_back(name + ".fnt is missing");
            continue;
        }
        std::set<int> ids;
        std::string line, page;
        while (std::getline(in, line)) {
            // The space after "char" keeps the "chars count=" line of the font file from being
            // taken for a glyph.
            if (line.rfind("char ", 0) == 0) ids.insert(std::atoi(line.c_str() + line.find("id=") + 3));
            if (line.rfind("common ", 0) == 0)
                lineHeights[scale] = std::atoi(line.c_str() + line.find("lineHeight=") + 11);
            if (line.rfind("page ", 0) == 0) {
                auto q = line.find("file=\"");
                page = line.substr(q + 6, line.find('"', q + 6) - q - 6);
            }
        }
        // The printable ASCII characters, from space to tilde.
        for (int c = 32; c <= 126; ++c)
            if (!ids.count(c)) problems.push_back(name + ": no glyph for character " + std::to_string(c));
        int w = 0, h = 0;
        // Without a page line the name is empty and fails the first test, so no image is opened.
        if (page != name + ".png" || !pngSize(dir + "/" + page, &w, &h))
            problems.push_back(name + ": page missing");
    }
    // One pixel of difference is allowed for rounding: a height of 33 at scale 1 accepts 65 to 67
    // at scale 2.
    if (lineHeights.size() == 2 && std::abs(lineHeights[2] - 2 * lineHeights[1]) > 1)
        problems.push_back(font + ": line height differs between the scales");
    return problems;
}

std::vector<std::string> checkRequiredFrames(const std::string& dir, const std::string& listPath) {
    std::vector<std::string> problems;
    std::ifstream in(listPath);
    if (!in) return {listPath + " cannot be read"};
    // Each list is read once. A failed read is kept as an empty optional, so the file isn't tried
    // again, yet each frame needing it is still reported.
    std::map<std::string, std::optional<FrameList>> sheets;
    std::string line;
    int listed = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string sheet, frame;
        // Lines with fewer than two words are skipped, and words after the second are ignored.
        if (!(words >> sheet >> frame)) continue;
        ++listed;
        for (double scale : kScales) {
            std::string name = sheet + suffix(scale);
            auto it = sheets.find(name);
            if (it == sheets.end()) {
                std::string error;
                it = sheets.emplace(name, readFrameList(dir + "/" + name + ".plist", &error)).first;
            }
            if (!it->second) {
                problems.push_back(name + ": frame list missing, needed for " + frame);
                continue;
            }
            auto f = it->second->frames.find(frame);
            if (f == it->second->frames.end()) {
                problems.push_back(name + ": " + frame + " is missing");
                continue;
            }
            // Hit boxes come from these sizes: the frame must have exactly the table's size.
            bool glow = sheet == "ZV_GameSheetGlow" || frame.rfind("edit_e", 0) == 0;
            // The table is in scale 1 units: a width of 30 must be 30 in the plain sheet and 60 in
            // the "-hd" one. Frames marked as glow only have to exist.
            objects::ObjectSize want = objects::objectSize(frame);
            if (!glow && (std::fabs(f->second.sourceW - want.width * scale) > kTolerance ||
                          std::fabs(f->second.sourceH - want.height * scale) > kTolerance))
                problems.push_back(name + ": " + frame + " differs from the object size table");
        }
    }
    // An empty list would otherwise pass without a single frame having been checked.
    if (listed == 0) problems.push_back(listPath + " lists no frames");
    return problems;
}

}  // namespace art
