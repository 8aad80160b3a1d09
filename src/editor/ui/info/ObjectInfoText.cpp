/*
 * Folds the properties of the selected objects into a few lines of text. One pass over the
 * selection feeds a Gathered per property and a map that counts group members; the text is then
 * put together from these without going back to the objects. Nothing is kept between calls.
 */
#include "editor/ui/info/ObjectInfoText.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "objects/colors/ZVSpriteColor.h"

namespace editor {

namespace {

constexpr int kFirstSpecialChannel = 1000;
constexpr std::size_t kMostGroupsShown = 5;

struct ZLayerName {
    int layer;
    const char* name;
};
constexpr ZLayerName kZLayerNames[] = {{1, "bot"}, {3, "mid"}, {5, "top"}, {7, "top+"}};

// One value gathered over the selection: unset, one value, or mixed.
class Gathered {
  public:
    // The first value stays and a later different one only sets the flag, which is never cleared:
    // 3, 3, 5 ends as mixed with value() still 3.
    void add(int v) {
        if (!value_)
            value_ = v;
        else if (*value_ != v)
            mixed_ = true;
    }
    bool missing() const { return !value_; }
    bool mixed() const { return mixed_; }
    int value() const { return value_.value_or(0); }

  private:
    std::optional<int> value_;
    bool mixed_ = false;
};

std::string channelText(const Gathered& g) {
    // Mixed has to be tested first, because value() would still give the first value gathered.
    if (g.mixed()) return "?";
    if (g.missing() || g.value() < 0) return "-";
    if (g.value() < kFirstSpecialChannel) return fmt::format("{}", g.value());
    return dialogs::ZVSpecialColorSelect::textForColorIdx(g.value());
}

// A layer outside the table reads "?" just as a mixed one does, so 4 gives "?" and 5 gives "top".
std::string zLayerText(const Gathered& g) {
    if (!g.mixed() && !g.missing())
        for (const ZLayerName& z : kZLayerNames)
            if (z.layer == g.value()) return z.name;
    return "?";
}

std::string numberText(const Gathered& g) {
    return g.mixed() ? "?" : fmt::format("{}", g.value());
}

}  // namespace

std::string objectInfoText(const std::vector<objects::GameObject*>& selection) {
    if (selection.empty()) return " ";
    Gathered main, detail, zLayer, zOrder, layer1, layer2;
    std::map<int, std::size_t> groups;  // id -> objects carrying it
    for (objects::GameObject* o : selection) {
        // An object without this sprite colour adds nothing, so it can't turn the others' common
        // channel into "?".
        if (objects::ZVSpriteColor* c = o->getRelativeSpriteColor(1)) main.add(c->getColorMode());
        if (objects::ZVSpriteColor* c = o->getRelativeSpriteColor(2)) detail.add(c->getColorMode());
        zLayer.add(o->getObjectZLayer());
        zOrder.add(o->getObjectZOrder());
        layer1.add(o->editor().editorLayerID);
        layer2.add(o->editor().editorLayerID2);
        for (int i = 0; i < o->getGroupCount(); ++i) ++groups[o->getGroupID(i)];
    }

    std::string out;
    // A negative channel counts as no detail colour, and the single "C:" line then shows the main
    // one.
    bool detailMissing = detail.missing() || (!detail.mixed() && detail.value() < 0);
    if (detailMissing || main.missing())
        out += fmt::format("C: {}\n", channelText(detailMissing ? main : detail));
    else
        out += fmt::format("C1: {}\nC2: {}\n", channelText(main), channelText(detail));

    if (!groups.empty()) {
        out += "G: ";
        std::size_t shown = 0;
        for (const auto& [id, count] : groups) {
            // The map runs in rising id order, so the lowest ids are shown: groups 1 to 6 give
            // "1,2,3,4,5...".
            if (shown == kMostGroupsShown) {
                out += "...";
                break;
            }
            if (shown > 0) out += ",";
            // Brackets mark a group that only part of the selection is in: 2 of 3 objects in group
            // 7 give "(7)".
            out += count == selection.size() ? fmt::format("{}", id) : fmt::format("({})", id);
            ++shown;
        }
        out += "\n";
    }

    out += fmt::format("Layer: {}\nZ: {}\n", zLayerText(zLayer), numberText(zOrder));

    std::string layers;
    // Layer 0 is left out unless the objects disagree, so 0 and 2 give "EL: 2" and two zeros give
    // no line.
    if (layer1.mixed() || layer1.value() != 0) layers = numberText(layer1);
    if (layer2.mixed() || layer2.value() != 0) layers += (layers.empty() ? "" : ", ") + numberText(layer2);
    if (!layers.empty()) out += fmt::format("EL: {}", layers);
    return out;
}

}  // namespace editor
