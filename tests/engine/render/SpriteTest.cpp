#include "RenderFixture.h"
#include "engine/render/Sprite.h"

namespace rendertest {
namespace {

using namespace engine;

TEST_F(RenderTest, SpriteDrawsItsTexture) {
    writeSolidPng("red.png", 8, 8, {255, 0, 0, 255});
    Sprite* s = Sprite::create("red.png");
    s->setPosition(20, 20);
    draw(s);
    EXPECT_EQ(at(20, 20), (testsupport::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(30, 30), (testsupport::Pixel{0, 0, 0, 255}));
    EXPECT_EQ(stats().drawCalls, 1);
}

}  // namespace
}  // namespace rendertest
