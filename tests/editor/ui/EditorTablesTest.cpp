// The editor interface's tables and pure rules: palette tabs, placement
// offsets, special snapping, the grid, the key table, the paged bar's scale
// and the dialog choice.

#include <gtest/gtest.h>

#include <set>

#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "editor/ui/snapping/GridSnap.h"
#include "editor/ui/snapping/IdList.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "editor/ui/transform/ObjectTransformer.h"

namespace editor {
namespace {

TEST(PaletteTabs, EveryTabHasItsCountAndNoIdAppearsTwice) {
    const int counts[kFixedTabCount] = {305, 67, 43, 160, 39, 172, 44, 40, 124, 22, 58, 26};
    // Shared by all the tabs, so an id listed in two different tabs fails just as one repeated
    // within a tab does.
    std::set<int> seen;
    int total = 0;
    for (int tab = 0; tab < kFixedTabCount; ++tab) {
        std::vector<int> ids = paletteIds(tab);
        // A page break sits in the list as an entry of its own, so it is counted apart and taken
        // off the size; only tab 3 has one.
        int breaks = static_cast<int>(std::count(ids.begin(), ids.end(), kPageBreak));
        EXPECT_EQ(static_cast<int>(ids.size()) - breaks, counts[tab]) << "tab " << tab;
        EXPECT_EQ(breaks, tab == 3 ? 1 : 0) << "tab " << tab;
        for (int id : ids) {
            if (id != kPageBreak) {
                EXPECT_TRUE(seen.insert(id).second) << "id " << id << " twice";
            }
        }
        total += static_cast<int>(ids.size()) - breaks;
    }
    // The sum of the table above: a change to one tab's count has to be made here as well.
    EXPECT_EQ(total, 1100);
    // The background goes by the id as well as the tab: 146 and 40 are both asked for in tab 1 and
    // get different ones.
    EXPECT_EQ(paletteBackground(1, 146), 5);
    EXPECT_EQ(paletteBackground(1, 40), 4);
    EXPECT_EQ(paletteBackground(8, 1124), 5);
}

TEST(PlacementOffsets, TableLookupsAndSpecialSnapSet) {
    EXPECT_EQ(PlacementOffsets::listedCount(), 399);
    struct Case {
        int id;
        engine::Vec2 offset;
    } cases[] = {{1, {0, 0}},         {9, {0, -12.5f}}, {291, {15, 0}},          {506, {0, -10}},
                 {508, {-7.5f, -10}}, {513, {10, 5}},   {514, {-5, 5}},          {1071, {-5, 5}},
                 {902, {10, 5}},      {41, {0, 19.5f}}, {720, {-11.5f, -11.5f}}, {152, {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(PlacementOffsets::offsetForKey(c.id), c.offset) << c.id;
    int special = 0;
    // Each true answer adds 1, so this counts the special ids from 1 to 1400; one above that range
    // would go unnoticed.
    for (int id = 1; id <= 1400; ++id) special += PlacementOffsets::isSpecialSnapObject(id);
    EXPECT_EQ(special, 71);
    EXPECT_FALSE(PlacementOffsets::isSpecialSnapObject(723));
    EXPECT_TRUE(PlacementOffsets::isSpecialSnapObject(1199));
}

TEST(IdList, RangesAndPageBreaks) {
    // A range includes both its ends, and the bar becomes a kPageBreak entry at its own place in
    // the order.
    EXPECT_EQ(expandIdList("1 3-5 | 9"), (std::vector<int>{1, 3, 4, 5, kPageBreak, 9}));
}

TEST(GridSnap, CellCentresInsideTheLevelArea) {
    // 44 lies in the cell from 30 to 60 and 10 in the one from 0 to 30, hence the centres 45 and
    // 15.
    EXPECT_EQ(GridSnap::snappedPosition({44, 10}, 30), engine::Vec2(45, 15));
    // The limits win over the grid: 1 and -90 are not cell centres, so a position held at the edge
    // of the area may be off centre.
    EXPECT_EQ(GridSnap::snappedPosition({-500, -500}, 30), engine::Vec2(1, -90));
    EXPECT_EQ(GridSnap::snappedPosition({95000, 5000}, 30), engine::Vec2(90000, 1890));
    EXPECT_EQ(GridSnap::snappedPosition({8, 8}, 7.5f), engine::Vec2(11.25f, 11.25f));
}

TEST(EditCommands, MovesAndAngles) {
    // With a grid of 30 a small step is 2 units, a tiny one 0.5 and a big one five cells, 150; a
    // command that moves nothing gives a zero vector.
    EXPECT_EQ(ObjectTransformer::moveForCommand(EditCommand::SmallLeft, 30), engine::Vec2(-2, 0));
    EXPECT_EQ(ObjectTransformer::moveForCommand(EditCommand::Up, 15), engine::Vec2(0, 15));
    EXPECT_EQ(ObjectTransformer::moveForCommand(EditCommand::BigLeft, 30), engine::Vec2(-150, 0));
    EXPECT_EQ(ObjectTransformer::moveForCommand(EditCommand::TinyDown, 30), engine::Vec2(0, -0.5f));
    EXPECT_EQ(ObjectTransformer::moveForCommand(EditCommand::FlipX, 30), engine::Vec2(0, 0));
    EXPECT_EQ(ObjectTransformer::rotationForCommand(EditCommand::RotateCCW45), -45);
    // Whole turns are dropped and the sign is kept: 405 - 360 = 45, and -370 + 360 = -10, not 350.
    EXPECT_EQ(wrapRotation(405), 45);
    EXPECT_EQ(wrapRotation(-370), -10);
}

// A key with modifiers must find its own row before the plain one: D alone moves right, while with
// alt, the third flag, it deselects. Z, which has no plain action, must give None.
TEST(EditorShortcuts, ModifierRowsFirstThenPlainRows) {
    struct Case {
        int key;
        KeyModifiers mods;
        EditorAction action;
    } cases[] = {
        {'Z', {true, true, false}, EditorAction::Redo},
        {'Z', {false, true, false}, EditorAction::Undo},
        {'Z', {}, EditorAction::None},
        {'D', {false, false, true}, EditorAction::DeselectAll},
        {'D', {false, true, false}, EditorAction::Duplicate},
        {'D', {}, EditorAction::Right},
        {'D', {true, false, false}, EditorAction::SmallRight},
        {'C', {}, EditorAction::None},
        {'Q', {false, false, true}, EditorAction::FlipX},
        {'E', {}, EditorAction::RotateCW},
        {keys::kEscape, {}, EditorAction::Pause},
        {keys::kPlus, {true, false, false}, EditorAction::ZoomIn},
        {keys::kPlus, {}, EditorAction::ScrollDown},
        {keys::kEnter, {false, true, false}, EditorAction::Playback},
        {keys::kEnter, {}, EditorAction::PlaytestOrStop},
        {'X', {}, EditorAction::None},
    };
    for (const Case& c : cases) EXPECT_EQ(actionForKey(c.key, c.mods), c.action) << c.key;
}

TEST(EditButtonBar, ScaleFillsTheStrip) {
    // Both results fit a 240 unit strip with 4 units between buttons 40 wide: six leave 240 - 20 =
    // 220, and 220 / 6 / 40 = 0.9167. The looser tolerance covers that rounding.
    EXPECT_NEAR(EditButtonBar::scaleFor(480, 6, 2), 0.9167f, 1e-4);
    // Twelve buttons have eleven gaps, 44 units, which gives 196 / 12 / 40, about 0.408.
    EXPECT_NEAR(EditButtonBar::scaleFor(480, 12, 3), (240.0f - 44) / 12 / 40, 1e-5);
}

}  // namespace
}  // namespace editor
