#include "RenderFixture.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/CameraNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/ScissorClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionFade.h"

namespace rendertest {
namespace {

using namespace engine;
using testsupport::Pixel;

constexpr Pixel kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255},
    kWhitePx{255, 255, 255, 255}, kBlackPx{0, 0, 0, 255};

class EffectNodesTest : public RenderTest {
  protected:
    void whiteTexture(const std::string& name, int w, int h) {
        writeSolidPng(name, w, h, {255, 255, 255, 255});
    }
};

TEST_F(EffectNodesTest, NineSliceCornersKeepTheirSizeAndShrinkOnlyBelowThem) {
    // 12 x 12: red 4 x 4 corners, green edges, blue centre.
    writePng("panel.png", 12, 12, [](int x, int y) -> Color4B {
        bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
        if (edgeX && edgeY) return {255, 0, 0, 255};
        if (edgeX || edgeY) return {0, 255, 0, 255};
        return {0, 0, 255, 255};
    });
    Scale9Sprite* panel = Scale9Sprite::create("panel.png");
    panel->setContentSize({60, 40});
    panel->setAnchorPoint({0, 0});
    panel->setPosition(10, 10);
    draw(panel);
    EXPECT_EQ(at(12, 12), kRedPx);
    EXPECT_EQ(at(13, 13), kRedPx) << "corner is 4 x 4, unscaled";
    EXPECT_EQ(at(20, 12), kGreenPx) << "the bottom edge stretches between the corners";
    EXPECT_EQ(at(67, 47), kRedPx);
    EXPECT_EQ(at(40, 47), kGreenPx);
    EXPECT_EQ(at(40, 30), kBluePx);
    EXPECT_EQ(stats().drawCalls, 1);

    panel->setContentSize({6, 6});  // below the two corners: they share the size
    draw(panel);
    for (auto [x, y] : {std::pair{10, 10}, {15, 10}, {10, 15}, {15, 15}})
        EXPECT_EQ(at(x, y), kRedPx) << x << "," << y;
    EXPECT_EQ(at(17, 12), kBlackPx);
}

TEST_F(EffectNodesTest, ScissorClipKeepsChildrenInsideNestedRectangles) {
    whiteTexture("w.png", 100, 100);
    ScissorClipNode* outer = ScissorClipNode::create({40, 40});
    outer->setPosition(10, 10);
    Sprite* big = Sprite::create("w.png");
    big->setPosition(20, 20);
    outer->addChild(big);
    ScissorClipNode* inner = ScissorClipNode::create({40, 40});
    inner->setPosition(30, 30);  // overlaps the outer one by 20 x 20
    Sprite* big2 = Sprite::create("w.png");
    big2->setColor({255, 0, 0});
    inner->addChild(big2);
    outer->addChild(inner);
    Node* root = Node::create();
    root->addChild(outer);
    Sprite* after = Sprite::create("w.png");
    after->setColor({0, 0, 255});
    after->setScale(0.05f);
    after->setPosition(100, 100);
    root->addChild(after);
    draw(root);
    EXPECT_EQ(at(12, 12), kWhitePx);
    EXPECT_EQ(at(8, 30), kBlackPx);
    EXPECT_EQ(at(52, 30), kBlackPx);
    EXPECT_EQ(at(45, 45), kRedPx);
    EXPECT_EQ(at(60, 60), kBlackPx) << "the inner clip is inside the outer one";
    EXPECT_EQ(at(100, 100), kBluePx) << "clipping ends with its node";
}

TEST_F(EffectNodesTest, DrawNodeShapesAndWideLines) {
    DrawNode* d = DrawNode::create();
    d->drawLine({10, 20}, {60, 20}, 6, {1, 0, 0, 1});
    Vec2 square[4] = {{70, 70}, {90, 70}, {90, 90}, {70, 90}};
    d->drawPolygon(square, 4, {0, 0, 1, 1}, 2, {0, 1, 0, 1});
    d->drawCircle({30, 80}, 10, 30, {1, 1, 1, 1}, true);
    draw(d);
    EXPECT_EQ(at(30, 22), kRedPx) << "a 6-wide line covers 3 each side";
    EXPECT_EQ(at(30, 24), kBlackPx);
    EXPECT_EQ(at(80, 80), kBluePx);
    EXPECT_EQ(at(70, 80), kGreenPx);
    EXPECT_EQ(at(30, 80), kWhitePx);
    EXPECT_EQ(at(30, 93), kBlackPx);
    EXPECT_EQ(stats().drawCalls, 1);
}

TEST_F(EffectNodesTest, RadialProgressSweepsClockwiseFromTwelve) {
    whiteTexture("w.png", 40, 40);
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("w.png"));
    timer->setPosition(64, 64);
    struct Case {
        float percent;
        bool reverse;
        Pixel topRight, bottomRight, bottomLeft, topLeft;
    };
    const Case cases[] = {
        {25, false, kWhitePx, kBlackPx, kBlackPx, kBlackPx},
        {60, false, kWhitePx, kWhitePx, kBlackPx, kBlackPx},
        {25, true, kBlackPx, kBlackPx, kBlackPx, kWhitePx},
        {100, false, kWhitePx, kWhitePx, kWhitePx, kWhitePx},
        {0, false, kBlackPx, kBlackPx, kBlackPx, kBlackPx},
    };
    for (const Case& c : cases) {
        timer->setPercentage(c.percent);
        timer->setReverseDirection(c.reverse);
        draw(timer);
        EXPECT_EQ(at(74, 74), c.topRight) << c.percent << (c.reverse ? " reversed" : "");
        EXPECT_EQ(at(74, 54), c.bottomRight) << c.percent;
        EXPECT_EQ(at(54, 54), c.bottomLeft) << c.percent;
        EXPECT_EQ(at(54, 74), c.topLeft) << c.percent;
    }
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(50);
    draw(timer);
    EXPECT_EQ(at(50, 64), kWhitePx);
    EXPECT_EQ(at(70, 64), kBlackPx);
}

