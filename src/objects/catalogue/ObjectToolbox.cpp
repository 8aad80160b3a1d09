/*
 * Builds two lookups from kCatalogue in one pass, an array indexed by id and a hash map keyed by
 * frame, and answers the instance queries from them. Both hold views of the table's text, not
 * copies. Grid steps and perspective bases need no instance: they are static searches through the
 * small constant tables below.
 */
#include "objects/catalogue/ObjectToolbox.h"

#include <algorithm>
#include <array>

#include "objects/setup/IdSet.h"
#include "platform/text/NumberText.h"

namespace objects {

namespace {

constexpr float kCellStep = 30;
constexpr float kHalfStep = 15;
constexpr float kQuarterStep = 7.5f;
constexpr int kQuarterStepId = 917;

constexpr IdRange kHalfStepIds[] = {
    {195, 196},   204,          206,          220,          {234, 235},   {245, 246},   {277, 278},
    {392, 393},   {458, 459},   {653, 657},   {661, 664},   {723, 724},   {735, 736},   850,
    {853, 857},   859,          {861, 863},   {873, 874},   891,          {893, 894},   916,
    {1009, 1010}, {1053, 1054}, {1078, 1081}, {1095, 1098}, {1110, 1111}, {1138, 1139}, {1154, 1158},
    1208,         {1241, 1246}, {1271, 1272}, 1292,
};

struct PerspectiveFamily {
    IdRange ids;
    std::string_view base;
};

constexpr PerspectiveFamily kPerspectiveFamilies[] = {
    {{515, 523}, "persp_blockb"},     {{524, 532}, "persp_blockc"},   {{533, 541}, "persp_blockd"},
    {{542, 550}, "persp_blocke"},     {{551, 559}, "persp_blockf"},   {{560, 568}, "persp_blockg"},
    {{569, 577}, "persp_blockh"},     {{578, 586}, "persp_lblock01"}, {902, "persp_lblock01"},
    {{587, 595}, "persp_lblock02"},   {{596, 604}, "persp_lblock03"}, {{605, 613}, "persp_lblock04"},
    {{614, 622}, "persp_lblock05"},   {{623, 631}, "persp_block001"}, {{632, 640}, "persp_block002"},
    {{943, 951}, "persp_block005"},   {{980, 988}, "persp_block007"}, {{1024, 1032}, "persp_block005b"},
    {{1063, 1071}, "persp_block009"},
};

// A shared frame names the largest of its ids, but for this one outline the
// editor's palette has always picked the l-block's piece.
constexpr std::string_view kSharedOutlineFrame = "persp_outline_08_001.png";
constexpr int kSharedOutlineId = 902;

}  // namespace

ObjectToolbox* ObjectToolbox::sharedState() {
    // Allocated once and not deleted here, so the pointer and the views handed out stay usable
    // until the process ends.
    static ObjectToolbox* instance = new ObjectToolbox();
    return instance;
}

ObjectToolbox::ObjectToolbox() {
    keys_.reserve(kCatalogue.size());
    frameToKeyMap_.reserve(kCatalogue.size());
    for (const CatalogueEntry& e : kCatalogue) {
        keyToFrameMap_[e.id] = e.frame;
        keys_.push_back(e.id);
        // A frame met for the first time is inserted with id 0, so the max below leaves the
        // largest id whatever the table's order.
        int& id = frameToKeyMap_[e.frame];
        id = std::max(id, e.id);
    }
    // Must follow the loop: set earlier, the entry would be replaced by any larger id sharing this
    // frame.
    frameToKeyMap_[kSharedOutlineFrame] = kSharedOutlineId;
}

std::string_view ObjectToolbox::intKeyToFrame(int id) const {
    // Ids inside the range but without an entry hold an empty view, so gaps and out-of-range ids
    // give the same answer.
    if (id < 0 || id > kMaxObjectId) return {};
    return keyToFrameMap_[id];
}

std::string_view ObjectToolbox::keyToFrame(std::string_view idText) const {
    return intKeyToFrame(static_cast<int>(platform::parseLong(idText)));
}

int ObjectToolbox::frameToId(std::string_view frame) const {
    auto it = frameToKeyMap_.find(frame);
    return it == frameToKeyMap_.end() ? 0 : it->second;
}

std::string ObjectToolbox::frameToKey(std::string_view frame) const {
    int id = frameToId(frame);
    return id ? std::to_string(id) : std::string(frame);
}

float ObjectToolbox::gridNodeSizeForKey(int id) {
    // For example, 916 gives 15, 917 gives 7.5 and 918, which is in no list, gives 30.
    if (id == kQuarterStepId) return kQuarterStep;
    return inSet(kHalfStepIds, id) ? kHalfStep : kCellStep;
}

std::string_view ObjectToolbox::perspectiveBlockFrame(int id) {
    // The first family holding the id wins: 525 gives persp_blockc, and both 586 and 902 give
    // persp_lblock01.
    for (const PerspectiveFamily& f : kPerspectiveFamilies)
        if (inSet(std::span(&f.ids, 1), id)) return f.base;
    return {};
}

}  // namespace objects
