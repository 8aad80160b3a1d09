/*
 * Builds a still icon from a main sprite whose children, at negative depths, are the second
 * colour, the third layer and the glow, so hiding, moving or scaling the main sprite takes them
 * along. A separate robot sprite takes its place for the robot kind. updatePlayerFrame picks which
 * one shows and sends the frame names to setFrames. The two colours are kept in the sprites
 * themselves, and updateColors reads them back to set the glow and the robot.
 */
#include "gameplay/icons/SimplePlayer.h"

#include "engine/render/SpriteFrameCache.h"
#include "gameplay/icons/GlowColors.h"
#include "gameplay/icons/ZVRobotSprite.h"

namespace gameplay {

namespace {
constexpr int kThirdZ = -2, kSecondZ = -1, kGlowZ = -3;

// A name the cache does not know leaves the sprite with the frame it had.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(name))
        sprite->setSpriteFrame(f);
}
}  // namespace

SimplePlayer* SimplePlayer::create(int cubeId) {
    return engine::create<SimplePlayer>(cubeId);
}

bool SimplePlayer::init(int cubeId) {
    if (!engine::Sprite::init()) return false;
    main_ = engine::Sprite::create();
    addChild(main_, 1);
    second_ = engine::Sprite::create();
    main_->addChild(second_, kSecondZ);
    third_ = engine::Sprite::create();
    main_->addChild(third_, kThirdZ);
    glow_ = engine::Sprite::create();
    glow_->setVisible(false);
    main_->addChild(glow_, kGlowZ);
    robot_ = ZVRobotSprite::create();
    if (robot_) {
        robot_->setVisible(false);
        addChild(robot_);
    }
    int id = clampIconId(cubeId, 1, iconKindInfo(IconKind::Cube).count);
    const char* prefix = iconKindInfo(IconKind::Cube).prefix;
    std::string secondFrame = iconFrame(prefix, id, "2_");
    setFrames(iconFrame(prefix, id), secondFrame, "", iconFrame(prefix, id, "glow_"));
    showFrame(third_, secondFrame);
    return true;
}

void SimplePlayer::updatePlayerFrame(int id, IconKind kind) {
    bool robot = kind == IconKind::Robot;
    if (robot_) robot_->setVisible(robot);
    main_->setVisible(!robot);
    const IconKindInfo& info = iconKindInfo(kind);
    // An id past the kind's last becomes the last: ship 30 shows ship 25.
    id = clampIconId(id, 1, info.count);
    if (robot) {
        if (robot_) robot_->updateFrame(id);
        return;
    }
    setFrames(iconFrame(info.prefix, id), iconFrame(info.prefix, id, "2_"),
              kind == IconKind::Ufo ? iconFrame(info.prefix, id, "3_") : std::string(),
              iconFrame(info.prefix, id, "glow_"));
    // Set for each kind without a robot body, so going from ball to ship brings the scale back
    // from 0.88 to 1.
    main_->setScale(info.scale);
    main_->setPosition(info.offset);
}

void SimplePlayer::setFrames(const std::string& main, const std::string& second, const std::string& third,
                             const std::string& glow) {
    // The main frame goes first because its size places the other layers: a picture of 40 by 30
    // centres them at 20, 15.
    showFrame(main_, main);
    showFrame(second_, second);
    showFrame(glow_, glow);
    const engine::Size& s = main_->getContentSize();
    second_->setPosition(s.width * 0.5f, s.height * 0.5f);
    glow_->setPosition(second_->getPosition());
    if (third.empty()) {
        third_->setVisible(false);
        return;
    }
    showFrame(third_, third);
    third_->setPosition(second_->getPosition());
    third_->setVisible(true);
}

void SimplePlayer::setColor(const engine::Color3B& c) {
    main_->setColor(c);
    updateColors();
}

void SimplePlayer::setSecondColor(const engine::Color3B& c) {
    second_->setColor(c);
    updateColors();
}

void SimplePlayer::updateColors() {
    engine::Color3B main = main_->getColor(), second = second_->getColor();
    glowColor_ = secondGlowColor(main, second);
    // A black main colour turns the glow on whatever useGlow_ says. setUseGlow just stores its
    // flag, so the change shows at the next updateColors.
    bool glowOn = isBlack(main) || useGlow_;
    glow_->setVisible(glowOn);
    glow_->setColor(glowColor_);
    if (!robot_) return;
    robot_->updateColor01(main);
    robot_->updateColor02(second);
    // Passing true keeps the robot's glow the same colour as glow_, with no adjustment.
    robot_->updateGlowColor(glowColor_, true);
    if (glowOn)
        robot_->showGlow();
    else
        robot_->hideGlow();
}

void SimplePlayer::setOpacity(uint8_t opacity) {
    for (engine::Sprite* s : {main_, second_, third_, glow_}) s->setOpacity(opacity);
}

}  // namespace gameplay
