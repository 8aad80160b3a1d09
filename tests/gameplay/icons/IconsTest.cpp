// The stand-alone icon and the robot figure: frames of each kind and id,
// the glow rules of the two colours, and the robot's parts and glow.

#include "gameplay/icons/SimplePlayer.h"
#include "gameplay/icons/ZVRobotSprite.h"
#include "gameplay/support/PlayFixture.h"
#include "ui/sprites/PartAnimSprite.h"
#include "ui/sprites/SpritePart.h"

namespace playtest {
namespace {

using gameplay::IconKind;
using gameplay::SimplePlayer;
using gameplay::ZVRobotSprite;

// Works the icon and the robot through their own setters, with no level running, and reads back
// frames, colours and visibility. The first test keeps one icon through all its kinds, so anything
// left over from an earlier kind would show. The second makes a new icon for each colour case. The
// third takes one robot through frames, then part colours, then glow, and its later steps use the
// parts found in the first.
class IconsTest : public PlayFixture {};

TEST_F(IconsTest, EachKindShowsItsFramesClampedToItsRange) {
    struct Case {
        IconKind kind;
        int id;
        const char* main;
        const char* second;
        float scale;
        float y;
        bool dome;
    };
    // Ids outside a kind's range take the nearest end: ship 30 shows ship_25 and ball 0 shows
    // player_ball_01, while 7, 3 and 13 are in range and show as given.
    const Case cases[] = {
        {IconKind::Cube, 7, "player_07_001.png", "player_07_2_001.png", 1, 0, false},
        {IconKind::Ship, 30, "ship_25_001.png", "ship_25_2_001.png", 1, 0, false},
        {IconKind::Ball, 0, "player_ball_01_001.png", "player_ball_01_2_001.png", 0.88f, 0, false},
        {IconKind::Ufo, 3, "bird_03_001.png", "bird_03_2_001.png", 1, -7, true},
        {IconKind::Wave, 13, "dart_13_001.png", "dart_13_2_001.png", 1, 0, false},
    };
    // The order of the rows matters with a shared icon: the wave comes right after the UFO, so it
    // passes only if the -7 offset and the dome are undone.
    SimplePlayer* icon = SimplePlayer::create(1);
    scene()->addChild(icon);
    for (const Case& c : cases) {
        icon->updatePlayerFrame(c.id, c.kind);
        EXPECT_TRUE(shows(icon->getMainSprite(), c.main)) << c.main;
        EXPECT_TRUE(shows(icon->getSecondSprite(), c.second)) << c.second;
        EXPECT_FLOAT_EQ(icon->getMainSprite()->getScale(), c.scale) << c.main;
        EXPECT_FLOAT_EQ(icon->getMainSprite()->getPositionY(), c.y) << c.main;
        EXPECT_EQ(icon->getThirdSprite()->isVisible(), c.dome) << c.main;
        EXPECT_TRUE(icon->getMainSprite()->isVisible());
        EXPECT_FALSE(icon->getRobotSprite()->isVisible());
    }
    EXPECT_TRUE(shows(icon->getThirdSprite(), "dart_13_2_001.png") || !icon->getThirdSprite()->isVisible());

    // The robot is drawn by a sprite of its own, so the main sprite must hide. Id 9 is clamped to
    // 6, and going back to a cube must swap the two again.
    icon->updatePlayerFrame(9, IconKind::Robot);
    EXPECT_FALSE(icon->getMainSprite()->isVisible());
    EXPECT_TRUE(icon->getRobotSprite()->isVisible());
    EXPECT_EQ(icon->getRobotSprite()->getRobotId(), 6);
    icon->updatePlayerFrame(2, IconKind::Cube);
    EXPECT_TRUE(icon->getMainSprite()->isVisible());
    EXPECT_FALSE(icon->getRobotSprite()->isVisible());
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

TEST_F(IconsTest, GlowTakesTheSecondColourAndShowsForBlackOrWhenChosen) {
    struct Case {
        engine::Color3B main, second;
        bool useGlow;
        engine::Color3B glow;
        bool shown;
    };
    const engine::Color3B black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};
    // The glow takes the second colour; if that is black it takes the main one, and if both are
    // black, white. So red with black glows red, and black with black glows white. It shows when
    // the main colour is black or the glow is asked for.
    const Case cases[] = {
        {black, black, false, white, true}, {black, blue, false, blue, true}, {red, black, false, red, false},
        {red, blue, false, blue, false},    {red, blue, true, blue, true},
    };
    for (const Case& c : cases) {
        SimplePlayer* icon = SimplePlayer::create(1);
        icon->setUseGlow(c.useGlow);
        icon->setColor(c.main);
        icon->setSecondColor(c.second);
        EXPECT_EQ(icon->getGlowColor(), c.glow);
        EXPECT_EQ(icon->getGlowSprite()->isVisible(), c.shown);
        EXPECT_EQ(icon->getGlowSprite()->getColor(), c.glow);
        // The robot follows the same rule with the colour unchanged.
        EXPECT_EQ(icon->getRobotSprite()->getGlowColor(), c.glow);
        EXPECT_EQ(icon->getRobotSprite()->isGlowShown(), c.shown);
    }
}

TEST_F(IconsTest, RobotPartsTakeTheirFramesColoursAndAGlowThatIsLightenedUnlessWhite) {
    ZVRobotSprite* robot = ZVRobotSprite::create();
    ASSERT_NE(robot, nullptr);
    scene()->addChild(robot);
    // The part number is the field after the robot's id, here 05; a name without that field gives
    // -1.
    EXPECT_EQ(ZVRobotSprite::partIdForFrame("robot_01_05_001.png"), 5);
    EXPECT_EQ(ZVRobotSprite::partIdForFrame("robot_01"), -1);

    // Id 0 is raised to 1, the low end of the range.
    robot->updateFrame(0);
    EXPECT_EQ(robot->getRobotId(), 1);
    robot->updateFrame(3);
    // Overlays and glows are matched to these parts by index, so entry i of each list belongs to
    // the same limb.
    const auto& parts = robot->getAnimatedSprite()->getSpriteContainer();
    ASSERT_EQ(parts.size(), 8u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        char base[32];
        // The tag is the part number, padded to two digits: tag 5 gives robot_03_05.
        std::snprintf(base, sizeof base, "robot_03_%02d", parts[i]->getTag());
        EXPECT_TRUE(shows(parts[i].get(), std::string(base) + "_001.png")) << base;
        EXPECT_TRUE(shows(robot->getOverlays()[i], std::string(base) + "_2_001.png")) << base;
        EXPECT_TRUE(shows(robot->getGlows()[i], std::string(base) + "_glow_001.png")) << base;
    }
    ASSERT_NE(robot->getHeadSprite(), nullptr);
    EXPECT_EQ(robot->getHeadSprite()->getTag(), ZVRobotSprite::kHeadPart);
    ASSERT_NE(robot->getFireBoostSprite(), nullptr);
    EXPECT_FALSE(robot->getFireBoostSprite()->isVisible());

    robot->updateColor01({200, 100, 50});
    robot->updateColor02({10, 20, 30});
    // The far limbs are shaded to 0.7 of both colours.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Far limbs are recognised by comparing sprites under their keys, not by tag.
        bool far = false;
        for (const char* limb : {"back01", "back02", "back03"})
            far = far || parts[i].get() == robot->getAnimatedSprite()->getSpriteForKey(limb);
        // 10, 20, 30 times 0.7 gives 7, 14, 21; the main colour 200, 100, 50 likewise gives 140,
        // 70, 35.
        engine::Color3B overlay = far ? engine::Color3B{7, 14, 21} : engine::Color3B{10, 20, 30};
        EXPECT_EQ(robot->getOverlays()[i]->getColor(), overlay);
        if (parts[i].get() == robot->getHeadSprite()) {
            EXPECT_EQ(parts[i]->getColor(), (engine::Color3B{200, 100, 50}));
        }
        if (far) {
            EXPECT_EQ(parts[i]->getColor(), (engine::Color3B{140, 70, 35}));
        }
    }

    // White must come through exactly, even with the flag that allows lightening.
    robot->updateGlowColor({255, 255, 255}, false);
    EXPECT_EQ(robot->getGlows()[0]->getColor(), (engine::Color3B{255, 255, 255}));
    robot->updateGlowColor({200, 0, 0}, false);
    engine::Color3B lit = robot->getGlows()[0]->getColor();
    EXPECT_GT(lit.g, 0);    // desaturated
    EXPECT_GE(lit.r, 200);  // and lighter
    // With the flag true the colour is used as given, so green and blue go back to 0.
    robot->updateGlowColor({200, 0, 0}, true);
    EXPECT_EQ(robot->getGlows()[0]->getColor(), (engine::Color3B{200, 0, 0}));
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

}  // namespace
}  // namespace playtest
