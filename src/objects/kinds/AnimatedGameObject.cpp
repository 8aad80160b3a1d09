/*
 * Makes a monster from its row in kMonsters: init finds the row by id, creates the animated body
 * or falls back to a plain frame, sets the sizes, then hangs glows and a detail colour on the
 * body's parts. Afterwards colour and opacity are passed on to the body, and activation starts and
 * stops its animation. When an animation ends, animationFinished chooses the next. Body and glow
 * container may be null, so those later methods test them.
 */
#include "objects/kinds/AnimatedGameObject.h"

#include <optional>

#include "engine/base/MissingResources.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/colors/Channel.h"
#include "platform/toolbox/Random.h"
#include "state/manager/GameManager.h"

namespace objects {

namespace {

// How a monster's body is dressed once made.
enum class Dress : uint8_t {
    None,       // as drawn
    EveryPart,  // a glow on every part (the head its own) and the detail colour on the head
    Head,       // a glow on the head, which keeps to its scale; the detail colour on the first part
};

struct MonsterOf {
    int id;
    std::string_view type;
    engine::Size box;
    float radius = 0;
    engine::Size editorBox{};  // zero: the editor uses the hit box
    Dress dress = Dress::None;
    std::string_view headGlow{};
    std::string_view partGlow{};    // the other parts' glow, dressing every part
    std::string_view colorFrame{};  // the head's detail, dressing every part
    // Above which a random unit breaks the plain idle for the other one once
    // an idle ends; none: the default animation runs on.
    std::optional<double> idleBreakAbove{};
};

// clang-format off
constexpr MonsterOf kMonsters[] = {
    {.id = 918, .type = "ZVBeast01", .box = {48, 48}, .radius = 24, .editorBox = {60, 60}, .dress = Dress::EveryPart, .headGlow = "ZVBeast01_01_glow_001.png", .partGlow = "ZVBeast01_02_glow_001.png", .colorFrame = "ZVBeast01_03_001.png"},
    {.id = 919, .type = "BlackSludge", .box = {25, 6}},
    {.id = 1327, .type = "ZVBeast02", .box = {8, 8}, .editorBox = {30, 25}, .dress = Dress::Head, .headGlow = "ZVBeast02_01_glow_001.png", .idleBreakAbove = 0.75},
    {.id = 1328, .type = "ZVBeast03", .box = {8, 15}, .editorBox = {30, 50}, .dress = Dress::Head, .headGlow = "ZVBeast03_01_glow_001.png", .idleBreakAbove = 0.9},
};
// clang-format on

// The body's part that is its head.
constexpr int kHeadPart = 1;
constexpr int kGlowZ = -1;
constexpr int kHeadColorZ = 1;

constexpr std::string_view kIdle = "idle01";
constexpr std::string_view kIdleBreak = "idle02";

// Returns null for an id outside the table. setupAnimatedSize, setupChildSprites and
// animationFinished use the result unchecked, relying on init having refused such ids.
const MonsterOf* monsterOf(int id) {
    for (const MonsterOf& m : kMonsters)
        if (m.id == id) return &m;
    return nullptr;
}

bool inEditMode() {
    return state::GameManager::sharedState()->getEditMode();
}

}  // namespace

std::string_view AnimatedGameObject::animationType(int id) {
    const MonsterOf* m = monsterOf(id);
    return m ? m->type : std::string_view();
}

bool AnimatedGameObject::init(int id) {
    const MonsterOf* m = monsterOf(id);
    if (!m) return false;
    // Set before setupAnimatedSize and setupChildSprites, which look the row up again by this key.
    objectKey_ = id;
    animatedSprite_ = ui::AnimatedSprite::createWithType(m->type);
    if (animatedSprite_) {
        animatedSprite_->getAnimManager()->stopAnimations();
        animatedSprite_->setDelegate(this);
        // The object draws nothing itself: the body does.
        if (!SpritePlus::initWithTexture(animatedSprite_->getTexture())) return false;
        commonSetup();
    } else {
        engine::MissingResources::record(engine::ResourceKind::Animation, m->type);
        if (!GameObject::init(ObjectToolbox::sharedState()->intKeyToFrame(id))) return false;
    }
    // Must come before the body is placed: it sets the content size whose middle becomes the
    // body's position, (24, 24) for the 48 by 48 of id 918.
    setupAnimatedSize();
    isAnimated_ = true;
    if (!animatedSprite_) return true;
    addChild(animatedSprite_);
    engine::Size size = getContentSize();
    animatedSprite_->setPosition({size.width / 2, size.height / 2});
    setupChildSprites();
    return true;
}

void AnimatedGameObject::customSetup() {
    GameObject::customSetup();
    // Runs after the base setup so that the table's sizes are the ones that stay.
    setupAnimatedSize();
}

void AnimatedGameObject::setupAnimatedSize() {
    const MonsterOf* m = monsterOf(objectKey_);
    // The hit box takes customScale but the content size does not: id 918 at scale 2 gets a box of
    // 96 by 96 and keeps a content size of 48 by 48.
    box().width = m->box.width * box().customScale;
    box().height = m->box.height * box().customScale;
    box().radius = m->radius;
    box().useCustomEditorHitbox = m->editorBox.width > 0;
    box().customHitBox = m->editorBox;
    setContentSize(m->box);
}

// Puts a glow in the shared container and ties it to a part. The part's present rotation, scale
// and position are copied at once, so the glow lines up from the start. glowContainer_ must
// already exist.
void AnimatedGameObject::addPartGlow(ui::SpritePart* part, std::string_view frame) {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(frame);
    glowContainer_->addChild(glow, kGlowZ);
    part->addFollower(glow);
    glow->setRotation(part->getRotation());
    glow->setScaleX(part->getScaleX());
    glow->setScaleY(part->getScaleY());
    glow->setPosition(part->getPosition());
}

void AnimatedGameObject::setupChildSprites() {
    const MonsterOf* m = monsterOf(objectKey_);
    if (m->dress == Dress::None) return;
    ui::PartAnimSprite* body = animatedSprite_->getAnimatedSprite();
    if (!body) return;
    glowContainer_ = engine::Sprite::create();
    animatedSprite_->addChild(glowContainer_, kGlowZ);
    const auto& parts = body->getSpriteContainer();

    if (m->dress == Dress::EveryPart) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ui::SpritePart* part = parts[i].get();
            const bool head = i == kHeadPart;
            // For id 918, part 1 gets headGlow and goes on to carry the detail sprite; the other
            // parts get partGlow and nothing more.
            addPartGlow(part, head ? m->headGlow : m->partGlow);
            if (!head) continue;
            colors().lockColorAsChild = colors().colorSpriteIsChild = true;
            addCustomColorChild(m->colorFrame);
            setDefaultSecondaryColorMode(channel::White);
            engine::Sprite* detail = getColorSprite();
            // As a child of the head, the detail sprite moves with it.
            part->addChild(detail, kHeadColorZ);
            engine::Size size = part->getContentSize();
            detail->setPosition({size.width / 2, size.height / 2});
        }
        return;
    }

    // The head is index 1, so a body needs two parts to have one.
    if (parts.size() >= 2) {
        ui::SpritePart* head = parts[kHeadPart].get();
        addPartGlow(head, m->headGlow);
        head->setFollowScale(true);
    }
    colors().lockColorAsChild = colors().colorSpriteIsChild = true;
    if (!parts.empty()) colors().colorSprite = parts[0].get();
    createSpriteColor(2);
    setDefaultSecondaryColorMode(channel::White);
}

