// GameObject: the custom sprites of an id, applied from the recipe table, and
// the families whose pieces follow a rule (mirrored quarters, fires,
// perspective blocks).

#include "engine/core/Director.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"
#include "objects/setup/IdSet.h"
#include "objects/setup/ObjectTraits.h"
#include "objects/sprites/SpriteRecipe.h"

namespace objects {

using engine::Vec2;

namespace {

// The object's own sprite supplies one quarter and setupRuledSprites adds the other three; a bare
// number stands for a range of one id.
constexpr IdRange kQuarterIds[] = {85, 154, 180, 183, 186, 222, 394, 397, 675, 678, 740, {997, 1000}};
constexpr int kNoColorQuarterId = 397;
// The three added quarters, each as flip x, flip y and offset.
struct Quarter {
    bool flipX, flipY;
    Vec2 offset;
};
// All three copies share the parent's centre and differ only in flips and nudge: an x flip goes
// with -0.18 in x, a y flip with 0.18 in y, and the copy flipped both ways gets both. The pickup
// circles index this array too, so the order of the entries matters to them.
constexpr Quarter kQuarters[] = {
    {true, false, {-0.18f, 0}}, {true, true, {-0.18f, 0.18f}}, {false, true, {0, 0.18f}}};

struct FireOf {
    int id;
    std::string_view colorFrame;
};
constexpr FireOf kFires[] = {
    {920, "Fire_03_2_looped_001.png"},
    {921, "Fire_04_2_looped_004.png"},
    {923, "Fire_01_2_looped_001.png"},
    {924, "Fire_02_2_looped_001.png"},
};
constexpr float kFireColourScale = 2;

constexpr IdRange kPickupCircleIds[] = {{1055, 1057}};
constexpr int kPickupCircleOne = 1056, kPickupCircleAll = 1057;
constexpr std::string_view kPickupCircle1 = "d_pickupCircle_01_001.png";
constexpr std::string_view kPickupCircle2 = "d_pickupCircle_02_001.png";

constexpr int kFlowerId = 939;
constexpr std::string_view kFlowerShine = "d_flower01_01_shine_001.png";
constexpr int kFlowerShineZ = 10;

constexpr std::string_view kToggleMarker = "edit_eToggleBtn2_001.png";
constexpr int kToggleMarkerTag = 998;

struct WaveOf {
    int id;
    std::string_view frame;
};
constexpr WaveOf kWaves[] = {
    {1050, "d_animWave_01_001.png"}, {1051, "d_animWave_02_001.png"}, {1052, "d_animWave_03_001.png"}};
constexpr float kSharpContentScale = 4;
constexpr Vec2 kWaveNudge{0, -0.22f};
constexpr int kAnimatedChildTag = 1;

constexpr int kPerspectiveOutlineFirst = 506, kPerspectiveOutlineLast = 514;
constexpr IdRange kLBlockIds[] = {{578, 622}, 902};
constexpr int kPerspective009Two = 1064, kPerspective009Eight = 1070, kPerspective009Nine = 1071;
constexpr std::string_view kPerspective009Piece1b = "persp_block009_01b_001.png";
constexpr std::string_view kPerspective009Piece5b = "persp_block009_05b_001.png";
constexpr std::string_view kPerspective009Piece4b = "persp_block009_04b_001.png";

// This block's colour sprite stands in a cell of its own size.
constexpr int kCellColourBlockId = 1304;
constexpr float kCellColourBlockBox = 30;

// Mirrors by negating the current scale, so it must run once per sprite: a second run would undo
// the mirror. Fields at their defaults (rotation 0, tag -1) leave the sprite as it was made.
// Texture flips and opacity are left to applySpriteRecipe, where the recipe's darkness is known.
void styleSprite(engine::Sprite* s, const PieceStep& step) {
    if (!s) return;
    if (step.mirrorX) s->setScaleX(-s->getScaleX());
    if (step.mirrorY) s->setScaleY(-s->getScaleY());
    if (step.rotation != 0) s->setRotation(step.rotation);
    if (step.black) s->setColor(engine::colors::kBlack);
    if (step.tag >= 0) s->setTag(step.tag);
}

// The object's own quarters are front or back pieces; those on the glow and
// colour sprites stand at z 0.
engine::Sprite* addQuarter(engine::Sprite* parent, std::string_view frame, const Quarter& q, int z = 0) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    s->setFlipX(q.flipX);
    s->setFlipY(q.flipY);
    // A child's position counts from the parent's corner, so the centre is half the content size;
    // on the glow or colour sprite that is the size of that sprite, not of the object.
    engine::Size size = parent->getContentSize();
    s->setPosition(Vec2(size.width / 2, size.height / 2) + q.offset);
    parent->addChild(s, z);
    return s;
}

}  // namespace

