#include "EngineFixture.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace enginetest {
namespace {

using engine::Vec2;

class NodeSpaceTest : public EngineTest {};

// One node turned and moved again and again, without a parent: each step
// maps a point as a node given those values at once would, so nothing of
// an earlier rotation or place stays behind.
TEST_F(NodeSpaceTest, EverySetterTakesEffectAtOnce) {
    struct Step {
        float rotation;
        Vec2 position;
        Vec2 expected;  // where the local point (10, 0) lands
    };
    const Step steps[] = {
        {0, {100, 50}, {110, 50}},   {90, {100, 50}, {100, 40}}, {90, {0, 0}, {0, -10}},
        {180, {0, 0}, {-10, 0}},     {0, {5, 5}, {15, 5}},       {-90, {5, 5}, {5, 15}},
        {450, {100, 50}, {100, 40}},
    };
    engine::Node* node = engine::Node::create();
    for (const Step& step : steps) {
        node->setRotation(step.rotation);
        node->setPosition(step.position);
        Vec2 world = node->convertToWorldSpace({10, 0});
        EXPECT_NEAR(world.x, step.expected.x, 1e-4f) << "rotation " << step.rotation;
        EXPECT_NEAR(world.y, step.expected.y, 1e-4f) << "rotation " << step.rotation;
    }
}

// The box in the parent holds the whole turned node: a 40 x 20 node turned a
// quarter about its lower-left corner at (100, 50) reaches 20 right and 40 down.
TEST_F(NodeSpaceTest, BoundingBoxHoldsTheTurnedNode) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 20});
    node->setPosition({100, 50});
    node->setRotation(90);
    engine::Rect box = node->boundingBox();
    EXPECT_NEAR(box.getMinX(), 100, 1e-4f);
    EXPECT_NEAR(box.getMaxX(), 120, 1e-4f);
    EXPECT_NEAR(box.getMinY(), 10, 1e-4f);
    EXPECT_NEAR(box.getMaxY(), 50, 1e-4f);
    node->setRotation(45);
    box = node->boundingBox();
    EXPECT_NEAR(box.size.width, 60 / std::sqrt(2.f), 1e-3f);
    EXPECT_NEAR(box.size.height, 60 / std::sqrt(2.f), 1e-3f);
}

}  // namespace
}  // namespace enginetest
