/*
 * Builds the object for a catalogue id, gives it its per-id defaults and carries out its
 * placement, transform and activation. createWithKey picks the class and stores the id;
 * customSetup then turns that id's traits into type, hit box, look and colour flags, so it has to
 * run after the id is set. From then on the real position is startPos plus tempOffset, a flip
 * lives in the sign of the scale, and the transform setters pass changes on to the glow, the
 * colour sprite and the particle. activateObject puts the parts into the host's batches,
 * deactivateObject takes them out, and resetObject goes back to the start values.
 */
#include "objects/core/GameObject.h"

#include <array>
#include <cmath>
#include <unordered_set>

#include "art/objects/ObjectSizes.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/ObjectHost.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/AnimatedGameObject.h"
#include "objects/kinds/EffectGameObject.h"
#include "objects/kinds/RingObject.h"
#include "objects/kinds/StartPosObject.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "objects/setup/IdSet.h"
#include "objects/setup/ObjectTraits.h"
#include "platform/toolbox/Random.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace objects {

using engine::Vec2;

namespace {

// Run-time identities start here; 1 and 2 belong to the players.
constexpr int kFirstObjectID = 10;
int nextObjectID = kFirstObjectID;

constexpr IdRange kTeleportIds[] = {ObjectId::TeleportEntry, ObjectId::TeleportExit};

constexpr int kRandomPitId = 9;
constexpr int kAlternatingPitId = 135;
constexpr int kAlternatingPitFrames = 4;
// The frame the latest pit 135 showed, so that two in a row differ.
int lastAlternatingPitFrame = 1;

constexpr float kFireSpeedLow = 0.8f, kFireSpeedHigh = 1.2f;
constexpr double kFirePausedChance = 0.3;
constexpr float kFireMaxTimeOffset = 0.5f;
constexpr float kAudioScaleLow = 0.8f, kAudioScaleHigh = 1.2f;

engine::Size sizeInTable(std::string_view frame) {
    art::objects::ObjectSize size = art::objects::objectSize(frame);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

struct InternedFrame {
    std::string_view name;
    engine::Size size;  // untrimmed, in level units
};

// Frame names are kept once for the whole program: those of the catalogue
// where it holds them, the rest (a pit's random variant) in a set of their
// own. The size of a catalogue frame is looked up in the art's table once.
InternedFrame internFrame(std::string_view frame) {
    ObjectToolbox* toolbox = ObjectToolbox::sharedState();
    if (int id = toolbox->frameToId(frame)) {
        struct KnownSize {
            bool known = false;
            engine::Size size;
        };
        // Indexed by object id, so it relies on the catalogue giving ids no higher than
        // kMaxObjectId. Id 0 means the frame is not in the catalogue and does not get here.
        static std::array<KnownSize, kMaxObjectId + 1> sizes;
        KnownSize& s = sizes[id];
        std::string_view name = toolbox->intKeyToFrame(id);
        if (!s.known) s = {true, sizeInTable(name)};
        return {name, s.size};
    }
    // The returned name is a view into this set. Elements of an unordered_set stay where they are
    // when it grows, and nothing is erased here, so views handed out earlier remain valid.
    static std::unordered_set<std::string> names;
    std::string_view name = *names.emplace(frame).first;
    return {name, sizeInTable(name)};
}

// The text object is drawn in the letters of the font the game has loaded.
engine::Texture2D* textObjectTexture() {
    state::GameManager* gm = state::GameManager::sharedState();
    return engine::TextureCache::get()->addImage(gm->getFontTexture(gm->getLoadedFontIdx()));
}

constexpr std::string_view kEmptyTextStandIn = "A";
constexpr std::string_view kBigFontFile = "bigFont.fnt";
constexpr engine::Color3B kUnverifiedCoinColor{255, 175, 75};
constexpr float kMissingFrameCell = 30;

}  // namespace

GameObject::GameObject() = default;

void GameObject::updateTextObject(std::string_view text, bool bigFont) {
    if (text.empty() || text == " ") text = kEmptyTextStandIn;
    // The copy is finished before the stored string is replaced, so the text passed in may be a
    // view of that same string.
    textBlockString_.edit() = std::string(text);
    // The letters keep the tint they had (the editor's selection colour).
    const engine::Color3B tint =
        getChildrenCount() ? getChildren()[0]->getColor() : engine::Color3B(engine::colors::kWhite);
    // The old letters go after their tint was read above; in the other order there would be no
    // child left to read it from.
    removeAllChildren(true);
    // One sprite a letter, laid out by a label in the loaded font and moved
    // over to the object so that the letters draw in the object's batch.
    state::GameManager* gm = state::GameManager::sharedState();
    engine::Ref<engine::LabelBMFont> label = engine::LabelBMFont::create(
        *textBlockString_, bigFont ? std::string(kBigFontFile) : gm->getFontFile(gm->getLoadedFontIdx()));
    // Without a label the new string is still stored, but no letters are added.
    if (label) {
        engine::Size size = label->getContentSize();
        // The letters keep the positions they had in the label, so the object takes the label's
        // size to give them the same frame of reference.
        setContentSize(size);
        // A copy of the list, because removeChild changes the label's own list during the loop.
        // The references also keep a letter alive between leaving the label and joining the
        // object.
        std::vector<engine::Ref<engine::Node>> letters(label->getChildren().begin(),
                                                       label->getChildren().end());
        for (const engine::Ref<engine::Node>& letter : letters) {
            Vec2 p = letter->getPosition();
            label->removeChild(letter.get(), false);
            addChild(letter.get(), 0);
            letter->setPosition(p);
            if (editor_.isSelected && tint != engine::colors::kWhite) letter->setColor(tint);
        }
    }
    setDontDraw(true);
    look_.hasCustomChildren = true;
    markRectsDirty();
}

GameObject* GameObject::createWithKey(int id) {
    std::string_view frame = ObjectToolbox::sharedState()->intKeyToFrame(id);
    // Id 0 and ids without a frame give null, so callers have to check the result.
    if (id == 0 || frame.empty()) return nullptr;
    GameObject* object = nullptr;
    // The start position counts among the triggers but is a kind of its own.
    if (id == ObjectId::StartPos)
        object = StartPosObject::create();
    else if (isTriggerId(id))
        object = EffectGameObject::create(frame);
    else if (traitsFor(id).has(kRingObject))
        object = RingObject::create(frame);
    else if (inSet(kTeleportIds, id))
        object = TeleportPortalObject::create(frame);
    else if (!AnimatedGameObject::animationType(id).empty())
        object = AnimatedGameObject::create(id);
    else if (id == ObjectId::TextObject)
        object = createWithTexture(textObjectTexture());
    else
        object = createWithFrame(frame);
    // The key is stored after the object's init has run. customSetup looks up its traits by this
    // key and therefore belongs after this call, not inside init.
    if (object) object->setObjectKey(id);
    return object;
}

bool GameObject::isTriggerId(int id) {
    return traitsFor(id).has(kIsTrigger);
}

GameObject* GameObject::createWithFrame(std::string_view frame) {
    return engine::create<GameObject>(frame);
}

GameObject* GameObject::createWithTexture(engine::Texture2D* texture) {
    // A new object is deleted at once if its init fails. On success it is handed to the
    // autorelease pool, so a caller that wants to keep it must retain it or add it to a parent.
    GameObject* object = new GameObject();
    if (!object->initWithTexture(texture)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

bool GameObject::init(std::string_view frame) {
    if (!initWithSpriteFrameName(frame)) return false;
    // A frame the sheets lack is recorded by the frame cache; the object still
    // stands in one grid cell so that a level with it stays playable.
    if (getContentSize() == engine::Size()) setContentSize({kMissingFrameCell, kMissingFrameCell});
    // frame_ is a view, and the caller's text may be gone soon, so the interned name is kept
    // instead of the argument.
    InternedFrame interned = internFrame(frame);
    frame_ = interned.name;
    commonSetup();
    // The hit box is the frame's untrimmed size in level units, from the table
    // the art is drawn to: a sheet rounds sizes to whole pixels, differently
    // at each content scale, and a box must not change with the device.
    engine::Size size = interned.size;
    // commonSetup has already filled the box from the sprite's content size, so these two lines
    // must stay after it.
    box_.width = size.width;
    box_.height = size.height;
    return true;
}

engine::Size GameObject::frameSize() const {
    return sizeInTable(frame_);
}

bool GameObject::initWithTexture(engine::Texture2D* texture) {
    setObjType(kObjectType);
    if (!Sprite::initWithTexture(texture)) return false;
    commonSetup();
    return true;
}

// The part both init paths share. It needs the content size to be set already, since the hit box
// starts from it.
void GameObject::commonSetup() {
    // Read once at creation. The choice of host, the play effects and the invisible flag later go
    // by this stored value, not by the manager's current mode.
    editor_.editorMode = state::GameManager::sharedState()->getEditMode();
    colors_.spriteColor01 = ZVSpriteColor::create();
    // The main record has to exist before applyTraits, which sets the main part's default channel.
    colors_.spriteColor01->setDefaultColorMode(channel::Object);
    look_.objectZ = 2;
    engine::Size size = getContentSize();
    box_.width = size.width;
    box_.height = size.height;
    colors_.glowOpacityMod = 1;
    box_.scaleModX = box_.scaleModY = 1;
    placement_.startScaleX = placement_.startScaleY = 1;
    placement_.startRotation = 0;
    // Each object that passes through here takes the next number, the first one 10.
    // activatedByPlayer compares this identity with 1, so a number below the start value could be
    // mistaken for a player.
    mID_ = nextObjectID++;
    // The node's own scale only: the parts that follow it are not made yet.
    Node::setScaleX(1);  // NOLINT(bugprone-parent-virtual-call)
    Node::setScaleY(1);  // NOLINT(bugprone-parent-virtual-call)
    activation_.isActive = false;
    // Nothing has been worked out yet, so the cached rectangles start as stale.
    box_.textureRectDirty = box_.objectRectDirty = true;
}

// --- per-id set-up ---------------------------------------------------------------

void GameObject::customSetup() {
    applyTraits(traitsFor(objectKey_));
    if (objectKey_ == ObjectId::UserCoin) setupUserCoinColor();
}

// A user coin keeps its own colour; in another player's level whose coins the
// service has not verified it shows in bronze.
void GameObject::setupUserCoinColor() {
    // Set ahead of the editor check, so the lock holds in the editor as well; just the bronze tint
    // is limited to play.
    colors_.colorLocked = true;
    if (editor_.editorMode) return;
    ObjectSceneHost* host = currentSceneHost();
    const state::ZVGameLevel* level = host ? host->playedLevel() : nullptr;
    if (level && level->getCoinsVerified() == 0 && level->getLevelType() != state::ZVLevelType::Own)
        Sprite::setColor(kUnverifiedCoinColor);
}

// Copies the id's traits into the object's fields. The order matters: the box comes before the
// radius that may be derived from it, and the type before the switches that go by it. The Frame
// rule leaves the box as init made it.
void GameObject::applyTraits(const IdTraits& t) {
    const bool inEditor = editor_.editorMode;
    type_ = t.type;
    look_.objectZ = t.objectZ;
    look_.zLayer = t.zLayer;
    setDefaultMainColorMode(t.mainChannel);

    switch (t.box) {
        case BoxRule::Frame:
            break;
        case BoxRule::Fixed:
            box_.width = t.boxSize.width, box_.height = t.boxSize.height;
            break;
        case BoxRule::FrameHeight:
            // The height from init is kept; just the width comes from the traits.
            box_.width = t.boxSize.width;
            break;
        case BoxRule::TwiceHeight:
            // A square of twice the table height: a frame 20 units high gives a box of 40 by 40.
            box_.width = box_.height = 2 * frameSize().height;
            break;
    }
    box_.rectOffset = t.rectOffset;
    box_.scaleModX = t.scaleModX;
    box_.scaleModY = t.scaleModY;
    if (t.radiusRule == RadiusRule::Fixed) box_.radius = t.radius;
    // The trait's radius is a factor here: 0.5 with a box 30 wide gives 15. The width is the one
    // set by the box rule, before the ring types further down get their fixed 30.
    if (t.radiusRule == RadiusRule::WidthFactor) box_.radius = box_.width * t.radius;

    look_.addToBatch2 = t.has(kAddToBatch2);
    colors_.colorOnTop = t.has(kColorOnTop);
    look_.isTintObject = t.has(kTintObject);
    look_.dontFade = t.has(kDontFade);
    look_.dontFadeTinted = t.has(kDontFadeTinted);
    colors_.childrenKeepColor = t.has(kChildrenKeepColor);
    if (t.has(kColorLockedBlack)) {
        Sprite::setColor(engine::colors::kBlack);
        colors_.colorLocked = true;
    }
    look_.invisibleMode = t.has(kInvisibleMode);
    colors_.glowUseBGColor = t.has(kGlowUseBGColor);
    look_.useSpecialLight = t.has(kUseSpecialLight);
    box_.slope.damaging = t.has(kDamaging);
    look_.useAudioScale = t.has(kUseAudioScale);
    if (t.has(kCustomAudioScale)) {
        look_.customAudioScale = true;
        look_.minAudioScale = kAudioScaleLow;
        look_.maxAudioScale = kAudioScaleHigh;
    }
    // lockColorAsChild keeps deactivateObject from detaching the colour sprite, and
    // colorSpriteIsChild keeps the transform setters from moving it a second time. An id without
    // the trait leaves both as they were.
    if (t.has(kColorAsChild)) colors_.lockColorAsChild = colors_.colorSpriteIsChild = true;
    colors_.neverBlends = t.has(kNeverBlends);
    box_.useCustomContentSize = t.has(kCustomContentSize);
    activation_.touchTriggered = t.has(kTouchTriggered);
    colors_.glowOpacityMod = t.glowOpacityMod;
    placement_.lockTempOffsetX = t.has(kLockTempOffsetX);
    // In the editor these flags keep their defaults, so an object that is invisible in play still
    // gets shown there and none registers as a state object.
    if (!inEditor) {
        activation_.isInvisible = t.has(kInvisibleInPlay);
        activation_.isStateObject = t.has(kStateObject);
    }

    if (objectKey_ == kRandomPitId) {
        // Rounding makes the middle variant the likeliest: draws from 0.25 up to 0.75 give 2,
        // lower ones 1 and higher ones 3. The hit box was settled above and does not change with
        // the picture.
        int n = 1 + static_cast<int>(std::lround(2 * platform::randomUnit()));
        setFrameName(fmt::format("pit_{:02d}_001.png", n));
    } else if (objectKey_ == kAlternatingPitId) {
        int n = 1 + static_cast<int>(std::lround(3 * platform::randomUnit()));
        // A repeat moves on to the next frame, and past the last it wraps to the first. With 4
        // shown before, a draw of 4 becomes 5 and then 1; with 2 shown before, a draw of 2 becomes
        // 3.
        if (n == lastAlternatingPitFrame) ++n;
        if (n > kAlternatingPitFrames) n = 1;
        lastAlternatingPitFrame = n;
        setFrameName(fmt::format("pit_b_{:02d}_001.png", n));
    }
    if (t.has(kRandomFire)) {
        AnimationState& a = animation_.edit();
        a.animationSpeed = platform::randRange(kFireSpeedLow, kFireSpeedHigh);
        // About three fires in ten start paused, with a pause length of -1 that resetObject
        // restores. The others start up to half a second into the animation, so that neighbours do
        // not flicker in step.
        if (platform::randomUnit() < kFirePausedChance) {
            a.animationStartsPaused = true;
            a.animationPauseLength = -1;
        } else {
            a.animationTimeOffset = platform::randRange(0, kFireMaxTimeOffset);
        }
    }
    if (inEditor && t.has(kTriggerLabel)) editor_.showsTriggerLabel = true;

    // These types get a box of 30 by 30 whatever the box rule above gave them.
    switch (type_) {
        case GameObjectType::Unnamed1:
        case GameObjectType::JumpRing:
        case GameObjectType::LowJumpRing:
        case GameObjectType::GravityRing:
        case GameObjectType::GravityJumpRing:
            box_.width = box_.height = 30;
            break;
        default:
            break;
    }
    // Adds the tint flag for these types even where the traits do not set it, so it has to follow
    // the assignment from the traits.
    switch (type_) {
        case GameObjectType::Solid:
        case GameObjectType::Hazard:
        case GameObjectType::Breakable:
        case GameObjectType::Slope:
            look_.isTintObject = true;
            break;
        default:
            break;
    }
    isTriggerSaved_ = isTrigger();
    if (!inEditor) setupPlayEffects(t);
}

// Changes the picture and the name, not the hit box. If the frame cache has no such frame, the old
// picture stays while the name changes.
void GameObject::setFrameName(std::string_view frame) {
    frame_ = internFrame(frame).name;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->frameForKey(frame)) setSpriteFrame(f);
}

// --- identity --------------------------------------------------------------------

bool GameObject::traitsHaveEditorToggle() const {
    return traitsFor(objectKey_).has(kEditorToggle);
}

bool GameObject::isTrigger() const {
    return traitsFor(objectKey_).has(kIsTrigger);
}
bool GameObject::isSpawnableTrigger() const {
    return traitsFor(objectKey_).has(kSpawnableTrigger);
}
bool GameObject::isColorTrigger() const {
    return traitsFor(objectKey_).has(kColorTrigger);
}
bool GameObject::isSpecialObject() const {
    return traitsFor(objectKey_).has(kSpecialObject);
}

// Goes by the type, which is Solid until the per-id set-up has run, so a fresh object answers
// false.
bool GameObject::canRotateFree() const {
    return type_ != GameObjectType::Solid && type_ != GameObjectType::Breakable &&
           type_ != GameObjectType::Slope;
}

// Numbers outside 0 to 3 are pulled to the nearest end: 7 gives rod_ball_03_001.png and -1 gives
// rod_ball_00_001.png.
std::string GameObject::getBallFrame(int n) {
    return fmt::format("rod_ball_{:02d}_001.png", std::clamp(n, 0, 3));
}

// The first match wins, so an object with both the second batch and the random fire trait gives 1,
// not 3. activateObject passes the result to the host, with 0 replaced by 5 for the glow.
int GameObject::getParentMode() const {
    if (editor_.showsTriggerLabel) return 4;
    if (look_.addToBatch2) return 1;
    if (objectKey_ == ObjectId::TextObject) return 2;
    if (traitsFor(objectKey_).has(kRandomFire)) return 3;
    return 0;
}

// --- placement and transform -----------------------------------------------------

void GameObject::markRectsDirty() {
    box_.objectRectDirty = box_.orientedRectDirty = box_.textureRectDirty = true;
}

void GameObject::setStartPos(Vec2 p) {
    // Compared before the assignment below, after which the two would be equal and a move would go
    // unnoticed.
    if (!(p == placement_.startPos)) markRectsDirty();
    placement_.startPos = p;
    placement_.lastPosition = p;
    setPosition(p);
}

void GameObject::updateStartPos() {
    // The reverse of getRealPosition: a node at x 105 with a temporary offset of 5 has its start
    // at 100.
    Vec2 p = getPosition() - placement_.tempOffset;
    if (!(p == placement_.startPos)) markRectsDirty();
    placement_.startPos = p;
}

void GameObject::updateStartValues() {
    // Makes the present position, flips and rotation the ones resetObject returns to.
    updateStartPos();
    placement_.startFlipX = placement_.flipX;
    placement_.startFlipY = placement_.flipY;
    placement_.startRotation = getRotation();
}

void GameObject::setTempOffset(float x, float y) {
    // With the lock on, x keeps its value and y still changes; addToTempOffset follows the same
    // rule.
    if (!placement_.lockTempOffsetX) placement_.tempOffset.x = x;
    placement_.tempOffset.y = y;
}

void GameObject::addToTempOffset(float dx, float dy) {
    if (!placement_.lockTempOffsetX) placement_.tempOffset.x += dx;
    placement_.tempOffset.y += dy;
}

// Shows the effect of a changed start position or offset. It marks no rectangle as stale, so a
// caller that needs new ones has to set the dirty flags itself.
void GameObject::quickUpdatePosition() {
    Vec2 p = getRealPosition();
    // The quick path: the sprite and its separate colour part move, nothing else.
    Sprite::setPosition(p);  // NOLINT(bugprone-parent-virtual-call)
    if (colors_.colorSprite && !colors_.colorSpriteIsChild) colors_.colorSprite->setPosition(p);
}

void GameObject::setPosition(const Vec2& p) {
    SpritePlus::setPosition(p);
    if (engine::ParticleSystem* particle = effects_->particle.get())
        particle->setPosition(p + particlePlace());
    if (colors_.glowSprite) colors_.glowSprite->setPosition(p);
    // A colour sprite that is a child already moves with its parent; setting the object's position
    // on it too would shift it twice. The rotation and scale setters make the same check.
    if (colors_.colorSprite && !colors_.colorSpriteIsChild) colors_.colorSprite->setPosition(p);
}

void GameObject::setRotation(float degrees) {
    SpritePlus::setRotation(degrees);
    box_.objectRectDirty = box_.orientedRectDirty = true;
    if (colors_.glowSprite) colors_.glowSprite->setRotation(degrees);
    if (colors_.colorSprite && !colors_.colorSpriteIsChild) colors_.colorSprite->setRotation(degrees);
    if (engine::ParticleSystem* particle = effects_->particle.get()) particle->setRotation(degrees);
    // True just for exact quarter turns to the side: 90, -90, 270 and -270. Angles such as 180, 45
    // or 450 give false.
    float a = std::fabs(degrees);
    box_.isRotated = (a == 90 || a == 270);
}

void GameObject::setScale(float s) {
    // Goes through the two axis setters so that the glow, the colour sprite and the particle
    // follow.
    setScaleX(s);
    setScaleY(s);
}

void GameObject::setScaleX(float s) {
    SpritePlus::setScaleX(s);
    box_.orientedRectDirty = true;
    if (colors_.glowSprite) colors_.glowSprite->setScaleX(s);
    if (colors_.colorSprite && !colors_.colorSpriteIsChild) colors_.colorSprite->setScaleX(s);
    // A particle that pulses with the music keeps its own scale.
    engine::ParticleSystem* particle = effects_->particle.get();
    if (particle && !look_.useAudioScale) particle->setScaleX(s);
}

void GameObject::setScaleY(float s) {
    SpritePlus::setScaleY(s);
    box_.orientedRectDirty = true;
    if (colors_.glowSprite) colors_.glowSprite->setScaleY(s);
    if (colors_.colorSprite && !colors_.colorSpriteIsChild) colors_.colorSprite->setScaleY(s);
    engine::ParticleSystem* particle = effects_->particle.get();
    if (particle && !look_.useAudioScale) particle->setScaleY(s);
}

// Flipping is a negative scale, so the glow and colour parts follow it too.
void GameObject::setFlipX(bool flip) {
    // Setting the same flip again must do nothing, since negating the scale a second time would
    // undo it.
    if (flip == placement_.flipX) return;
    placement_.flipX = flip;
    setScaleX(-getScaleX());
}

void GameObject::setFlipY(bool flip) {
    if (flip == placement_.flipY) return;
    placement_.flipY = flip;
    setScaleY(-getScaleY());
}

// Takes a scale without the flip's sign and applies the custom scale to it: 1 with a custom scale
// of 0.5 on a flipped object sets -0.5.
void GameObject::setRScaleX(float s) {
    float v = s * box_.customScale;
    setScaleX(placement_.flipX ? -v : v);
}

void GameObject::setRScaleY(float s) {
    float v = s * box_.customScale;
    setScaleY(placement_.flipY ? -v : v);
}

void GameObject::setRScale(float s) {
    setRScaleX(s);
    setRScaleY(s);
}

float GameObject::getRScaleX() const {
    // Takes the flip's sign off again but leaves the custom scale in, so after setRScaleX(1) with
    // a custom scale of 0.5 this returns 0.5, not 1.
    return placement_.flipX ? -getScaleX() : getScaleX();
}
float GameObject::getRScaleY() const {
    return placement_.flipY ? -getScaleY() : getScaleY();
}

void GameObject::updateCustomScale(float s) {
    // Two decimals, as the save string keeps it.
    box_.customScale = static_cast<float>(std::strtod(fmt::format("{:.2f}", s).c_str(), nullptr));
    // The custom scale takes effect in setRScaleX and setRScaleY, so they are run again with a
    // factor of 1. A value of 1.239 is stored as 1.24 and applied as that.
    setRScale(1);
    box_.textureRectDirty = box_.objectRectDirty = true;
}

// --- activation ------------------------------------------------------------------

ObjectBatchHost* GameObject::batchHost() const {
    if (editor_.editorMode) return currentEditorHost();
    return currentPlayHost();
}

void GameObject::activateObject() {
    // Cancels a hide that deactivateObject has put off, even if the object is already active.
    activation_.shouldHide = false;
    if (activation_.isActive || activation_.isDestroyed) return;
    activation_.isActive = true;
    // An invisible object counts as active but gets no parent, glow or action. The flag is set
    // first, so a later deactivateObject still does its part.
    if (activation_.isInvisible) return;
    // Shown, the object borrows its particle; hidden, it gives it back.
    setVisible(true);
    ObjectPlayHost* play = editor_.editorMode ? nullptr : currentPlayHost();
    if (activation_.isStateObject && play) play->registerStateObject(this);
    addMainSpriteToParent(false);
    if (colors_.glowSprite) {
        if (ObjectBatchHost* host = batchHost()) {
            int mode = getParentMode();
            // The glow uses mode 5 where the object itself uses 0, and otherwise shares the
            // object's mode.
            engine::Node* parent = host->parentForZLayer(getObjectZLayer(), true, mode == 0 ? 5 : mode);
            if (parent && colors_.glowSprite->getParent() != parent) {
                // Removed without cleanup, and glowSprite still holds a reference, so the sprite
                // survives the change of parent.
                colors_.glowSprite->removeFromParentAndCleanup(false);
                parent->addChild(colors_.glowSprite.get(), -1000);
            }
        }
    }
    addColorSpriteToParent(false);
    // deactivateObject stops this action, so it is started again here. The check by tag keeps a
    // second copy from running on the same target.
    if (effects_->hasMyAction && effects_->myAction) {
        engine::Node* target = actionTarget();
        if (target && !target->getActionByTag(ObjectEffects::kMyActionTag))
            target->runAction(effects_->myAction.get());
    }
}

// Hiding takes two calls unless hideNow is set: the first just marks the object and returns, the
// second takes it out. An activateObject in between clears the mark, so an object missed by a
// single pass does not flicker.
void GameObject::deactivateObject(bool hideNow) {
    if (hideNow) activation_.shouldHide = true;
    if (!activation_.shouldHide) {
        activation_.shouldHide = true;
        return;
    }
    if (!activation_.isActive) return;
    activation_.isActive = false;
    setVisible(false);
    if (activation_.isStateObject && !editor_.editorMode)
        if (ObjectPlayHost* play = currentPlayHost()) play->unregisterStateObject(this);
    // This drops the parent's reference, so whoever deactivates the object must hold one of their
    // own if it is to be shown again.
    removeFromParentAndCleanup(false);
    colors_.addedToBlend = false;
    if (colors_.glowSprite) colors_.glowSprite->removeFromParentAndCleanup(false);
    // A colour sprite locked as a child stays attached and leaves together with the object.
    if (colors_.colorSprite && !colors_.lockColorAsChild)
        colors_.colorSprite->removeFromParentAndCleanup(false);
    if (engine::Node* target = actionTarget()) target->stopActionByTag(ObjectEffects::kMyActionTag);
}

void GameObject::resetObject() {
    activation_.activatedByP1 = activation_.activatedByP2 = false;
    // activateObject refuses a destroyed object, so this has to be cleared before it can be shown
    // again.
    activation_.isDestroyed = activation_.forceTransparent = false;
    resetGroupDisabled();
    setRotation(placement_.startRotation);
    setFlipX(placement_.startFlipX);
    setFlipY(placement_.startFlipY);
    // Checked first because edit() would create the animation group for an object that has none.
    if (animation_.made()) {
        AnimationState& a = animation_.edit();
        a.animationTimeShift = 0;
        a.animationPauseLength = a.animationStartsPaused ? -1 : 0;
    }
    if (!(placement_.tempOffset == Vec2())) {
        placement_.tempOffset = {};
        box_.textureRectDirty = box_.objectRectDirty = true;
    }
    // Taken after the offset is cleared, so the last position equals the start position.
    placement_.lastPosition = getRealPosition();
    if (effects_->hasMyAction && effects_->actionOnChild)
        if (engine::Node* child = getChildByTag(1)) {
            engine::Size size = child->getContentSize();
            child->setPosition({size.width / 2, size.height / 2});
        }
}

void GameObject::triggerObject() {
    // Objects other than speed portals have no entry and return at once. Without a play host, as
    // in the editor, nothing happens either.
    const ObjectId::SpeedPortal* portal = ObjectId::speedPortal(objectKey_);
    if (!portal) return;
    if (ObjectPlayHost* play = currentPlayHost()) {
        play->updateTimeMod(state::speedFactor(portal->speed), false);
        playShineEffect();
        play->addToSpeedObjects(this);
    }
}

void GameObject::triggerActivated() {
    activation_.activatedByP1 = activation_.activatedByP2 = true;
}

// Sets both flags, while powerOffObject clears just poweredOn. updateState therefore leaves the
// object powered as long as stateVar is still set.
void GameObject::powerOnObject() {
    activation_.stateVar = activation_.poweredOn = true;
}
void GameObject::powerOffObject() {
    activation_.poweredOn = false;
}
void GameObject::updateState() {
    if (!activation_.stateVar) powerOffObject();
}

void GameObject::activatedByPlayer(const GameObject* player) {
    // Identity 1 is the first player; any other identity is counted as the second.
    // hasBeenActivatedByPlayer reads the flags by the same rule.
    if (player->getM_ID() == 1)
        activation_.activatedByP1 = true;
    else
        activation_.activatedByP2 = true;
}

bool GameObject::hasBeenActivatedByPlayer(const GameObject* player) const {
    return player->getM_ID() == 1 ? activation_.activatedByP1 : activation_.activatedByP2;
}

bool GameObject::waitingForActivation() const {
    return !activation_.waitsForX() && !hasBeenActivated();
}

}  // namespace objects