TEST_F(EffectNodesTest, CameraTranslatesAndMirrorsAboutTheViewCentre) {
    whiteTexture("w.png", 4, 4);
    CameraNode* camera = CameraNode::create();
    Sprite* s = Sprite::create("w.png");
    s->setPosition(30, 20);
    camera->addChild(s);
    camera->setEye({10, 5});
    draw(camera);
    EXPECT_EQ(at(20, 15), kWhitePx);
    camera->setMirrorSign(-1);
    draw(camera);
    EXPECT_EQ(at(20, 15), kBlackPx);
    EXPECT_EQ(at(kSurface - 21, 15), kWhitePx);
    EXPECT_EQ(s->convertToWorldSpace({2, 2}).x, kSurface - 20) << "touches see through the camera too";
}

TEST_F(EffectNodesTest, ParticlesFromAPropertyListEmitMoveAndStop) {
    whiteTexture("spark.png", 4, 4);
    writeText("sparks.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>10</integer>
<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real>
<key>emitterType</key><integer>0</integer>
<key>angle</key><real>0</real>
<key>speed</key><real>60</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>
<key>startParticleSize</key><real>4</real>
<key>finishParticleSize</key><real>4</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0</real>
<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>771</integer>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>)");
    ParticleSystem* p = ParticleSystem::create("sparks.plist");
    EXPECT_EQ(p->getTotalParticles(), 10u);
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::premultiplied());
    p->setPosition(20, 64);
    p->update(0.45f);  // 10 a second
    EXPECT_EQ(p->getParticleCount(), 4u);
    p->update(0.1f);
    draw(p);
    EXPECT_EQ(stats().quads, 5);
    EXPECT_EQ(at(20 + 33, 64), kRedPx) << "the oldest have flown 0.55 s at 60 a second";
    EXPECT_EQ(at(20 + 40, 64), kBlackPx);
    p->stopSystem();
    p->update(1.1f);
    EXPECT_EQ(p->getParticleCount(), 0u);

    ParticleSystem* none = ParticleSystem::create("noSuch.plist");
    ASSERT_TRUE(none);
    none->update(1);
    EXPECT_EQ(none->getParticleCount(), 0u);
    EXPECT_EQ(missing(), (std::vector<std::string>{"particle:noSuch.plist"}));
}

TEST_F(EffectNodesTest, FadeCoversTheSwapAndClearsAtTheEnd) {
    Director* d = Director::get();
    Scene* first = Scene::create();
    first->addChild(LayerColor::create({255, 255, 255, 255}));
    d->runWithScene(first);
    d->mainLoop();
    d->setRenderer(&renderer());
    Scene* second = Scene::create();
    second->addChild(LayerColor::create({0, 0, 255, 255}));
    ASSERT_TRUE(d->replaceScene(d->makeFadeTransition(1.0f, second)));
    std::vector<Pixel> seen;
    for (int i = 0; i < 70; ++i) {
        d->mainLoop();
        seen.push_back(at(64, 64));
    }
    d->setRenderer(nullptr);
    EXPECT_EQ(seen.front().r, 255);
    EXPECT_LT(seen[29].r + seen[29].b, 20) << "black at the half-way swap";
    EXPECT_EQ(seen.back(), kBluePx);
    EXPECT_EQ(d->getRunningScene(), second);
}

}  // namespace
}  // namespace rendertest
