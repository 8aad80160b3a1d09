// GameObject: colour channels of the two parts, the colour update, blending
// and batch placement, the glow, and the editor's colouring.

#include <cstdlib>

#include "engine/render/SpriteFrameCache.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectHost.h"
#include "objects/setup/ObjectTraits.h"
#include "state/manager/GameManager.h"

namespace objects {

using engine::Color3B;

namespace {

constexpr std::string_view kFrameSuffix = "_001.png";
constexpr std::string_view kLightSquareColorFrame = "lightsquare_04_05_color_001.png";

// Replaces the hits from left to right and does not search the inserted text again. The searched
// text must not be empty: it would be found at the same position forever and the loop would not
// end.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos)).append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Opacity 250 and above counts as full, so a fade that ends a step short still shows solid.
constexpr int kFullOpacityFrom = 250;
// One 250th, so the scale meets kFullOpacityFrom without a jump: opacity 125 gives 0.5, 249 gives
// 0.996, and from 250 on the factor stays 1.
constexpr float kOpacityStep = 0.004f;
constexpr int kParticleStopOpacity = 50;
// Shade pieces sit under the object's other pieces.
constexpr int kBlackChildZ = -2;
constexpr float kSelectedSecondaryFactor = 0.8f;
constexpr int kGreenNear = 20;
constexpr Color3B kSelectGreen{0, 255, 0};
constexpr Color3B kSelectGreenAlternative{150, 255, 0};
constexpr int kLabelTag = 999;
// A child with this tag follows the object's colour even when childrenKeepColor is set, and takes
// the object's opacity without childOpacityFactor.
constexpr int kKeepColorTag = 997;

constexpr platform::HSVValue kLighterShift{0, 0.65f, 0.15f, false, true};

struct EditorChannelColor {
    int channel;
    Color3B color;
};
constexpr EditorChannelColor kEditorChannelColors[] = {
    {1, {255, 150, 255}},  {2, {255, 255, 150}},    {3, {150, 255, 255}},    {4, {150, 255, 150}},
    {1003, {255, 255, 0}}, {1005, {175, 150, 255}}, {1006, {255, 150, 150}}, {1007, {75, 175, 255}},
};
constexpr Color3B kEditorInvisibleColor{255, 127, 0};
constexpr Color3B kEditorPalette[] = {
    {210, 255, 167}, {167, 255, 167}, {165, 255, 209}, {167, 255, 255}, {166, 209, 255}, {167, 167, 255},
    {209, 166, 255}, {255, 167, 255}, {255, 166, 209}, {255, 167, 167}, {255, 209, 166}, {255, 255, 167},
};
constexpr int kFirstPaletteChannel = 5, kLastPaletteChannel = 998;

engine::Sprite* spriteOfFrame(std::string_view frame) {
    return engine::Sprite::createWithSpriteFrameName(frame);
}

}  // namespace

// --- channels --------------------------------------------------------------------

int GameObject::getMainColorMode() const {
    // A part without a colour record reads as mode 0, and the setters below do nothing for it, so
    // createSpriteColor has to run before a mode can be stored.
    return colors_.spriteColor01 ? colors_.spriteColor01->getColorMode() : 0;
}
int GameObject::getSecondaryColorMode() const {
    return colors_.spriteColor02 ? colors_.spriteColor02->getColorMode() : 0;
}
void GameObject::setMainColorMode(int m) {
    if (colors_.spriteColor01) colors_.spriteColor01->setCustomColorMode(m);
}
void GameObject::setSecondaryColorMode(int m) {
    if (colors_.spriteColor02) colors_.spriteColor02->setCustomColorMode(m);
}
void GameObject::resetMainColorMode() {
    if (colors_.spriteColor01) colors_.spriteColor01->resetCustomColorMode();
}
void GameObject::resetSecondaryColorMode() {
    if (colors_.spriteColor02) colors_.spriteColor02->resetCustomColorMode();
}
void GameObject::setDefaultMainColorMode(int m) {
    if (colors_.spriteColor01) colors_.spriteColor01->setDefaultColorMode(m);
}
void GameObject::setDefaultSecondaryColorMode(int m) {
    if (colors_.spriteColor02) colors_.spriteColor02->setDefaultColorMode(m);
}

// Part 1 is the main part and any other number the secondary one. An existing record is kept with
// its settings; a new secondary record starts with default channel 1.
void GameObject::createSpriteColor(int part) {
    if (part == 1 && !colors_.spriteColor01) {
        colors_.spriteColor01 = ZVSpriteColor::create();
    } else if (part != 1 && !colors_.spriteColor02) {
        colors_.spriteColor02 = ZVSpriteColor::create();
        colors_.spriteColor02->setDefaultColorMode(1);
    }
}

bool GameObject::canChangeMainColor() const {
    return colors_.spriteColor01 && colors_.spriteColor01->getDefaultColorMode() != 0;
}
bool GameObject::canChangeSecondaryColor() const {
    return colors_.spriteColor02 && colors_.spriteColor02->getDefaultColorMode() != 0;
}

// True for an object whose single coloured part counts as its detail colour: it has no secondary
// colour, and its main record defaults to a channel other than 0 and the object channel.
bool GameObject::isColorObject() const {
    if (hasSecondaryColor() || !colors_.spriteColor01) return false;
    int d = colors_.spriteColor01->getDefaultColorMode();
    return d != 0 && d != channel::Object;
}

// Maps the editor-like numbering of 1 for base and 2 for detail to the records. For a colour
// object the main record answers to 2 and nothing answers to 1, so callers must expect null.
ZVSpriteColor* GameObject::getRelativeSpriteColor(int which) const {
    if (which == 2) return isColorObject() ? colors_.spriteColor01.get() : colors_.spriteColor02.get();
    return isColorObject() ? nullptr : colors_.spriteColor01.get();
}

// Copies a part only where both objects have a record for it. The other's current mode is stored
// here as a custom mode; its default mode is not carried over.
void GameObject::duplicateColorMode(GameObject* other) {
    if (colors_.spriteColor01 && other->colors_.spriteColor01) {
        colors_.spriteColor01->setCustomColorMode(other->getMainColorMode());
        colors_.spriteColor01->setHSVValue(other->colors_.spriteColor01->getHSVValue());
    }
    if (colors_.spriteColor02 && other->colors_.spriteColor02) {
        colors_.spriteColor02->setCustomColorMode(other->getSecondaryColorMode());
        colors_.spriteColor02->setHSVValue(other->colors_.spriteColor02->getHSVValue());
    }
}

// Only the colour trigger stores its channel per object; for other ids the channel follows from
// the id alone.
int GameObject::getColorIndex() const {
    if (objectKey_ == ObjectId::ColorTrigger) return colors_.customColorIdx;
    return ObjectId::fixedColorChannel(objectKey_);
}

// --- frames and sprites ----------------------------------------------------------

std::string GameObject::getColorFrame(std::string_view frame) {
    // Swaps the frame's ending, so a_001.png becomes a_color_001.png. A name without that ending
    // comes back unchanged.
    return replaceAll(frame, kFrameSuffix, "_color_001.png");
}
std::string GameObject::getGlowFrame(std::string_view frame) {
    return replaceAll(frame, kFrameSuffix, "_glow_001.png");
}
// Writes a literal 0 before n, so n is meant to be a single digit: persp_blockb with 3 gives
// persp_blockb_03_001.png, while 10 would give _010.
std::string GameObject::perspectiveFrame(std::string_view base, int n) {
    return fmt::format("{}_0{}_001.png", base, n);
}
std::string GameObject::perspectiveColorFrame(std::string_view base, int n) {
    return getColorFrame(perspectiveFrame(base, n));
}

void GameObject::addColorSprite() {
    const IdTraits& t = traitsFor(objectKey_);
    switch (t.colorSprite) {
        case ColorSpriteRule::None:
            return;
        case ColorSpriteRule::ColorFrame:
            addCustomColorChild(getColorFrame(frame_));
            break;
        case ColorSpriteRule::LightSquare:
            addCustomColorChild(kLightSquareColorFrame);
            break;
        case ColorSpriteRule::OwnFrameHidden:
            addCustomColorChild(frame_);
            // The sprite exists so that the secondary part has a record and a colour, but it is
            // not drawn over the identical main frame.
            colors_.colorSprite->setDontDraw(true);
            break;
    }
    // Has to come after the sprite is added: addCustomColorChild creates the secondary record, and
    // without one this call does nothing. It replaces the default channel 1 set on creation.
    setDefaultSecondaryColorMode(t.secondaryChannel);
}

// Detaches an earlier colour sprite first, as replacing the pointer alone would leave it under its
// parent. The new sprite has no parent yet; addColorSpriteToParent chooses one once the blending
// is known.
void GameObject::addCustomColorChild(std::string_view frame) {
    if (colors_.colorSprite) colors_.colorSprite->removeFromParentAndCleanup(true);
    colors_.colorSprite = spriteOfFrame(frame);
    colors_.colorSprite->setPosition(getPosition());
    createSpriteColor(2);
}

// Leaves the secondary colour record in place, so its channel and HSV shift are still there if a
// sprite is added again.
void GameObject::removeColorSprite() {
    if (colors_.colorSprite) colors_.colorSprite->removeFromParentAndCleanup(true);
    colors_.colorSprite = nullptr;
}

void GameObject::addGlow() {
    if (editor_.editorMode) return;
    // Performance mode drops the glow, except on objects in invisible mode, which keep it.
    if (state::GameManager::sharedState()->getPerformanceMode() && !look_.invisibleMode) return;
    if (!traitsFor(objectKey_).has(kHasGlow)) return;
    createGlow(getGlowFrame(frame_));
}

// Replaces any earlier glow and gives the new one the object's position, but does not attach it to
// a parent.
void GameObject::createGlow(std::string_view frame) {
    removeGlow();
    colors_.glowSprite = spriteOfFrame(frame);
    colors_.glowSprite->setPosition(getPosition());
    colors_.glowSprite->setOpacity(255);
}

void GameObject::removeGlow() {
    if (colors_.glowSprite) colors_.glowSprite->removeFromParentAndCleanup(true);
    colors_.glowSprite = nullptr;
}

// The offset counts from the middle of this object, not from its corner: with a content size of 30
// by 30, an offset of {5, 0} puts the piece at {20, 15}.
engine::Sprite* GameObject::addCustomChild(std::string_view frame, engine::Vec2 offset, int z) {
    engine::Sprite* piece = spriteOfFrame(frame);
    engine::Size size = getContentSize();
    piece->setPosition(engine::Vec2(size.width / 2, size.height / 2) + offset);
    addChild(piece, z);
    look_.hasCustomChildren = true;
    return piece;
}

engine::Sprite* GameObject::addCustomBlackChild(std::string_view frame, float opacity, bool asColorSprite) {
    // On this path the opacity is not used and the piece is not blackened; it becomes the colour
    // sprite and follows the secondary channel.
    if (asColorSprite) {
        addCustomColorChild(frame);
        return colors_.colorSprite.get();
    }
    engine::Sprite* piece = addCustomChild(frame, {}, kBlackChildZ);
    piece->setColor(engine::colors::kBlack);
    piece->setOpacity(static_cast<uint8_t>(opacity * 255));
    // One factor serves all the object's custom children, so the last call decides it. Together
    // with childrenKeepColor it keeps later colour and opacity updates from undoing the black
    // shade: with 0.5, object opacity 200 gives the piece 100.
    colors_.childOpacityFactor = opacity;
    colors_.childrenKeepColor = true;
    return piece;
}

engine::Sprite* GameObject::addInternalChild(engine::Sprite* parent, std::string_view frame,
                                             engine::Vec2 offset) {
    // Lets the two wrappers below be called for an object that has no colour sprite or glow; they
    // then return null.
    if (!parent) return nullptr;
    engine::Sprite* piece = spriteOfFrame(frame);
    engine::Size size = parent->getContentSize();
    piece->setPosition(engine::Vec2(size.width / 2, size.height / 2) + offset);
    parent->addChild(piece, -1);
    return piece;
}

engine::Sprite* GameObject::addInternalCustomColorChild(std::string_view frame, engine::Vec2 offset) {
    return addInternalChild(colors_.colorSprite.get(), frame, offset);
}

engine::Sprite* GameObject::addInternalGlowChild(std::string_view frame, engine::Vec2 offset) {
    return addInternalChild(colors_.glowSprite.get(), frame, offset);
}

// --- the colour update -----------------------------------------------------------

void GameObject::saveActiveColors() {
    colors_.savedMainColorMode = getMainColorMode();
    colors_.savedSecondaryColorMode = getSecondaryColorMode();
    colors_.savedMainHSVEnabled = colors_.spriteColor01 && colors_.spriteColor01->getEnableHSV();
    colors_.savedSecondaryHSVEnabled = colors_.spriteColor02 && colors_.spriteColor02->getEnableHSV();
    // The editor colours its objects through updateObjectEditorColor, so no channel nodes are
    // looked up there.
    if (editor_.editorMode) return;
    setupColorSprite(colors_.savedMainColorMode, true);
    setupColorSprite(colors_.savedSecondaryColorMode, false);
}

void GameObject::setupColorSprite(int c, bool isMain) {
    ObjectPlayHost* play = currentPlayHost();
    ObjectEffectHost* effects = play ? play->effects() : nullptr;
    // Null without a play host, without effects or for a channel that has no slot; the colour then
    // falls back to white and the channel opacity to 1.
    engine::Node* node = (effects && channel::hasSlot(c)) ? effects->getColorSprite(c) : nullptr;
    (isMain ? colors_.mainColorNode : colors_.secondaryColorNode) = node;
}

Color3B GameObject::getActiveColorForMode(int c, bool isMain) {
    if (c == channel::None || c == channel::White) return engine::colors::kWhite;
    if (c == channel::Black) return engine::colors::kBlack;
    ObjectPlayHost* play = currentPlayHost();
    ObjectEffectHost* effects = play ? play->effects() : nullptr;
    // The lighter channel has no colour of its own: it shifts a base colour by kLighterShift.
    // Without effects the base is returned unshifted.
    if (c == channel::Lighter) {
        Color3B base;
        if (isMain) {
            base = colors_.mainColorNode ? colors_.mainColorNode->getColor() : engine::colors::kWhite;
        } else {
            // Reads the colour the main part shows now, so updateMainColor has to run before
            // updateSecondaryColor, or the detail follows the previous colour.
            base = getColor();
        }
        return effects ? effects->colorForEffect(base, kLighterShift) : base;
    }
    engine::Node* node = isMain ? colors_.mainColorNode.get() : colors_.secondaryColorNode.get();
    return node ? node->getColor() : engine::colors::kWhite;
}

// Applies the steps in a fixed order: channel colour, then group colour, then the part's own HSV
// shift, which therefore acts on the group's result.
Color3B GameObject::colorForMode(int c, bool isMain) {
    Color3B color = c < 1 ? engine::colors::kWhite : getActiveColorForMode(c, isMain);
    // A secondary part on the lighter channel is left out because its base is the main part's
    // shown colour, which already includes the groups; they would otherwise count twice.
    if (groups_.groupCount > 0 && (isMain || c != channel::Lighter))
        color = groupColor(color, isMain && !colors_.isDetailColorObject);
    bool hsv = isMain ? colors_.savedMainHSVEnabled : colors_.savedSecondaryHSVEnabled;
    ZVSpriteColor* record = isMain ? colors_.spriteColor01.get() : colors_.spriteColor02.get();
    if (hsv && record) {
        ObjectPlayHost* play = currentPlayHost();
        if (ObjectEffectHost* effects = play ? play->effects() : nullptr)
            color = effects->colorForEffect(color, record->getHSVValue());
    }
    return color;
}

// Multiplies the channel's opacity with that of the groups. A channel at 125 and a group factor of
// 0.5 give 0.25, which setOpacity later applies to the object's own opacity.
float GameObject::opacityModForMode(int c, bool isMain) {
    if (c < 1) return 1;
    float factor = 1;
    engine::Node* node = isMain ? colors_.mainColorNode.get() : colors_.secondaryColorNode.get();
    if (node && node->getOpacity() < kFullOpacityFrom) factor = node->getOpacity() * kOpacityStep;
    if (groups_.groupCount > 0) factor *= groupOpacityMod();
    return factor;
}

void GameObject::updateMainColor() {
    int c = colors_.savedMainColorMode;
    // With channel 0 and no groups nothing can change the colour, so the present colour and
    // opacity factor stay.
    if (c == 0 && groups_.groupCount == 0) return;
    setObjectColor(colorForMode(c, true));
    colors_.spriteColor01->setCustomOpacityMod(opacityModForMode(c, true));
}

void GameObject::updateSecondaryColor() {
    // Both are needed: the sprite takes the colour and the record takes the opacity factor.
    if (!colors_.colorSprite || !colors_.spriteColor02) return;
    int c = colors_.savedSecondaryColorMode;
    if (c == 0 && groups_.groupCount == 0) return;
    setChildColor(colorForMode(c, false));
    colors_.spriteColor02->setCustomOpacityMod(opacityModForMode(c, false));
}

void GameObject::setObjectColor(const Color3B& color) {
    // An unchanged colour ends the update early. A locked object always goes on, because its own
    // colour is never set below and so says nothing about what its glow, particle and children
    // last received.
    if (getColor() == color && !colors_.colorLocked) return;
    // Remembered for setOpacity, which hides a black part that blends; the colour therefore has to
    // be set before the opacity.
    colors_.mainColorBlack = color == engine::colors::kBlack;
    if (!colors_.colorLocked) Sprite::setColor(color);
    if (!colors_.glowUseBGColor) setGlowColor(color);
    if (colors_.tintParticle) updateParticleColor(color);
    if (look_.hasCustomChildren) {
        for (engine::Node* child : getChildren())
            if (!colors_.childrenKeepColor || child->getTag() == kKeepColorTag) child->setColor(color);
    }
}

// Paints the colour sprite and its direct children, such as those from
// addInternalCustomColorChild, and notes black for setOpacity.
void GameObject::setChildColor(const Color3B& color) {
    if (!colors_.colorSprite) return;
    colors_.secondaryColorBlack = color == engine::colors::kBlack;
    colors_.colorSprite->setColor(color);
    for (engine::Node* child : colors_.colorSprite->getChildren()) child->setColor(color);
}

void GameObject::setGlowColor(const Color3B& color) {
    if (!colors_.glowSprite) return;
    colors_.glowSprite->setColor(color);
    for (engine::Node* child : colors_.glowSprite->getChildren()) child->setColor(color);
}

void GameObject::setOpacity(uint8_t o) {
    if (activation_.forceTransparent) o = 0;
    float mainFactor = colors_.spriteColor01 ? colors_.spriteColor01->getCustomOpacityMod() : 1;
    // The opacity after the main part's channel and group factor, cut to a whole number: 255 with
    // a factor of 0.5 gives 127.
    auto m = static_cast<uint8_t>(o * mainFactor);
    // A black main part that blends becomes fully transparent. The value before this step stays in
    // m for a glow that uses the background colour.
    uint8_t s = (colors_.mainColorBlack && colors_.mainBlend) ? 0 : m;
    if (s != getOpacity()) {
        Sprite::setOpacity(s);
        // A glow in the background colour ignores the main part's black; any other glow disappears
        // with a black main part, whether it blends or not.
        setGlowOpacity(colors_.glowUseBGColor ? m : (colors_.mainColorBlack ? 0 : s));
        if (look_.hasCustomChildren) {
            for (engine::Node* child : getChildren()) {
                // True means the child is scaled by childOpacityFactor. Tagged children, and all
                // children while the factor is 0, take the object's opacity as it is.
                bool keeps = child->getTag() != kKeepColorTag && colors_.childOpacityFactor > 0;
                child->setOpacity(keeps ? static_cast<uint8_t>(s * colors_.childOpacityFactor) : s);
            }
        }
    }
    // Stands outside the check above because the secondary factor can change while the main
    // opacity does not. It starts from o, so the main part's factor does not dim the detail.
    if (colors_.colorSprite) {
        float f = colors_.spriteColor02 ? colors_.spriteColor02->getCustomOpacityMod() : 1;
        auto so = static_cast<uint8_t>(o * f);
        if (colors_.secondaryColorBlack && colors_.secondaryBlend) so = 0;
        colors_.colorSprite->setOpacity(so);
        for (engine::Node* child : colors_.colorSprite->getChildren()) child->setOpacity(so);
    }
    // A particle of a faded-out object stops emitting until it shows again.
    if (engine::ParticleSystem* p = effects_->particle.get()) {
        // At 50 the particle stops and at 51 it may resume, provided the object is visible.
        // Testing isActive avoids stopping or resuming it again on each call.
        if (s <= kParticleStopOpacity && p->isActive())
            p->stopSystem();
        else if (s > kParticleStopOpacity && isVisible() && !p->isActive())
            p->resumeSystem();
    }
}

void GameObject::setGlowOpacity(uint8_t o) {
    if (!colors_.glowSprite) return;
    auto g = static_cast<uint8_t>(o * colors_.glowOpacityMod);
    colors_.glowSprite->setOpacity(g);
    for (engine::Node* child : colors_.glowSprite->getChildren()) child->setOpacity(g);
}

// --- blending and batches --------------------------------------------------------

bool GameObject::shouldBlendColor(const ZVSpriteColor* record, bool isMain) {
    if (!record) return false;
    // Reading the channel as 0 turns off the fixed blending rules below for an object that never
    // blends.
    int c = colors_.neverBlends ? 0 : record->getColorMode();
    ObjectBatchHost* host = batchHost();
    // In the editor the host decides for all channels, and without a host nothing blends; the
    // fixed cases below hold in play only.
    if (editor_.editorMode) return host && host->shouldBlend(c);
    switch (c) {
        case channel::None:
            return false;
        case channel::Player1:
        case channel::Player2:
        case channel::LightBackground:
            return true;
        // The lighter channel follows the main part; a main part on it does not blend.
        case channel::Lighter:
            // Asks about the main record with isMain true, so the call nests once at most: a main
            // part that is itself on the lighter channel answers false.
            return !isMain && shouldBlendColor(colors_.spriteColor01.get(), true);
        default:
            return host && host->shouldBlend(c);
    }
}

// Decides the blending of both parts and then places the main one. It has to run before
// addColorSpriteToParent, which reads mainBlend and secondaryBlend.
void GameObject::addMainSpriteToParent(bool reorder) {
    colors_.mainBlend = shouldBlendColor(colors_.spriteColor01.get(), true);
    if (!colors_.colorSprite)
        colors_.secondaryBlend = false;
    else if (getSecondaryColorMode() == channel::Lighter)
        colors_.secondaryBlend = colors_.mainBlend;
    else
        colors_.secondaryBlend = shouldBlendColor(colors_.spriteColor02.get(), false);
    int layer = getObjectZLayer();
    // The parts end up under different parents here, so their order must come from the layer. With
    // the object on layer 3, the blending main part goes to 4 and the plain colour sprite stays
    // below it on 3.
    if (colors_.mainBlend && colors_.colorSprite && !colors_.secondaryBlend && !colors_.colorOnTop) ++layer;
    if (ObjectBatchHost* host = batchHost()) {
        engine::Node* parent = host->parentForZLayer(layer, colors_.mainBlend, getParentMode());
        // Moves the object only when the host names another parent; under the same parent it is
        // reordered on request.
        if (parent && getParent() != parent) {
            removeFromParentAndCleanup(false);
            parent->addChild(this, getObjectZOrder());
        } else if (parent && reorder) {
            parent->reorderChild(this, getObjectZOrder());
        }
    }
    colors_.addedToBlend = colors_.mainBlend || colors_.secondaryBlend;
}

void GameObject::addColorSpriteToParent(bool reorder) {
    engine::Sprite* sprite = colors_.colorSprite.get();
    // A locked colour sprite stays wherever it already is.
    if (!sprite || colors_.lockColorAsChild) return;
    // Parts that blend alike can share a parent, so the colour sprite becomes a child of the
    // object, above it with colorOnTop and otherwise below.
    if (colors_.mainBlend == colors_.secondaryBlend) {
        colors_.colorSpriteIsChild = true;
        if (sprite->getParent() != this) {
            sprite->removeFromParentAndCleanup(false);
            addChild(sprite, colors_.colorOnTop ? 1 : -1);
        }
        // A child inherits the object's scale and rotation. The copies left from a time as a
        // separate sprite must be cleared, or they would count twice: an object at scale 2 would
        // show its detail at 4.
        sprite->Node::setScaleX(1);
        sprite->Node::setScaleY(1);
        sprite->Node::setRotation(0);
        engine::Size size = getContentSize();
        sprite->setPosition({size.width / 2, size.height / 2});
        return;
    }
    colors_.colorSpriteIsChild = false;
    int layer = getObjectZLayer();
    // The counterpart of the raise in addMainSpriteToParent: a blending colour sprite meant to be
    // on top goes one layer above the main part.
    if (colors_.secondaryBlend && colors_.colorOnTop) ++layer;
    // Outside the object nothing is inherited, so the transform is copied here. The Node:: prefix
    // calls the base version directly instead of an override.
    sprite->Node::setScaleX(getScaleX());
    sprite->Node::setScaleY(getScaleY());
    sprite->Node::setRotation(getRotation());
    sprite->setPosition(getPosition());
    if (ObjectBatchHost* host = batchHost()) {
        engine::Node* parent = host->parentForZLayer(layer, colors_.secondaryBlend, getParentMode());
        if (parent && sprite->getParent() != parent) {
            sprite->removeFromParentAndCleanup(false);
            parent->addChild(sprite, getObjectZOrder());
        } else if (parent && reorder) {
            parent->reorderChild(sprite, getObjectZOrder());
        }
    }
}

// --- the editor's colours --------------------------------------------------------

Color3B GameObject::editorColorForCustomMode(int c) {
    // Repeats the twelve colours over the channels: 5 takes the first, 16 the last and 17 the
    // first again. The channel must be at least 5, as editorColorForMode ensures, or the index
    // would not start from the front of the table.
    return kEditorPalette[(c - kFirstPaletteChannel) % std::size(kEditorPalette)];
}

// The order of the tests matters: a channel in the fixed table keeps its colour even on an
// invisible object, while channel 5 or 0 on such an object shows orange.
Color3B GameObject::editorColorForMode(int c) const {
    for (const EditorChannelColor& e : kEditorChannelColors)
        if (e.channel == c) return e.color;
    if (look_.invisibleMode) return kEditorInvisibleColor;
    if (c >= kFirstPaletteChannel && c <= kLastPaletteChannel) return editorColorForCustomMode(c);
    return engine::colors::kWhite;
}

void GameObject::updateObjectEditorColor() {
    auto shown = [](const ZVSpriteColor* r) {
        int c = r->getColorMode();
        // A part still on its default channel is shown as channel 0, so it looks white, or orange
        // in invisible mode, and only changed parts stand out.
        return c == r->getDefaultColorMode() ? 0 : c;
    };
    if (colors_.spriteColor01) setObjectColor(editorColorForMode(shown(colors_.spriteColor01.get())));
    if (colors_.colorSprite && colors_.spriteColor02)
        setChildColor(editorColorForMode(shown(colors_.spriteColor02.get())));
    // Comes last because setObjectColor may have painted the label along with the other children.
    if (engine::Node* label = getChildByTag(kLabelTag)) label->setColor(engine::colors::kWhite);
}

void GameObject::selectObject(Color3B color) {
    // Tested only on an object not yet selected, since a selected one already wears the selection
    // colour and would look too green. An own colour of {10, 240, 15} is within 20 of green in all
    // three components, so the alternative is used.
    if (!editor_.isSelected && color == kSelectGreen) {
        Color3B own = getColor();
        if (std::abs(own.r - color.r) <= kGreenNear && std::abs(own.g - color.g) <= kGreenNear &&
            std::abs(own.b - color.b) <= kGreenNear)
            color = kSelectGreenAlternative;
    }
    editor_.isSelected = true;
    setObjectColor(color);
    if (colors_.colorSprite) {
        // The detail is dimmed to stay apart from the base: {0, 255, 0} becomes {0, 204, 0}.
        auto dim = [](uint8_t v) { return static_cast<uint8_t>(v * kSelectedSecondaryFactor); };
        setChildColor({dim(color.r), dim(color.g), dim(color.b)});
    }
    if (engine::Node* label = getChildByTag(kLabelTag)) label->setColor(color);
}

// Selecting stores no earlier colour; the colours are worked out again from the channels, with the
// flag cleared first.
void GameObject::deselectObject() {
    editor_.isSelected = false;
    updateObjectEditorColor();
}

}  // namespace objects
