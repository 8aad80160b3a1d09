/*
 * Builds short-lived effects on nodes the caller supplies: speed particles, lightning with a
 * screen flash, and the two-player guide. Nothing is stored between calls, since the particles,
 * the strike and the guide remove themselves when done, while the flash node belongs to the caller
 * and is only shown and hidden. Performance mode suppresses the particles and the lightning, flash
 * included, but not the guide.
 */
#include "gameplay/screenfx/ScreenEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "platform/toolbox/Random.h"
#include "state/levels/SpeedChange.h"
#include "state/manager/GameManager.h"
#include "ui/effects/Lightning.h"
#include "ui/widgets/Blend.h"
#include "ui/widgets/Sprites.h"

namespace gameplay::screenfx {

namespace {
constexpr int kSpeedZ = 100, kGuideZ = 3;
constexpr float kGuideFade = 0.2f, kGuideStay = 0.8f;

bool performanceMode() {
    return state::GameManager::sharedState()->getPerformanceMode();
}

void fadeInAndOut(engine::Node* node) {
    // FadeIn raises the opacity from zero, so the node must start there or it would show at full
    // strength first. The whole run takes 0.2 + 0.8 + 0.2 = 1.2 seconds.
    node->setOpacity(0);
    node->runAction(engine::create<engine::Sequence>(
        engine::create<engine::FadeIn>(kGuideFade), engine::create<engine::DelayTime>(kGuideStay),
        engine::create<engine::FadeOut>(kGuideFade), engine::create<engine::RemoveSelf>()));
}
}  // namespace

std::string speedEffectFile(float speed) {
    using state::speedFactor;
    using state::SpeedIndex;
    // Exact float comparison, so `speed` has to be the very value speedFactor returns; anything
    // else gets the normal effect.
    if (speed == speedFactor(SpeedIndex::Slow)) return "speedEffect_slow.plist";
    if (speed == speedFactor(SpeedIndex::Fast)) return "speedEffect_fast.plist";
    if (speed == speedFactor(SpeedIndex::Fastest)) return "speedEffect_vfast.plist";
    return "speedEffect_normal.plist";
}

engine::ParticleSystem* playSpeedParticle(engine::Node* playLayer, float speed) {
    if (performanceMode() || !playLayer) return nullptr;
    engine::ParticleSystem* p = engine::ParticleSystem::create(speedEffectFile(speed));
    if (!p) return nullptr;
    engine::Director* d = engine::Director::get();
    p->setPositionType(engine::ParticlePositionType::Grouped);
    p->setAutoRemoveOnFinish(true);
    p->setPosition(d->getScreenRight() + 10, d->getWinSize().height / 2);
    // The variance goes both ways from the centre: at a height scale of 1 it is 160, so particles
    // start over a span of 320 units.
    p->setPosVar({10, 320 * d->getScreenScaleFactorH() * 0.5f});
    playLayer->addChild(p, kSpeedZ);
    p->resetSystem();
    return p;
}

void lightningFlash(engine::Node* gameLayer, engine::Node* flashNode, engine::Vec2 from, engine::Vec2 to,
                    engine::Color3B colour, float width, float duration, int displacement) {
    if (performanceMode()) return;
    if (gameLayer) {
        // The strike sits at `from`, so its end points are given relative to that: the target as
        // to - from, the origin as zero.
        ui::Lightning* strike = ui::Lightning::lightningWithStrikePoint(to - from, {0, 0}, duration);
        strike->setPosition(from);
        strike->setColor(colour);
        strike->setLineWidth(width);
        strike->setBlendMode(true);
        strike->setAutoRemoveOnFinish(true);
        if (displacement != 0) strike->setDisplacement(displacement);
        gameLayer->addChild(strike);
        strike->strikeRandom();
    }
    if (!flashNode) return;
    // Ends a flash still running, whose pending Hide would otherwise cut this one short.
    flashNode->stopAllActions();
    flashNode->setVisible(true);
    // Zero displacement also selects the longer flash: 0.08 seconds steady and 0.12 blinking,
    // against 0.08 alone. Both end in Hide, so the node is left invisible.
    if (displacement == 0)
        flashNode->runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(0.08f),
                                                              engine::create<engine::Blink>(0.12f, 1u),
                                                              engine::create<engine::Hide>()));
    else
        flashNode->runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(0.08f),
                                                              engine::create<engine::Hide>()));
}

void lightningFlash(engine::Node* gameLayer, engine::Node* flashNode, engine::Vec2 point,
                    engine::Color3B colour, float cameraY) {
    // For a point at x = 300 the bolt starts between 250 and 400. Its height is 50 units more than
    // one screen height above cameraY.
    float x = platform::randRange(point.x - 50, point.x + 100);
    float y = cameraY + engine::Director::get()->getWinSize().height + 50;
    lightningFlash(gameLayer, flashNode, {x, y}, point, colour, 5, 0.5f, 0);
}

void showTwoPlayerGuide(engine::Node* parent, bool swapped) {
    if (!parent) return;
    engine::Size w = engine::Director::get()->getWinSize();
    const char* names[] = {"Player 1", "Player 2"};
    for (int i = 0; i < 2; ++i) {
        // Only the names trade places: when swapped, the left label (i = 0) takes names[1],
        // "Player 2".
        engine::LabelBMFont* label = engine::LabelBMFont::create(names[swapped ? 1 - i : i], "bigFont.fnt");
        label->setScale(0.7f);
        label->setPosition(w.width * (i == 0 ? 0.25f : 0.75f), w.height / 2);
        parent->addChild(label, kGuideZ);
        fadeInAndOut(label);
    }
    engine::Sprite* line = ui::spriteNamed("floorLine_001.png");
    line->setRotation(90);
    // Turned by 90 degrees, the line's width becomes its height on screen. A 480 wide picture on a
    // 320 high screen is scaled by 0.8 to 384, overshooting both edges; the test avoids dividing
    // by a zero width.
    if (line->getContentSize().width > 0) line->setScale(w.height * 1.2f / line->getContentSize().width);
    line->setBlendFunc(ui::kAdditiveBlend);
    line->setPosition(w.width / 2, w.height / 2);
    parent->addChild(line, kGuideZ);
    fadeInAndOut(line);
}

}  // namespace gameplay::screenfx
