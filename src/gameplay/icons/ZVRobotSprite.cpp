/*
 * Dresses an animated body of many parts as a robot in two colours with a glow. init gives each
 * part an overlay child for the second colour and a glow sprite that follows it from one shared
 * holder, so showing or hiding the holder switches the whole glow. The overlay and glow lists run
 * in the order of the body's parts, and updateFrame matches them by index, so that order must not
 * change afterwards. A part's tag is its number in the frame names.
 */
#include "gameplay/icons/ZVRobotSprite.h"

#include <cstdlib>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "gameplay/icons/IconKinds.h"
#include "platform/toolbox/GameToolbox.h"
#include "ui/sprites/PartAnimSprite.h"
#include "ui/sprites/SpriteAnimationManager.h"
#include "ui/sprites/SpritePart.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
constexpr engine::Size kRobotSize{30, 30};
constexpr float kFarLimbShade = 0.7f;
constexpr const char* kFarLimbs[] = {"back01", "back02", "back03"};
const engine::Color3B kWhite{255, 255, 255};

engine::Color3B shaded(engine::Color3B c) {
    // The fraction is cut off, so 255 becomes 178.
    auto channel = [](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * kFarLimbShade); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

void centreOn(engine::Sprite* child, const engine::Node* parent) {
    const engine::Size& s = parent->getContentSize();
    child->setPosition(s.width * 0.5f, s.height * 0.5f);
}
}  // namespace

ZVRobotSprite* ZVRobotSprite::create() {
    return engine::create<ZVRobotSprite>();
}

// Reads the two digits after the robot's own number: "robot_01_02_001.png" gives 2. A name too
// short to hold them gives -1, and two characters that are not digits give 0.
int ZVRobotSprite::partIdForFrame(std::string_view name) {
    if (name.size() < 11) return -1;
    return std::atoi(std::string(name.substr(9, 2)).c_str());
}

bool ZVRobotSprite::init() {
    if (!initWithType(kType)) return false;
    if (getAnimManager()) getAnimManager()->stopAnimations();
    ui::PartAnimSprite* body = getAnimatedSprite();
    // Without a body init must fail, because updateFrame and updateColors use it unchecked.
    if (!body) return false;
    setContentSize(kRobotSize);
    body->setPosition(kRobotSize.width * 0.5f, kRobotSize.height * 0.5f);

    glowHolder_ = engine::Node::create();
    glowHolder_->setVisible(false);
    body->addChild(glowHolder_, -1);
    for (const engine::Ref<ui::SpritePart>& part : body->getSpriteContainer()) {
        int id = partIdForFrame(part->getActiveFrame());
        // updateFrame prints this tag into file names and partWithTag searches by it. A part whose
        // frame name gives no number keeps the tag it had.
        if (id >= 0 && id != part->getTag()) part->setTag(id);
        engine::Sprite* overlay = engine::Sprite::create();
        part->addChild(overlay, -1);
        overlays_.push_back(overlay);
        engine::Sprite* glow = engine::Sprite::create();
        glowHolder_->addChild(glow);
        part->addFollower(glow);
        glows_.push_back(glow);
    }
    // Has to come after the loop, which sets the tags searched here. A body without this part gets
    // no boost sprite.
    if (ui::SpritePart* foot = partWithTag(kFootPart)) {
        fireBoost_ = ui::spriteNamed("fireBoost_001.png");
        fireBoost_->setAnchorPoint({0.5f, 1});
        const engine::Size& s = foot->getContentSize();
        fireBoost_->setPosition(s.width * 0.5f, s.height * 0.5f - 1);
        fireBoost_->setVisible(false);
        foot->addChild(fireBoost_, -2);
    }
    // Needs the overlays and glows made above, as it indexes both lists for each part.
    updateFrame(1);
    runAnimation("idle");
    return true;
}