// Runs the steps strictly in list order, so a step can rely on what earlier ones made, such as
// ColorHidden on the sprite from ColorSprite. The darkness is passed in rather than read from the
// recipe, so that a twin reached through As is drawn with the caller's value.
void GameObject::applySpriteRecipe(const SpriteRecipe& recipe, float darkness) {
    const std::string_view own = frame_;
    auto frameOf = [&](const PieceStep& step) { return step.frame.empty() ? own : step.frame; };
    auto style = [&](engine::Sprite* s, const PieceStep& step) {
        if (!s) return;
        styleSprite(s, step);
        if (step.flipX) s->setFlipX(true);
        if (step.flipY) s->setFlipY(true);
        // The marker is matched exactly, which holds because steps copy the constant and never
        // compute it. With darkness 0.5 the result is 0.5 x 255 = 127.5, cut to 127. A fraction of
        // 0 leaves the opacity alone, so it can't hide a piece.
        float opacity = step.opacity == kRecipeDarkness ? darkness : step.opacity;
        if (opacity > 0) s->setOpacity(static_cast<uint8_t>(opacity * 255));
    };
    for (const PieceStep& step : recipe.steps) {
        switch (step.op) {
            case PieceOp::Back:
            case PieceOp::Front:
                style(addCustomChild(frameOf(step), step.offset, step.op == PieceOp::Back ? -1 : 1), step);
                break;
            case PieceOp::ColorSprite:
                // Unlike the piece steps, where an empty frame means the object's own, here it
                // means the colour variant of the own frame.
                if (step.frame.empty())
                    addCustomColorChild(getColorFrame(own));
                else
                    addCustomColorChild(step.frame);
                break;
            case PieceOp::ColorPiece:
                style(addInternalCustomColorChild(frameOf(step), step.offset), step);
                break;
            case PieceOp::GlowPiece:
                // Glow pieces only go on a glow, so their names are made only then.
                if (!colors_.glowSprite) break;
                if (step.glowOf)
                    style(addInternalGlowChild(getGlowFrame(frameOf(step)), step.offset), step);
                else
                    style(addInternalGlowChild(frameOf(step), step.offset), step);
                break;
            case PieceOp::OwnHidden:
                setDontDraw(true);
                break;
            case PieceOp::ColorHidden:
                if (colors_.colorSprite) colors_.colorSprite->setDontDraw(true);
                break;
            case PieceOp::Secondary:
                setDefaultSecondaryColorMode(step.value);
                break;
            case PieceOp::Main:
                setDefaultMainColorMode(step.value);
                break;
            case PieceOp::KeepColor:
                colors_.childrenKeepColor = true;
                break;
            case PieceOp::ChildOpacity:
                colors_.childOpacityFactor = step.amount;
                break;
            case PieceOp::NeverBlends:
                colors_.neverBlends = true;
                break;
            case PieceOp::OwnBlack:
                Sprite::setColor(engine::colors::kBlack);
                colors_.colorLocked = true;
                break;
            case PieceOp::As:
                // The test against the recipe itself stops a recipe that names its own id from
                // recursing; an id with no recipe makes the step do nothing.
                if (const SpriteRecipe* twin = spriteRecipeFor(step.value); twin && twin != &recipe)
                    applySpriteRecipe(*twin, darkness);
                break;
        }
    }
}

// The recipe comes first, as the ruled families build on what it leaves: the key object, for one,
// looks for a child tagged 1, a tag that a recipe step can give. An id without a recipe still goes
// through the ruled part.
void GameObject::setupCustomSprites() {
    if (const SpriteRecipe* recipe = spriteRecipeFor(objectKey_)) {
        if (recipe->darkness > 0) {
            // Set before the steps run, so a ChildOpacity step in the recipe or its twin overrides
            // it.
            colors_.childOpacityFactor = recipe->darkness;
            Sprite::setColor(engine::colors::kBlack);
            colors_.colorLocked = colors_.childrenKeepColor = true;
        }
        applySpriteRecipe(*recipe, recipe->darkness);
    }
    setupRuledSprites();
    // Asked last, when both passes have finished adding colour sprites and changing channels.
    colors_.isDetailColorObject = getRelativeSpriteColor(1) == nullptr;
}

