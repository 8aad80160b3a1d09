/*
 * Checks the shared object catalogue, which maps ids to frame names and back and gives grid steps
 * and perspective bases by id. The lookups answer for unknown input too, and the tests pin down
 * those answers.
 */
#include <gtest/gtest.h>

#include "objects/catalogue/ObjectToolbox.h"

using objects::ObjectToolbox;

TEST(Catalogue, HoldsEveryIdOnceWithItsFrame) {
    ObjectToolbox* t = ObjectToolbox::sharedState();
    // With 1329 as the last id, 1129 entries mean that the numbering has gaps.
    EXPECT_EQ(t->allKeys().size(), 1129u);
    EXPECT_EQ(t->allKeys().back(), 1329);
    EXPECT_EQ(t->intKeyToFrame(1), "square_01_001.png");
    EXPECT_EQ(t->keyToFrame("8"), "spike_01_001.png");
    EXPECT_EQ(t->intKeyToFrame(190), "d_art_02_001.png");
    EXPECT_EQ(t->intKeyToFrame(921), "Fire_04_looped_004.png");
    // Gaps and ids outside the range give an empty name, not an error.
    for (int gap : {0, 14, 37, 38, 42, 43, 44, 104, 221, 717, 718, 743, 1008, 1330, -1})
        EXPECT_EQ(t->intKeyToFrame(gap), "") << gap;
}

TEST(Catalogue, SharedFramesNameTheirLargestIdButOne) {
    ObjectToolbox* t = ObjectToolbox::sharedState();
    EXPECT_EQ(t->frameToKey("spike_01_001.png"), "8");
    EXPECT_EQ(t->frameToKey("edit_eStartPosBtn_001.png"), "914");
    EXPECT_EQ(t->frameToKey("blockOutline_01_001.png"), "467");
    EXPECT_EQ(t->frameToKey("persp_outline_08_001.png"), "902");
    // An unknown frame comes back unchanged instead of as an empty key.
    EXPECT_EQ(t->frameToKey("no_such_frame.png"), "no_such_frame.png");
}

TEST(Catalogue, GridStepsAndPerspectiveBases) {
    EXPECT_EQ(ObjectToolbox::gridNodeSizeForKey(917), 7.5f);
    EXPECT_EQ(ObjectToolbox::gridNodeSizeForKey(1292), 15.f);
    EXPECT_EQ(ObjectToolbox::gridNodeSizeForKey(1293), 30.f);
    // Id 14 is a gap in the catalogue and still gets a step of 30.
    EXPECT_EQ(ObjectToolbox::gridNodeSizeForKey(14), 30.f);
    EXPECT_EQ(ObjectToolbox::perspectiveBlockFrame(902), "persp_lblock01");
    EXPECT_EQ(ObjectToolbox::perspectiveBlockFrame(1071), "persp_block009");
    EXPECT_EQ(ObjectToolbox::perspectiveBlockFrame(514), "");
    EXPECT_EQ(ObjectToolbox::perspectiveBlockFrame(641), "");
}
