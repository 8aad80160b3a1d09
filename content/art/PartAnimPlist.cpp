/*
 * Builds both property lists as plain strings, top down, without an XML library. Small helpers
 * append one element each to the string passed in, and larger ones nest them for a placement, an
 * animation or a type. The two public writers add the shared header and footer. Depth arguments
 * only set the tabs; each function that opens a dict also has to close it.
 */
#include "PartAnimPlist.h"

#include <cmath>
#include <cstdio>

namespace art {

namespace {

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n";
constexpr const char* kFooter = "</dict>\n</plist>\n";

// Shortest form with three decimals at most, in the C locale's notation.
std::string number(double v) {
    char buf[32];
    // Values that would round to zero are set to 0.0 first, since -0.0002 would otherwise print as
    // "-0.000" and end up as "-0".
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v) < 5e-4 ? 0.0 : v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // Three decimals are printed each time, so the stripping of zeros ends at the point: 2.500
    // becomes 2.5, and 10.000 becomes 10 rather than 1.
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string indent(int depth) {
    return std::string(std::size_t(depth), '\t');
}

// Text is inserted as it stands, here and in element(), so a name holding & or < must arrive
// already escaped.
void key(std::string& s, int depth, const std::string& k) {
    s += indent(depth) + "<key>" + k + "</key>\n";
}

void element(std::string& s, int depth, const char* tag, const std::string& v) {
    s += indent(depth) + "<" + tag + ">" + v + "</" + tag + ">\n";
}

// A plist boolean is an empty tag rather than a value between tags, so this can't go through
// element().
void flag(std::string& s, int depth, const char* k, bool v) {
    key(s, depth, k);
    s += indent(depth) + (v ? "<true/>\n" : "<false/>\n");
}

void text(std::string& s, int depth, const char* k, const std::string& v) {
    key(s, depth, k);
    element(s, depth, "string", v);
}

void integer(std::string& s, int depth, const char* k, int v) {
    key(s, depth, k);
    element(s, depth, "integer", std::to_string(v));
}

void placement(std::string& s, const PartPlacement& r) {
    constexpr int d = 4;
    // The second number stays 0 because a placement has no vertical flip.
    text(s, d, "flipped", std::string("{") + (r.flipX ? "1" : "0") + ",0}");
    text(s, d, "position", "{" + number(r.x) + "," + number(r.y) + "}");
    text(s, d, "rotation", number(r.rotation));
    text(s, d, "scale", "{" + number(r.scaleX) + "," + number(r.scaleY) + "}");
    // The part index ties a placement to the texture entry that animDescPlist writes with the same
    // number as its tag.
    integer(s, d, "tag", r.part);
    integer(s, d, "usesCustomTag", 0);
    integer(s, d, "zValue", r.z);
}

void animation(std::string& s, const AnimEntry& a) {
    constexpr int d = 5;
    char buf[32];
    // Printed with %g instead of number(), which would cut a delay of 0.0125 down to three
    // decimals.
    std::snprintf(buf, sizeof buf, "%g", a.delay);
    if (!a.animFrameName.empty()) text(s, d, "animFrameName", a.animFrameName);
    key(s, d, "delay");
    element(s, d, "real", buf);
    integer(s, d, "frames", a.frames);
    flag(s, d, "looped", a.looped);
    integer(s, d, "prio", a.prio);
    flag(s, d, "usesParts", a.usesParts);
}

void type(std::string& s, const TypeDefinition& t) {
    constexpr int d = 3;
    key(s, 1, t.name);
    s += "\t\t<dict>\n";
    // Both fields must be set; with only one of them the type is written out in full. This branch
    // closes its own dict before returning.
    if (!t.copy.empty() && !t.replaceTag.empty()) {
        text(s, d, "copy", t.copy);
        text(s, d, "replaceTag", t.replaceTag);
        s += "\t\t</dict>\n";
        return;
    }
    if (!t.animDesc.empty()) text(s, d, "animDesc", t.animDesc);
    key(s, d, "animations");
    s += "\t\t\t<dict>\n";
    for (const AnimEntry& a : t.animations) {
        key(s, 4, a.name);
        s += "\t\t\t\t<dict>\n";
        animation(s, a);
        s += "\t\t\t\t</dict>\n";
    }
    s += "\t\t\t</dict>\n";
    text(s, d, "defaultAnimation", t.defaultAnimation);
    text(s, d, "spriteSheet", t.spriteSheet);
    // The two flags are opposites, both derived from whether a part description is named.
    flag(s, d, "useFBF", t.animDesc.empty());
    flag(s, d, "usePA", !t.animDesc.empty());
    s += "\t\t</dict>\n";
}

}  // namespace

std::string animDescPlist(const std::vector<AnimFrame>& frames, const std::vector<PartTexture>& parts) {
    std::string s = kHeader;
    s += "\t<key>animationContainer</key>\n\t<dict>\n";
    for (const AnimFrame& f : frames) {
        key(s, 2, f.name);
        s += "\t\t<dict>\n";
        // Sprite numbers restart at 0 in each frame and follow the order of its parts.
        for (std::size_t k = 0; k < f.parts.size(); ++k) {
            key(s, 3, "sprite_" + std::to_string(k));
            s += "\t\t\t<dict>\n";
            placement(s, f.parts[k]);
            s += "\t\t\t</dict>\n";
        }
        s += "\t\t</dict>\n";
    }
    s += "\t</dict>\n\t<key>usedTextures</key>\n\t<dict>\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        key(s, 2, "texture_" + std::to_string(i));
        s += "\t\t<dict>\n";
        if (!parts[i].customId.empty()) text(s, 3, "customID", parts[i].customId);
        // The tag is the position in the list, so reordering the parts means changing the part
        // index in the placements too.
        text(s, 3, "tag", std::to_string(i));
        text(s, 3, "texture", parts[i].frame);
        s += "\t\t</dict>\n";
    }
    s += "\t</dict>\n";
    return s + kFooter;
}

std::string animFrameName(const std::string& type, const AnimEntry& a, int number) {
    std::string base = a.animFrameName.empty() ? type + "_" + a.name : a.animFrameName;
    char buf[16];
    // Pads to three digits: type "Robot", animation "run" and number 7 give "Robot_run_007.png".
    std::snprintf(buf, sizeof buf, "_%03d.png", number);
    return base + buf;
}

std::string objectDefinitionsPlist(const std::vector<TypeDefinition>& types) {
    std::string s = kHeader;
    for (const TypeDefinition& t : types) type(s, t);
    return s + kFooter;
}

}  // namespace art