void AnimatedGameObject::setObjectColor(const engine::Color3B& color) {
    GameObject::setObjectColor(color);
    if (animatedSprite_) animatedSprite_->setColor(color);
}

void AnimatedGameObject::updateChildSpriteColor(const engine::Color3B& color) {
    // Null for id 919, which has no dress, and when the body could not be made.
    if (!glowContainer_) return;
    for (engine::Node* glow : glowContainer_->getChildren()) glow->setColor(color);
}

void AnimatedGameObject::setOpacity(uint8_t opacity) {
    GameObject::setOpacity(opacity);
    // Read back after the base call, so that body and glows get the opacity the object now holds
    // rather than the raw argument.
    const uint8_t shown = getOpacity();
    if (animatedSprite_) animatedSprite_->setOpacity(shown);
    if (!glowContainer_) return;
    glowContainer_->setOpacity(shown);
    for (engine::Node* glow : glowContainer_->getChildren()) glow->setOpacity(shown);
}

void AnimatedGameObject::activateObject() {
    const bool wasActive = activation().isActive;
    GameObject::activateObject();
    // Starts the animation only on a change from inactive to active, so a repeated call does not
    // restart a running one.
    if (wasActive || !activation().isActive || !animatedSprite_ || inEditMode()) return;
    ui::SpriteAnimationManager* manager = animatedSprite_->getAnimManager();
    manager->runAnimation(animatedSprite_->getDefaultAnimation());
    // Out of phase, so that a row of monsters does not move as one.
    manager->offsetCurrentAnimation(static_cast<float>(platform::randomUnit()));
}

void AnimatedGameObject::deactivateObject(bool hideNow) {
    const bool wasActive = activation().isActive;
    GameObject::deactivateObject(hideNow);
    // The mirror of activateObject: only a change from active to inactive stops the body.
    if (!wasActive || activation().isActive || !animatedSprite_ || inEditMode()) return;
    animatedSprite_->getAnimManager()->stopAnimations();
}

void AnimatedGameObject::animationFinished(const std::string& name) {
    if (!animatedSprite_) return;
    const std::optional<double> breakAbove = monsterOf(objectKey_)->idleBreakAbove;
    if (!breakAbove) return;
    // Any other animation is followed by the plain idle, so two breaks never come in a row.
    if (name != kIdle) {
        animatedSprite_->runAnimationForced(std::string(kIdle));
        return;
    }
    // For id 1327, with its 0.75, a draw of 0.8 plays idle02 and a draw of 0.6 repeats idle01.
    const bool breakIdle = platform::randomUnit() > *breakAbove;
    animatedSprite_->runAnimationForced(std::string(breakIdle ? kIdleBreak : kIdle));
}

}  // namespace objects
