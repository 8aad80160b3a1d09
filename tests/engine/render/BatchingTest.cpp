#include "RenderFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"

namespace rendertest {
namespace {

using namespace engine;

class BatchingTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeSolidPng("a.png", 4, 4, {255, 0, 0, 255});
        writeSolidPng("b.png", 4, 4, {0, 255, 0, 255});
    }
    // `count` sprites under `parent`, alternating between the textures.
    static void fill(Node* parent, int count, std::vector<std::string> textures) {
        for (int i = 0; i < count; ++i) {
            Sprite* s = Sprite::create(textures[static_cast<std::size_t>(i) % textures.size()]);
            s->setPosition(static_cast<float>(i % kSurface), static_cast<float>(i / kSurface));
            parent->addChild(s);
        }
    }
};

TEST_F(BatchingTest, ConsecutiveQuadsOfOneTextureAndBlendAreOneDrawCall) {
    struct Case {
        const char* name;
        std::vector<std::string> textures;
        bool inBatch;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture, plain node", {"a.png"}, false, 1},
        {"one texture, batch node", {"a.png"}, true, 1},
        {"alternating textures", {"a.png", "b.png"}, false, 1000},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        Node* parent = c.inBatch ? SpriteBatchNode::create("a.png", 1000) : Node::create();
        root->addChild(parent);
        fill(parent, 1000, c.textures);
        draw(root);
        EXPECT_EQ(stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(stats().quads, 1000) << c.name;
    }
}

TEST_F(BatchingTest, ABlendChangeSplitsTheRunAndTheBatchBlendWins) {
    Node* root = Node::create();
    fill(root, 3, {"a.png"});
    static_cast<Sprite*>(root->getChildren()[1].get())->setBlendFunc(BlendFunc::additive());
    draw(root);
    EXPECT_EQ(stats().drawCalls, 3);

    SpriteBatchNode* batch = SpriteBatchNode::create("a.png");
    fill(batch, 3, {"a.png"});
    static_cast<Sprite*>(batch->getChildren()[1].get())->setBlendFunc(BlendFunc::additive());
    draw(batch);
    EXPECT_EQ(stats().drawCalls, 1) << "children draw with the batch's one blend";
}

TEST_F(BatchingTest, CapacityStartsAt29AndGrowsByAThirdCountingNestedSprites) {
    SpriteBatchNode* batch = SpriteBatchNode::create("a.png");
    EXPECT_EQ(batch->getCapacity(), 29u);
    fill(batch, 29, {"a.png"});
    EXPECT_EQ(batch->getCapacity(), 29u);
    // A sprite with a child of its own brings two.
    Sprite* parent = Sprite::create("a.png");
    parent->addChild(Sprite::create("a.png"));
    batch->addChild(parent);
    EXPECT_EQ(batch->getDescendantCount(), 31u);
    EXPECT_EQ(batch->getCapacity(), 40u);  // (29 + 1) x 4 / 3
    fill(batch, 10, {"a.png"});
    EXPECT_EQ(batch->getCapacity(), 54u);       // (40 + 1) x 4 / 3
    parent->addChild(Sprite::create("a.png"));  // below a sprite already in the batch
    EXPECT_EQ(batch->getDescendantCount(), 42u);
    batch->removeChild(parent);
    EXPECT_EQ(batch->getDescendantCount(), 39u);
    EXPECT_EQ(parent->getBatchNode(), nullptr);
    EXPECT_EQ(batch->getCapacity(), 54u) << "capacity never shrinks";
}

TEST_F(BatchingTest, ShapesAndSpritesOfOneBlendShareADrawCallOnlyWithTheSameTexture) {
    Node* root = Node::create();
    root->addChild(LayerColor::create({0, 0, 255, 255}, 10, 10));
    root->addChild(LayerColor::create({0, 255, 0, 255}, 5, 5));
    fill(root, 2, {"a.png"});
    draw(root);
    EXPECT_EQ(stats().drawCalls, 2);
    EXPECT_EQ(stats().quads, 4);
}

}  // namespace
}  // namespace rendertest