void GameObject::setupRuledSprites() {
    const int id = objectKey_;
    const std::string_view own = frame_;
    if (id == 925 || id == 926) look_.dontApplyFade = look_.dontApplyEffect = true;
    if (id == kCellColourBlockId) {
        box_.width = box_.height = kCellColourBlockBox;
        box_.useCustomContentSize = true;
    }
    if (id == ObjectId::KeyObject && colors_.colorSprite) {
        if (engine::Node* piece = getChildByTag(1)) {
            // Moves the colour sprite from its old parent onto the tagged piece, so that it
            // follows the piece's transform. Cleanup is off because the sprite only changes
            // parents, and its position is set anew because it now counts from the piece's corner.
            colors_.colorSprite->removeFromParentAndCleanup(false);
            piece->addChild(colors_.colorSprite.get(), 1);
            engine::Size size = piece->getContentSize();
            colors_.colorSprite->setPosition({size.width / 2, size.height / 2});
        }
    }

    if (inSet(kQuarterIds, id)) {
        for (const Quarter& q : kQuarters) {
            addQuarter(this, own, q, 1);
            look_.hasCustomChildren = true;
            if (colors_.glowSprite) addQuarter(colors_.glowSprite.get(), getGlowFrame(own), q);
            if (colors_.colorSprite && id != kNoColorQuarterId)
                addQuarter(colors_.colorSprite.get(), getColorFrame(own), q);
        }
    }

    if (inSet(kPickupCircleIds, id)) {
        for (int k = 0; k < 3; ++k) {
            // For 1057 all three added quarters use the first circle frame, for 1056 only the
            // middle entry, the one flipped both ways, and for 1055 none of them.
            bool first = id == kPickupCircleAll || (id == kPickupCircleOne && k == 1);
            std::string_view frame = first ? kPickupCircle1 : kPickupCircle2;
            addQuarter(this, frame, kQuarters[k], -1);
            look_.hasCustomChildren = true;
            if (colors_.glowSprite) addQuarter(colors_.glowSprite.get(), getGlowFrame(frame), kQuarters[k]);
        }
    }

    if (id == kFlowerId && colors_.colorSprite) {
        engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName(kFlowerShine);
        engine::Size size = colors_.colorSprite->getContentSize();
        shine->setPosition({size.width / 2, size.height / 2});
        colors_.colorSprite->addChild(shine, kFlowerShineZ);
    }

    // The toggle trigger's marker, in the editor only; the tint and opacity
    // passes leave it alone.
    if (id == ObjectId::ToggleTrigger && editor_.editorMode) {
        addCustomChild(kToggleMarker, {}, -1)->setTag(kToggleMarkerTag);
        colors_.childrenKeepColor = true;
        // Cleared after addCustomChild, so that the marker doesn't count as a custom child of the
        // object.
        look_.hasCustomChildren = false;
    }

    for (const WaveOf& w : kWaves) {
        if (w.id != id) continue;
        // Sharp screens draw the wave piece alone; others shift it a hair so
        // that the two quads meet without a seam.
        bool sharp = engine::Director::get()->getContentScaleFactor() >= kSharpContentScale;
        addCustomChild(w.frame, sharp ? Vec2() : kWaveNudge, -1)->setTag(kAnimatedChildTag);
        if (sharp) setDontDraw(true);
    }

    for (const FireOf& f : kFires) {
        if (f.id != id) continue;
        // Made first so that a colour sprite exists for the scaled piece; its own quad is then
        // hidden, leaving only the copy at twice the size.
        addCustomColorChild(f.colorFrame);
        colors_.colorSprite->setDontDraw(true);
        if (engine::Sprite* piece = addInternalCustomColorChild(f.colorFrame, {}))
            piece->setScale(kFireColourScale);
    }

    if (traitsFor(id).has(kPerspective)) {
        if (id >= kPerspectiveOutlineFirst && id <= kPerspectiveOutlineLast) {
            setDefaultMainColorMode(channel::Line3D);
        } else if (std::string_view base = ObjectToolbox::perspectiveBlockFrame(id); !base.empty()) {
            setDontDraw(true);
            // Picks layout 1 to 9 from the id's place in its run of nine: 515 gives 1, 523 gives 9
            // and 524 starts again at 1. Id 902 has a layout of its own, 10.
            int v = id == 902 ? 10 : ((id - 515) % 9) + 1;
            // Later families don't continue the count from 515. Each starts at its own first id,
            // the largest of 943, 980, 1024 and 1063 that isn't above the id: 1064 gives (1 % 9) +
            // 1 = 2, and 1071 gives 9.
            if (id >= 943)
                v = ((id - (id >= 1063 ? 1063 : id >= 1024 ? 1024 : id >= 980 ? 980 : 943)) % 9) + 1;
            // A few pieces of the 009 family have a variant of their own;
            // their colour pieces are the plain ones.
            auto piece = [&](int n, Vec2 offset, float rotation = 0, bool flipX = false, float scale = 1,
                             std::string_view variant = {}) {
                engine::Sprite* s = addCustomChild(
                    variant.empty() ? perspectiveFrame(base, n) : std::string(variant), offset, -1);
                if (flipX) s->setFlipX(true);
                if (rotation != 0) s->setRotation(rotation);
                if (scale != 1) s->setScale(scale);
                // Colour pieces only go on a colour sprite, so their names are made only then.
                if (!colors_.colorSprite) return;
                if (engine::Sprite* c = addInternalCustomColorChild(perspectiveColorFrame(base, n), offset)) {
                    if (flipX) c->setFlipX(true);
                    if (rotation != 0) c->setRotation(rotation);
                    if (scale != 1) c->setScale(scale);
                }
            };
            // Grows the pieces of the stepped layouts by one percent, so that neighbours overlap a
            // little.
            constexpr float kOverlap = 1.01f;
            switch (v) {
                case 1:
                    piece(2, {-7.5f, 0}), piece(1, {7.5f, 0});
                    break;
                case 2:
                    piece(1, {-7.5f, 0}, 0, false, 1, id == kPerspective009Two ? kPerspective009Piece1b : "");
                    piece(1, {7.5f, 0});
                    break;
                case 3:
                    piece(1, {});
                    break;
                case 4:
                    piece(3, {}), piece(3, {}, 90, true);
                    break;
                case 5:
                    piece(2, {2.5f, 0}), piece(2, {0, 2.5f}, 90, true);
                    break;
                case 6:
                    piece(3, {});
                    break;
                case 7:
                    piece(2, {});
                    break;
                case 8:
                    // The pieces climb 7.5 for each 15 across, centred on the object: x runs
                    // -22.5, -7.5, 7.5, 22.5 and y runs -11.25, -3.75, 3.75, 11.25. For id 1070
                    // the second and fourth take the b frame.
                    for (int i = 0; i < 4; ++i)
                        piece(5, {15.f * i - 22.5f, (15.f * i - 22.5f) / 2}, 0, false, kOverlap,
                              id == kPerspective009Eight && i % 2 == 1 ? kPerspective009Piece5b : "");
                    break;
                case 9:
                    for (int i = 0; i < 3; ++i)
                        piece(4, {10.f * i - 10, 10.f * i - 10}, 0, false, kOverlap,
                              id == kPerspective009Nine && i == 1 ? kPerspective009Piece4b : "");
                    break;
                case 10:
                    for (int i = 0; i < 4; ++i)
                        piece(6, {15.f * i - 22.5f, (15.f * i - 22.5f) / 2}, 0, false, kOverlap);
                    break;
            }
        }
        // Read only after the pieces are added, as the flag tells a block built of pieces from a
        // plain one.
        look_.objectZ = look_.hasCustomChildren ? -7 : -6;
        look_.isTintObject = false;
        type_ = GameObjectType::Decoration;
        // Outline ids 506 to 514 had their main channel set to Line3D above, so they land in the
        // middle layer. This must stay ahead of the kLBlockIds step, which changes the main
        // channel to 3.
        look_.zLayer = getMainColorMode() == channel::Line3D ? zlayer::kMid : zlayer::kBot;
        if (inSet(kLBlockIds, id)) {
            setDefaultMainColorMode(3);
            look_.objectZ = -6;
        }
    }
}

}  // namespace objects
