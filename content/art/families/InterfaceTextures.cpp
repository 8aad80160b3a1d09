// Stand-alone textures. Pictures the game loads by file name (names without
// a frame number, and the bottom bar) are written as files as well as frames;
// the stretched backdrop and the gravity streak exist only as files.

#include <algorithm>
#include <iterator>
#include <regex>

#include "../Draw.h"
#include "Families.h"

namespace art::families {

namespace {

// "sliderBar.png" loads as a file; "ZV_closeBtn_001.png" is only a frame.
bool loadedByFileName(const std::string& name) {
    static const std::regex numbered(".*_[0-9]{3}\\.png");
    return !std::regex_match(name, numbered);
}

constexpr const char* kAlsoFiles[] = {"edit_barBG_001.png"};
constexpr const char* kRepeating[] = {"sliderBar.png", "sliderBar2.png"};

}  // namespace

void interfaceTextures(std::vector<TextureRecipe>& out) {
    std::vector<FrameRecipe> frames;
    interfacePanels(frames);
    interfaceMarks(frames);
    for (FrameRecipe& f : frames) {
        bool extra = std::find(std::begin(kAlsoFiles), std::end(kAlsoFiles), f.name) != std::end(kAlsoFiles);
        if (!extra && !loadedByFileName(f.name)) continue;
        TextureRecipe t;
        t.repeats = std::find(std::begin(kRepeating), std::end(kRepeating), f.name) != std::end(kRepeating);
        t.frame = std::move(f);
        out.push_back(std::move(t));
    }

    TextureRecipe backdrop;
    backdrop.frame.name = "ZV_gradientBG.png";
    backdrop.frame.width = backdrop.frame.height = 256;
    // Grey so that each screen tints it; lighter at the top, like the sky of a level.
    backdrop.frame.paint = [](cairo_t* cr, Rect r) {
        draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff), hex(0x5a5a5a));
        cairo_paint(cr);
        draw::setRadialGradient(cr, Point{r.cx(), r.y + r.h * 0.3}, r.w * 0.7, hex(0xffffff, 0.25),
                                hex(0xffffff, 0));
        cairo_paint(cr);
    };
    out.push_back(std::move(backdrop));

    TextureRecipe streak;
    streak.frame.name = "gravityLine_001.png";
    streak.frame.width = 16;
    streak.frame.height = 64;
    streak.repeats = true;
    streak.frame.paint = [](cairo_t* cr, Rect r) {
        draw::setHorizontalFade(cr, r, 0.9);
        cairo_paint(cr);
    };
    out.push_back(std::move(streak));
}

}  // namespace art::families
