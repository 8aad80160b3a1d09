// The ground strip: which textures and second ground a style builds, the
// floor line styles, the tile count for the window and the parent's zoom,
// growing and shrinking the row, scrolling and placing the strip.

#include <cmath>

#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/support/PlayFixture.h"

namespace playtest {
namespace {

using gameplay::ZVGroundLayer;

class GroundLayerTest : public PlayFixture {};

TEST_F(GroundLayerTest, StylesAreClampedAndOnlyStylesEightToElevenHaveASecondGround) {
    struct Case {
        int style;
        int texture;
        bool second;
    };
    // Out-of-range styles move to the nearest end: 0 loads texture 1 and 12 loads texture 11.
    // Styles 7 and 12 also show that neither the neighbour below the range nor a clamped 11 gets a
    // second ground.
    for (Case c :
         {Case{0, 1, false}, Case{12, 11, false}, Case{9, 9, true}, Case{7, 7, false}, Case{11, 11, true}}) {
        ZVGroundLayer* g = ZVGroundLayer::create(c.style, 1);
        ASSERT_NE(g, nullptr);
        // Read straight after each create, since the next ground loads its own texture index.
        EXPECT_EQ(game()->getLoadedGIdx(), c.texture) << c.style;
        EXPECT_EQ(g->getGroundSprite4() != nullptr, c.second) << c.style;
        EXPECT_EQ(g->tileCount(false) > 0, c.second) << c.style;
        EXPECT_FLOAT_EQ(g->getGroundY(), ZVGroundLayer::kGroundTop);
        EXPECT_FALSE(g->getIsActive());
    }
    // Both grounds draw opaque; the second is a band hanging from the top edge.
    ZVGroundLayer* two = ZVGroundLayer::create(10, 1);
    for (engine::Sprite* holder : {two->getGroundSprite3(), two->getGroundSprite4()}) {
        auto* batch = dynamic_cast<engine::SpriteBatchNode*>(holder->getParent());
        ASSERT_NE(batch, nullptr);
        // Source times one plus destination times zero replaces whatever was drawn beneath, so the
        // texture's alpha has no effect.
        EXPECT_EQ(batch->getBlendFunc().src, engine::BlendFunc::kOne);
        EXPECT_EQ(batch->getBlendFunc().dst, engine::BlendFunc::kZero);
    }
    const engine::Node* band = two->getGroundSprite4()->getChildren().front().get();
    EXPECT_FLOAT_EQ(band->getPositionY(), 0);
    EXPECT_LT(band->getContentSize().height,
              two->getGroundSprite3()->getChildren().front()->getContentSize().height);
    EXPECT_EQ(ZVGroundLayer::create(1, 0)->getLineStyle(), 1);
    EXPECT_EQ(ZVGroundLayer::create(1, 5)->getLineStyle(), 2);
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

TEST_F(GroundLayerTest, TileRowFollowsTheWindowAndTheParentsScale) {
    ZVGroundLayer* g = ZVGroundLayer::create(9, 1);
    float w = g->getGroundWidth();
    ASSERT_GT(w, 0);
    // Enough tiles to cover the 480-unit window plus a spare for scrolling. With a tile 128 wide,
    // 3.75 rounds up to 4 and the spare makes 5.
    int expected = static_cast<int>(std::ceil(480 / w)) + 1;
    EXPECT_EQ(g->tileCount(true), expected);

    engine::Node* parent = engine::Node::create();
    parent->addChild(g);
    g->updateGroundWidth();
    int normal = g->tileCount(true);
    EXPECT_EQ(normal, static_cast<int>(std::ceil((480 + 10) / w)) + 1);
    // At half scale the parent shows twice the width, so the row must span 960 units plus the 10
    // of margin; 128-unit tiles would then number 9. The row is recounted by the updateGroundWidth
    // call that follows.
    parent->setScale(0.5f);
    g->updateGroundWidth();
    EXPECT_EQ(g->tileCount(true), static_cast<int>(std::ceil((960 + 10) / w)) + 1);
    EXPECT_EQ(g->tileCount(false), g->tileCount(true));

    // Shrinking drops tiles from the end; widening appends grey ones.
    g->updateGround01Color({10, 20, 30});
    // Tiles 0 and 1 survive the cut and keep their tint, while tiles 2 and 3 are built anew by the
    // next call. That is why tile 1 is still coloured and tile 3 has the default grey.
    g->loadGroundSprites(2, true);
    EXPECT_EQ(g->tileCount(true), 2);
    g->loadGroundSprites(4, true);
    const auto& tiles = g->getGroundSprite3()->getChildren();
    EXPECT_EQ(tiles[1]->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(tiles[3]->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_FLOAT_EQ(tiles[3]->getPositionX(), 3 * w);
}

TEST_F(GroundLayerTest, ScrollingMovesTheHoldersAndPlacingMovesTheLayer) {
    ZVGroundLayer* g = ZVGroundLayer::create(8, 2);
    g->updateGroundPos({-37, 90});
    EXPECT_FLOAT_EQ(g->getGroundSprite3()->getPositionX(), -37);
    EXPECT_FLOAT_EQ(g->getGroundSprite4()->getPositionX(), -37);
    g->positionGround(150);
    // The layer lands 90 below the height passed in: 150 gives 60.
    EXPECT_FLOAT_EQ(g->getPositionY(), 60);

    g->fadeInGround(0.2f);
    scene()->addChild(g);
    EXPECT_FALSE(g->getIsActive());
    // Twenty frames outlast the 0.2 s fade. The ground counts as active only after they have run,
    // not when the fade is requested.
    frames(20);
    EXPECT_TRUE(g->getIsActive());
    g->fadeOutGround(5);
    // Fading out works the other way round: the flag drops at once, with the 5 s fade still ahead.
    EXPECT_FALSE(g->getIsActive());

    EXPECT_FALSE(gameplay::ZVFlyGroundLayer::create()->getIsActive());
    EXPECT_EQ(gameplay::ZVFlyGroundLayer::create()->getGroundSprite3(), nullptr);
}

}  // namespace
}  // namespace playtest
