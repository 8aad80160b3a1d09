// The menu's self-playing run: the pilot's odds per mode, the colour cycle,
// the run stepping the real motion over the floor with its presses, taps
// that explode the vehicle, and a new vehicle once one leaves the screen.

#include "gameplay/menu/MenuGameLayer.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "gameplay/support/PlayFixture.h"

namespace playtest {
namespace {

using gameplay::MenuGameLayer;

class MenuGameLayerTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        menu_ = MenuGameLayer::create();
        ASSERT_NE(menu_, nullptr);
        scene()->addChild(menu_);
        frames(1);
    }
    void setMode(int portal) {
        gameplay::PlayerMotion& m = menu_->getMotion();
        m.switchedToMode(portal, *menu_);
        if (portal == gameplay::PortalType::Ship) m.toggleFlyMode(true, *menu_);
        if (portal == gameplay::PortalType::Ball) m.toggleRollMode(true, *menu_);
        if (portal == gameplay::PortalType::Ufo) m.toggleBirdMode(true, *menu_);
        if (portal == gameplay::PortalType::Wave) m.toggleDartMode(true, *menu_);
        if (portal == gameplay::PortalType::Robot) m.toggleRobotMode(true, *menu_);
    }
    MenuGameLayer* menu_ = nullptr;
};

TEST_F(MenuGameLayerTest, PilotOddsByModeAndHeight) {
    using namespace gameplay::PortalType;
    struct Case {
        int portal;
        float y;
        double p;
    };
    const Case cases[] = {
        {Ship, 200, 0.3}, {Ship, 210, 0},   {Ball, 105, -1}, {Ufo, 300, 0.4},  {Ufo, 310, 0},
        {Wave, 160, 1},   {Wave, 200, 0.5}, {Wave, 250, 0},  {Cube, 105, 0.2}, {Robot, 105, 0.2},
    };
    for (const Case& c : cases) {
        setMode(c.portal);
        menu_->getMotion().position.y = c.y;
        EXPECT_DOUBLE_EQ(menu_->pressProbability(), c.p) << c.portal << " at " << c.y;
    }
    // A ball never presses.
    setMode(Ball);
    menu_->getMotion().onGround = true;
    for (int i = 0; i < 50; ++i) {
        menu_->tryJump();
        EXPECT_FALSE(menu_->getMotion().upKeyDown);
    }
}

TEST_F(MenuGameLayerTest, ColourCycleVisitsThePaletteAndWraps) {
    const engine::Color3B expected[] = {{0, 102, 255}, {255, 0, 255}, {255, 0, 125},
                                        {255, 0, 0},   {255, 125, 0}, {255, 255, 0},
                                        {0, 255, 0},   {0, 255, 255}, {0, 102, 255}};
    for (int step = 0; step < 9; ++step) EXPECT_EQ(MenuGameLayer::getBGColor(step), expected[step]) << step;
    EXPECT_EQ(MenuGameLayer::getBGColor(-1), expected[7]);
    int before = menu_->getColorStep();
    frames(5 * 60 + 2);
    EXPECT_EQ(menu_->getColorStep(), before + 1);
}

TEST_F(MenuGameLayerTest, TheRunStepsTheMotionOverTheFloorAndStartsAgainPastTheRightEdge) {
    setMode(gameplay::PortalType::Cube);
    gameplay::PlayerMotion& m = menu_->getMotion();
    m.position = {100, 105};
    frames(60);
    EXPECT_NEAR(m.position.x, 100 + 60 * 5.7700018882751465 * 0.9, 1);  // a second at the running speed
    EXPECT_FLOAT_EQ(m.position.y, 105);                                 // held on the floor
    EXPECT_TRUE(m.onGround);

    // A low wave always presses and climbs.
    setMode(gameplay::PortalType::Wave);
    m.position = {100, 120};
    menu_->tryJump();
    EXPECT_TRUE(m.upKeyDown);
    frames(5);
    EXPECT_GT(m.position.y, 120);
    EXPECT_GT(menu_->getCameraPos().x, 0);

    m.position.x = 2000;
    frames(1);
    EXPECT_LE(m.position.x, -100 + 12);
    EXPECT_GE(m.position.x, -600);
}

TEST_F(MenuGameLayerTest, TapsExplodeTheVehicleOnlyOnItAndRightOfTheEdge) {
    gameplay::PlayerMotion& m = menu_->getMotion();
    int exploded = state::GameStatsManager::sharedState()->getStat("9");
    m.position = {40, 150};
    menu_->getVisuals()->syncPosition(m);
    tap({40, 150});
    EXPECT_FALSE(menu_->getWasTapped());
    m.position = {200, 150};
    tap({200, 200});  // too far from the player
    EXPECT_FALSE(menu_->getWasTapped());
    m.position = {200, 150};
    tap({210, 155});
    EXPECT_TRUE(menu_->getWasTapped());
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat("9"), exploded + 1);
    EXPECT_LT(m.position.x, -50);  // a new vehicle from the left
    setMode(gameplay::PortalType::Cube);
    EXPECT_DOUBLE_EQ(menu_->pressProbability(), 0.4);
}

}  // namespace
}  // namespace playtest
