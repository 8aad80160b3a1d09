/*
 * Checks the shapes objects collide with, in two parts. Objects loaded from save strings show how
 * the id, rotation, scale and start position make up the cached box, and how a slope's kind and
 * surface follow from its turn and flip. The oriented box and the angle blend are then tested on
 * their own with plain numbers, without a fixture.
 */
#include <cmath>

#include "ObjectFixture.h"
#include "objects/hitbox/OBB2D.h"

using engine::Rect;
using engine::Vec2;
using objects::OBB2D;
using objecttest::ObjectTest;

namespace {
constexpr float kPi = 3.14159265f;
}

TEST_F(ObjectTest, HitBoxesComeFromTheIdTables) {
    // A spike's box is shrunk to its deadly core.
    auto spike = load("1,8,2,15,3,15");
    // The centre is at 15,105, so a box of 6 by 12 starts at 12,99.
    EXPECT_EQ(spike->getObjectRect(), Rect(12, 99, 6, 12));
    // Triggers, rings and the sized pieces are fixed whatever their frame.
    struct Case {
        int id;
        float w, h;
    } cases[] = {{901, 30, 30}, {36, 36, 36}, {364, 60, 30}, {1157, 15, 15}, {1275, 25, 20}, {918, 48, 48}};
    for (const Case& c : cases) {
        Rect r = load(fmt::format("1,{},2,100,3,100", c.id))->getObjectRect();
        EXPECT_EQ(r.size, engine::Size(c.w, c.h)) << c.id;
        // Saved at 100,100 and placed 90 higher, so the box must be centred on 100,190.
        EXPECT_EQ(Vec2(r.getMidX(), r.getMidY()), Vec2(100, 190)) << c.id;
    }
    EXPECT_FLOAT_EQ(load("1,88,2,0,3,0")->getObjectRadius(), 32.3f);
}

TEST_F(ObjectTest, RotationSwapsTheBoxAndScaleGrowsIt) {
    auto block = load("1,364,2,0,3,0,6,90");
    // Key 6 is the rotation: a quarter turn makes the 60 x 30 box 30 x 60.
    EXPECT_EQ(block->getObjectRect().size, engine::Size(30, 60));
    auto big = load("1,901,2,0,3,0,32,2");
    EXPECT_EQ(big->getObjectRect().size, engine::Size(60, 60));
    // Moving the sprite does not move its cached box; moving its start does.
    big->setPosition({500, 500});
    EXPECT_EQ(big->getObjectRect().getMidX(), 0);
    big->setStartPos({300, 90});
    EXPECT_EQ(big->getObjectRect().getMidX(), 300);
}

TEST_F(ObjectTest, SlopeKindsAndSurfaces) {
    auto slope = load("1,289,2,15,3,15");
    slope->determineSlopeDirection();
    EXPECT_EQ(slope->box().slope.slopeType, 0);
    EXPECT_TRUE(slope->box().slope.upSlope);
    EXPECT_NEAR(slope->box().slope.slopeAngle, kPi / 4, 1e-6);
    auto turned = load("1,289,2,15,3,15,4,1,6,90");
    turned->determineSlopeDirection();
    EXPECT_EQ(turned->box().slope.slopeType, 6);
    EXPECT_TRUE(turned->box().slope.upSlope);
    EXPECT_TRUE(turned->slopeWallLeft());
    EXPECT_TRUE(turned->slopeFloorTop());
    // A 30 x 30 up slope from (0, 90): left of it the surface runs on down.
    EXPECT_FLOAT_EQ(slope->slopeYPos(-30.f), 60);
}

TEST(OrientedBox, TouchingEdgesOverlapAndSeparatedBoxesDoNot) {
    // Half widths are 5, so the first pair meets at x = 5 and the second leaves a gap of 0.5.
    OBB2D a({0, 0}, 10, 10, 0), touching({10, 0}, 10, 10, 0), apart({10.5f, 0}, 10, 10, 0);
    EXPECT_TRUE(a.overlaps(touching));
    EXPECT_FALSE(a.overlaps(apart));
    // The upright bounds of these two do overlap: the diamond reaches about 7.07 and the corner
    // box starts at 6. Only a test along the diamond's own tilted sides finds the gap.
    OBB2D diamond({0, 0}, 10, 10, kPi / 4), corner({11, 11}, 10, 10, 0);
    EXPECT_FALSE(diamond.overlaps(corner));
    Rect r = diamond.getBoundingRect();
    EXPECT_NEAR(r.size.width, 10 * std::sqrt(2.f), 1e-4);
    OBB2D moved({37, -12}, 10, 10, kPi / 4);
    Rect m = moved.getBoundingRect();
    EXPECT_NEAR(m.origin.x - r.origin.x, 37, 1e-4);
    EXPECT_NEAR(m.origin.y - r.origin.y, -12, 1e-4);
}

TEST(OrientedBox, SlerpTakesTheShorterArc) {
    float deg = kPi / 180;
    float mid = objects::Slerp2D(350 * deg, 10 * deg, 0.5f);
    // The middle may come out as 0 or as a full turn; the cosine is 1 for both, and -1 for the
    // longer way round.
    EXPECT_NEAR(std::cos(mid), 1, 1e-5);
    EXPECT_NEAR(objects::Slerp2D(0, 90 * deg, 0.5f), 45 * deg, 1e-5);
}