ui::SpritePart* ZVRobotSprite::partWithTag(int tag) const {
    if (!getAnimatedSprite()) return nullptr;
    for (const engine::Ref<ui::SpritePart>& part : getAnimatedSprite()->getSpriteContainer())
        if (part->getTag() == tag) return part.get();
    return nullptr;
}

ui::SpritePart* ZVRobotSprite::getHeadSprite() const {
    return partWithTag(kHeadPart);
}

void ZVRobotSprite::updateFrame(int id) {
    robotId_ = clampIconId(id, 1, kMaxRobotId);
    const auto& parts = getAnimatedSprite()->getSpriteContainer();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ui::SpritePart* part = parts[i].get();
        char base[32];
        // Robot 2 with a part tagged 3 gives "robot_02_03", to which the endings for the main,
        // second colour and glow pictures are added.
        std::snprintf(base, sizeof base, "robot_%02d_%02d", robotId_, part->getTag());
        std::string b(base);
        part->updateDisplayFrame(b + "_001.png");
        // A picture missing from the cache leaves the overlay with the one from the robot shown
        // before.
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(b + "_2_001.png"))
            overlays_[i]->setSpriteFrame(f);
        // Centred again at each change, since the part's size can differ with its new frame.
        centreOn(overlays_[i], part);
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(b + "_glow_001.png"))
            glows_[i]->setSpriteFrame(f);
    }
}

void ZVRobotSprite::updateColor01(engine::Color3B c) {
    color1_ = c;
    updateColors();
}

void ZVRobotSprite::updateColor02(engine::Color3B c) {
    color2_ = c;
    updateColors();
}

void ZVRobotSprite::updateColors() {
    ui::PartAnimSprite* body = getAnimatedSprite();
    body->setColor(color1_);
    for (engine::Sprite* overlay : overlays_) overlay->setColor(color2_);
    bool hasFarLimbs = true;
    // The far limbs are shaded all together or not at all: one missing key leaves the whole body
    // in plain colours.
    for (const char* key : kFarLimbs) hasFarLimbs = hasFarLimbs && body->getSpriteForKey(key);
    if (!hasFarLimbs) return;
    for (const char* key : kFarLimbs) {
        ui::SpritePart* limb = body->getSpriteForKey(key);
        // Replaces the plain colour set on the whole body above, so the shading must come last. It
        // starts from color1_ and not from the limb's present colour, so repeated calls do not
        // darken it further.
        limb->setColor(shaded(color1_));
        if (!limb->getChildren().empty())
            if (auto* overlay = dynamic_cast<engine::Sprite*>(limb->getChildren().front().get()))
                overlay->setColor(shaded(color2_));
    }
}

void ZVRobotSprite::updateGlowColor(engine::Color3B c, bool exact) {
    // Without exact, any colour but white is adjusted first, and glowColor_ then holds the
    // adjusted one.
    if (!exact && !(c == kWhite)) c = platform::GameToolbox::transformColor(c, 0, -0.3f, 0.4f);
    glowColor_ = c;
    for (engine::Sprite* glow : glows_) glow->setColor(c);
}

void ZVRobotSprite::showGlow() {
    glowHolder_->setVisible(true);
}
void ZVRobotSprite::hideGlow() {
    glowHolder_->setVisible(false);
}
bool ZVRobotSprite::isGlowShown() const {
    return glowHolder_->isVisible();
}

void ZVRobotSprite::setOpacity(uint8_t opacity) {
    ui::AnimatedSprite::setOpacity(opacity);
    for (engine::Sprite* overlay : overlays_) overlay->setOpacity(opacity);
    if (getAnimatedSprite()) getAnimatedSprite()->setOpacity(opacity);
    // The glows take the opacity even while their holder is hidden, so showGlow needs no update.
    // Before init has filled the lists and made the body, a call reaches the base class alone.
    for (engine::Sprite* glow : glows_) glow->setOpacity(opacity);
}

}  // namespace gameplay
