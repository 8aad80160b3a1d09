/*
 * Draws a still backdrop from a tinted background picture and a ground layer. Both are built once
 * in init, and nothing here moves them afterwards.
 */
#include "screens/menu/MenuBackdrop.h"

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Sprite.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "screens/navigation/SceneChange.h"
#include "state/manager/GameManager.h"

namespace screens {

namespace {
constexpr engine::Color3B kBackground{40, 125, 255};
constexpr engine::Color3B kGround{0, 102, 230};
constexpr float kGroundTop = 90;
}  // namespace

MenuBackdrop* MenuBackdrop::create() {
    return engine::create<MenuBackdrop>();
}

bool MenuBackdrop::init() {
    if (!engine::Layer::init()) return false;
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    state::GameManager* manager = state::GameManager::sharedState();

    engine::Sprite* background = engine::Sprite::create(manager->getBGTexture(1));
    background->setPosition(win.width / 2, win.height / 2);
    // The scale comes from the helper the loading screen also uses, so the same picture keeps its
    // size from one screen to the next.
    background->setScale(backgroundScale());
    background->setColor(kBackground);
    // Order -2 keeps the picture behind the ground, which is added at the default order.
    addChild(background, -2);

    gameplay::ZVGroundLayer* ground = gameplay::ZVGroundLayer::create(1, 1);
    ground->positionGround(kGroundTop);
    ground->updateGround01Color(kGround);
    addChild(ground);
    return true;
}

}  // namespace screens
