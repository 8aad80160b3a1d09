/*
 * Builds the squares, the bar and the particle in init, then keeps them in step as the portal
 * moves, is recoloured and comes into view. The squares are children and move with the portal,
 * while the bar hangs in the scene host's additive batch, so setPosition, updateColors and the
 * destructor reach it through a weak reference. Coming into view fixes the height of the start
 * position, which triggerObject later hands to the host as the goal of the end animation. After
 * init, the methods skip a host, bar or particle that is absent.
 */
#include "objects/kinds/EndPortalObject.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "objects/core/ObjectHost.h"

namespace objects {

namespace {

constexpr std::string_view kBaseFrame = "block001_01_001.png";
constexpr std::string_view kParticleList = "endEffectPortal.plist";
constexpr int kParticleKind = 7;
constexpr int kParticleTag = 4;
const engine::Vec2 kParticleOffset{-15, 0};
constexpr std::string_view kBarFrame = "gradientBar.png";
const engine::Vec2 kBarOffset{-29, 0};
constexpr std::string_view kSquareFrame = "square_02_001.png";
constexpr float kSquareStep = 30;
constexpr float kSquareTurn = -90;
// The squares and the bar reach over this many window heights.
constexpr float kReach = 1.5f;
// The lowest height the portal shows at unless player 1 flies.
constexpr float kFloorY = 225;
// How far before the portal the play layer reaches for it.
constexpr float kSpawnLead = 300;
// The particle has run this long when the portal first shows.
constexpr float kParticleHeadStart = 1;

float windowHeight() {
    return engine::Director::get()->getWinSize().height;
}

engine::Color4F opaque(engine::Color3B c) {
    return GameObject::particleColor(c, 1);
}

}  // namespace

// Rounds to the nearest count: a height of 320 gives 1.5 * 320 / 30 = 16 squares, and 330 gives
// 16.5, which lround takes up to 17.
int EndPortalObject::squareCount(float height) {
    return static_cast<int>(std::lround(kReach * height / kSquareStep));
}

bool EndPortalObject::init() {
    if (!GameObject::init(kBaseFrame)) return false;
    setTextureRect(engine::Rect());
    activation().isInvisible = false;
    setType(GameObjectType::Decoration);
    look().dontTransform = true;
    const float h = windowHeight();

    engine::ParticleSystem* particle = createAndAddParticle(
        kParticleKind, kParticleList, kParticleTag, static_cast<int>(engine::ParticlePositionType::Grouped));
    effects().particle = particle;
    ObjectSceneHost* host = currentSceneHost();
    if (particle) {
        particle->setStartRadius(h / 2);
        effects().particleOffset = kParticleOffset;
        const engine::Color4F glow =
            opaque(host ? host->getPlayer1GlowColor() : engine::Color3B{255, 255, 255});
        // Start and end colour are the same, so a particle keeps one hue for its whole life;
        // updateColors sets both for the same reason.
        particle->setStartColor(glow);
        particle->setEndColor(glow);
    }

    if (engine::Node* additive = host ? host->getBatchNodeAdd() : nullptr) {
        engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(kBarFrame);
        bar->setBlendFunc(engine::BlendFunc::additive());
        const float barHeight = bar->getContentSize().height;
        // Stretches the bar to 1.5 window heights whatever its frame measures: at a height of 320
        // a bar 64 high is scaled by 480 / 64 = 7.5. The check avoids a division by zero.
        if (barHeight > 0) bar->setScaleY(kReach * h / barHeight);
        additive->addChild(bar);
        gradientBar_ = bar;
    }

    const int n = squareCount(h);
    for (int i = 0; i < n; ++i) {
        engine::Sprite* square = engine::Sprite::createWithSpriteFrameName(kSquareFrame);
        square->setRotation(kSquareTurn);
        // Stacks the squares from the top down around the portal's origin: 16 squares run from y =
        // 240 to y = -210.
        square->setPosition(
            {0, static_cast<float>(n / 2) * kSquareStep - static_cast<float>(i) * kSquareStep});
        addChild(square);
    }
    activation().ignoreScreenCheck = true;
    return true;
}

EndPortalObject::~EndPortalObject() {
    // The bar is no child of the portal, so it would stay in the batch if it were not taken out
    // here.
    if (engine::Sprite* bar = gradientBar_.get()) bar->removeFromParentAndCleanup(true);
}

void EndPortalObject::setPosition(const engine::Vec2& p) {
    GameObject::setPosition(p);
    if (engine::Sprite* bar = gradientBar_.get()) bar->setPosition(p + kBarOffset);
    if (engine::ParticleSystem* particle = effects().particle.get())
        particle->setPosition(getPosition() + effects().particleOffset);
}

void EndPortalObject::setVisible(bool visible) {
    // Read before the base changes it, because the rest must run only on the change from hidden to
    // shown; repeated calls with true leave the start position alone.
    const bool wasVisible = isVisible();
    GameObject::setVisible(visible);
    if (!visible || wasVisible) return;
    ObjectSceneHost* host = currentSceneHost();
    if (!host) return;
    const float h = windowHeight();
    const float cameraMiddle = host->getCameraPosition().y + h / 2;
    // With the camera at y 0 and a height of 320 the middle is 160, so the portal takes 225, or
    // 160 while player 1 flies.
    const float y = host->isPlayer1Flying() || cameraMiddle > kFloorY ? cameraMiddle : kFloorY;
    setStartPos({getPositionX(), y});
    if (engine::ParticleSystem* particle = effects().particle.get()) particle->update(kParticleHeadStart);
}

void EndPortalObject::triggerObject() {
    ObjectSceneHost* host = currentSceneHost();
    if (!host || host->isPlayer1Dead()) return;
    host->setEndTriggered(true);
    host->disableMenu();
    host->playEndAnimationToPos(getStartPos());
}

void EndPortalObject::calculateSpawnXPos() {
    // Needs the start position to be set first: a start x of 5000 gives a spawn x of 4700.
    placement().spawnXPos = getStartPos().x - kSpawnLead;
}

void EndPortalObject::updateColors(const engine::Color3B& color) {
    if (engine::ParticleSystem* particle = effects().particle.get()) {
        particle->setStartColor(opaque(color));
        particle->setEndColor(opaque(color));
    }
    if (engine::Sprite* bar = gradientBar_.get()) bar->setColor(color);
}

}  // namespace objects
