/*
 * Answers where an object sits relative to the centre of its grid cell. Text tables of ids are
 * expanded on first use into a map from id to offset and a set of ids that may change side. A
 * caller can take the plain offset, have it turned to match the object, or pass an offset through
 * applySpecialOffset, which picks the side from the object's current position.
 */
#include "editor/ui/snapping/PlacementOffsets.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editor/ui/snapping/GridSnap.h"
#include "editor/ui/snapping/IdList.h"
#include "objects/core/GameObject.h"
#include "platform/toolbox/GameToolbox.h"

namespace editor {
namespace {

// An id belongs in one row only, as a later row would overwrite the earlier one in the map.
struct OffsetRow {
    float x, y;
    std::string_view ids;
};

// Ids by offset. The lookup goes through a map, so the order here is free.
constexpr OffsetRow kOffsets[] = {
    {15, 0,
     "291 295 301 307 311 317 323 327 329 333 339 345 351 355 364 367 372 484 493 652 666 674 682 684 686 "
     "688 "
     "690 692 694 696 698 700 702 704 706 708 710 712 714 716 727 729 731 733 763 828 829 878 887 889 896 "
     "961 "
     "1015 1034 1038 1042 1044 1092 1108 1188 1199 1257 1259 1306 1317"},
    {7.5f, 0, "234 245 277 655 656 662 663 664 723 735 873 891 1054 1079 1080 1081 1096 1097 1098 1111"},
    {0, 4.5f, "170 171 172 174 176 192 194 197"},
    {0, -9, "39 198 205 217 414 421 422"},
    {0, -6, "103 145 153 179 199 218 939"},
    {0, 8, "40 128 147 215 369 370 466"},
    {0, -11, "61 135 243 244 368 407"},
    {0, -8, "17 21 178 406 446 447"},
    {0, -7.5f, "667 668 719 908 909 941"},
    {0, -2, "20 49 114 1050 1051 1052"},
    {0, -12.5f, "9 408 1046 1048"},
    {0, -4, "227 448 449 452"},
    {0, -2.5f, "419 420 1292 1327"},
    {0, -2.25f, "392 393 458 459"},
    {0, 4, "18 19 151 451"},
    {0, 7, "62 65 66 68"},
    {0, -5.5f, "126 464 906"},
    {0, -1.5f, "157 158 159"},
    {0, -1, "16 125 463"},
    {0, 1, "110 113 134"},
    {0, 16.5f, "920 921 1262"},
    {2.5f, -2.5f, "1009 1271 1272"},
    {5, -5, "504 1273 1274"},
    {-11.5f, -11.5f, "720 721"},
    {11.5f, -11.5f, "991 992"},
    {0, -13, "35 140"},
    {0, -10, "919 942"},
    {0, -7, "127 465"},
    {0, -5, "115 503"},
    {0, 0.5f, "124 462"},
    {0, 3, "107 1328"},
    {10, 5, "902"},
    {11.25f, -11.25f, "670"},
    {-8, 8, "64"},
    {-7.5f, -7.5f, "228"},
    {-7.5f, -5, "1291"},
    {-7.5f, -2.5f, "767"},
    {-7.5f, 0, "1293"},
    {-7.5f, 8.5f, "373"},
    {0.5f, 8.5f, "374"},
    {0, -14.25f, "475"},
    {0, -14, "365"},
    {0, -12, "67"},
    {0, -9.5f, "910"},
    {0, -4.5f, "907"},
    {0, 0, "152"},
    {0, 2, "48"},
    {0, 5.5f, "924"},
    {0, 6, "15"},
    {0, 6.75f, "1154"},
    {0, 9, "190"},
    {0, 11.5f, "923"},
    {0, 12, "1220"},
    {0, 13.5f, "1202"},
    {0, 14.25f, "468"},
    {0, 15, "450"},
    {0, 15.75f, "1260"},
    {0, 17.5f, "106"},
    {0, 18, "1264"},
    {0, 19.5f, "41"},
};

// Perspective pieces come in runs of nine; the offset follows the place in the run.
constexpr int kPerspectiveRun = 9;
// The first id of each run; it and the eight after it take kPerspectiveOffsets in order, so 508,
// two after 506, gets (-7.5, -10).
constexpr std::string_view kPerspectiveRunStarts =
    "506 515 524 533 542 551 560 569 578 587 596 605 614 623 632 943 980 1024 1063";
constexpr engine::Vec2 kPerspectiveOffsets[kPerspectiveRun] = {
    {0, -10}, {0, -10}, {-7.5f, -10}, {-10, -10}, {-10, -10}, {-10, -10}, {-7.5f, -10}, {10, 5}, {-5, 5}};

// Being listed here is separate from having an offset: 763 has an offset of 15 but is absent, so
// applySpecialOffset hands its offset back unchanged.
constexpr std::string_view kSpecialSnap =
    "234 245 277 291 295 301 307 311 317 323 327 329 333 339 345 351 355 364 367 372 484 493 652 655 656 662 "
    "663 "
    "664 666 674 682 684 686 688 690 692 694 696 698 700 702 704 706 708 710 712 714 716 727 729 731 733 828 "
    "829 "
    "873 878 889 891 1015 1054 1079 1080 1081 1092 1096 1097 1098 1108 1111 1188 1199";

const std::unordered_map<int, engine::Vec2>& offsetMap() {
    // A local static is built once, on the first call, so the id texts are parsed a single time
    // and later lookups only hash.
    static const std::unordered_map<int, engine::Vec2> map = [] {
        std::unordered_map<int, engine::Vec2> m;
        for (const OffsetRow& row : kOffsets)
            for (int id : expandIdList(row.ids)) m[id] = {row.x, row.y};
        for (int start : expandIdList(kPerspectiveRunStarts))
            for (int i = 0; i < kPerspectiveRun; ++i) m[start + i] = kPerspectiveOffsets[i];
        return m;
    }();
    return map;
}

const std::unordered_set<int>& specialSnapSet() {
    static const std::unordered_set<int> set = [] {
        std::unordered_set<int> s;
        for (int id : expandIdList(kSpecialSnap)) s.insert(id);
        return s;
    }();
    return set;
}

}  // namespace

engine::Vec2 PlacementOffsets::offsetForKey(int objectId) {
    auto it = offsetMap().find(objectId);
    // A zero result does not prove that the id is unlisted: 152 has a row of its own with (0, 0).
    return it == offsetMap().end() ? engine::Vec2{} : it->second;
}

bool PlacementOffsets::isSpecialSnapObject(int objectId) {
    return specialSnapSet().count(objectId) != 0;
}

int PlacementOffsets::listedCount() {
    // Counts distinct ids, including the 171 that come from the 19 perspective runs.
    return static_cast<int>(offsetMap().size());
}

engine::Vec2 PlacementOffsets::getRelativeOffset(const objects::GameObject* object) {
    return platform::GameToolbox::getRelativeOffset(object, offsetForKey(object->getObjectKey()));
}

engine::Vec2 PlacementOffsets::positionWithoutOffset(const objects::GameObject* object) {
    // Undoes the offset for the object's present rotation and flips, so call it before turning the
    // object, not after.
    return object->getPosition() - getRelativeOffset(object);
}

engine::Vec2 PlacementOffsets::applySpecialOffset(engine::Vec2 offset, const objects::GameObject* object,
                                                  engine::Vec2 snapPosition, float gridStep) {
    if (!isSpecialSnapObject(object->getObjectKey())) return offset;
    engine::Vec2 current = object->getPosition();
    engine::Vec2 target = snapPosition;
    // The pair (0, 0) stands for no snap position, so the cell is worked out from where the object
    // is now.
    if (target.x == 0 && target.y == 0) target = GridSnap::snappedPosition(current, gridStep);
    // Of the two places at distance a on either side of aim, returns the signed step to the one
    // closer to value; a tie goes to the positive side.
    auto nearer = [](float value, float aim, float a) {
        if (a == 0) return 0.0f;
        return std::fabs(value - (aim - a)) < std::fabs(value - (aim + a)) ? -a : a;
    };
    // Only the size of the incoming offset counts, its sign is dropped. With offset 15 and a cell
    // centre of 45, an object at x 41 is 11 from 30 and 19 from 60 and gets -15; at x 52 it gets
    // 15.
    return {nearer(current.x, target.x, std::fabs(offset.x)),
            nearer(current.y, target.y, std::fabs(offset.y))};
}

}  // namespace editor
