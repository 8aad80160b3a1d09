// GameObject: the custom sprites of an id, applied from the recipe table, and
// the families whose pieces follow a rule (mirrored quarters, fires,
// perspective blocks).

#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObject.h"
#include "objects/setup/IdSet.h"
#include "objects/setup/ObjectTraits.h"
#include "objects/sprites/SpriteRecipe.h"

namespace objects {

using engine::Vec2;

namespace {

constexpr IdRange kQuarterIds[] = {85, 154, 180, 183, 186, 222, 394, 397, 675, 678, 740, {997, 1000}};
constexpr int kNoColorQuarterId = 397;
// The three added quarters, each as flip x, flip y and offset.
struct Quarter {
    bool flipX, flipY;
    Vec2 offset;
};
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

constexpr int kPerspectiveOutlineFirst = 506, kPerspectiveOutlineLast = 514;
constexpr IdRange kLBlockIds[] = {{578, 622}, 902};
constexpr int kKeyId = 1275;

void styleSprite(engine::Sprite* s, const PieceStep& step) {
    if (!s) return;
    if (step.mirrorX) s->setScaleX(-s->getScaleX());
    if (step.mirrorY) s->setScaleY(-s->getScaleY());
    if (step.rotation != 0) s->setRotation(step.rotation);
    if (step.black) s->setColor(engine::colors::kBlack);
    if (step.tag >= 0) s->setTag(step.tag);
}

engine::Sprite* addQuarter(engine::Sprite* parent, std::string_view frame, const Quarter& q) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    s->setFlipX(q.flipX);
    s->setFlipY(q.flipY);
    engine::Size size = parent->getContentSize();
    s->setPosition(Vec2(size.width / 2, size.height / 2) + q.offset);
    parent->addChild(s, 0);
    return s;
}

}  // namespace

void GameObject::setupCustomSprites() {
    const int id = objectKey_;
    const std::string own(frame_);
    auto frameOf = [&](const PieceStep& step) {
        return std::string(step.frame.empty() ? std::string_view(own) : step.frame);
    };

    for (const SpriteRecipe& recipe : spriteRecipes()) {
        if (id < recipe.firstId || id > recipe.lastId) continue;
        for (const PieceStep& step : recipe.steps) {
            std::string frame = frameOf(step);
            switch (step.op) {
                case PieceOp::Back:
                case PieceOp::Front: {
                    engine::Sprite* s = addCustomChild(frame, step.offset, step.op == PieceOp::Back ? -1 : 1);
                    styleSprite(s, step);
                    break;
                }
                case PieceOp::ColorSprite:
                    addCustomColorChild(step.frame.empty() ? getColorFrame(own) : frame);
                    break;
                case PieceOp::ColorPiece:
                    styleSprite(addInternalCustomColorChild(frame, step.offset), step);
                    break;
                case PieceOp::GlowPiece:
                    styleSprite(addInternalGlowChild(step.glowOf ? getGlowFrame(frame) : frame, step.offset),
                                step);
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
            }
        }
        break;
    }
    if (id == 925 || id == 926) look_.dontApplyFade = look_.dontApplyEffect = true;
    if (id == kKeyId && colors_.colorSprite) {
        if (engine::Node* piece = getChildByTag(1)) {
            colors_.colorSprite->removeFromParentAndCleanup(false);
            piece->addChild(colors_.colorSprite.get(), 1);
            engine::Size size = piece->getContentSize();
            colors_.colorSprite->setPosition({size.width / 2, size.height / 2});
        }
    }

    if (inSet(kQuarterIds, id)) {
        for (const Quarter& q : kQuarters) {
            addQuarter(this, own, q);
            look_.hasCustomChildren = true;
            if (colors_.glowSprite) addQuarter(colors_.glowSprite.get(), getGlowFrame(own), q);
            if (colors_.colorSprite && id != kNoColorQuarterId)
                addQuarter(colors_.colorSprite.get(), getColorFrame(own), q);
        }
    }

    for (const FireOf& f : kFires) {
        if (f.id != id) continue;
        addCustomColorChild(f.colorFrame);
        colors_.colorSprite->setDontDraw(true);
        if (engine::Sprite* piece = addInternalCustomColorChild(f.colorFrame, {}))
            piece->setScale(kFireColourScale);
    }

    if (traitsFor(id).has(kPerspective)) {
        if (id >= kPerspectiveOutlineFirst && id <= kPerspectiveOutlineLast) {
            setDefaultMainColorMode(channel::k3DLine);
        } else if (std::string_view base = ObjectToolbox::perspectiveBlockFrame(id); !base.empty()) {
            setDontDraw(true);
            int v = id == 902 ? 10 : ((id - 515) % 9) + 1;
            if (id >= 943)
                v = ((id - (id >= 1063 ? 1063 : id >= 1024 ? 1024 : id >= 980 ? 980 : 943)) % 9) + 1;
            auto piece = [&](int n, Vec2 offset, float rotation = 0, bool flipX = false, float scale = 1) {
                engine::Sprite* s = addCustomChild(perspectiveFrame(base, n), offset, -1);
                if (flipX) s->setFlipX(true);
                if (rotation != 0) s->setRotation(rotation);
                if (scale != 1) s->setScale(scale);
                if (engine::Sprite* c = addInternalCustomColorChild(perspectiveColorFrame(base, n), offset)) {
                    if (flipX) c->setFlipX(true);
                    if (rotation != 0) c->setRotation(rotation);
                    if (scale != 1) c->setScale(scale);
                }
            };
            constexpr float kOverlap = 1.01f;
            switch (v) {
                case 1:
                    piece(2, {-7.5f, 0}), piece(1, {7.5f, 0});
                    break;
                case 2:
                    piece(1, {-7.5f, 0}), piece(1, {7.5f, 0});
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
                    for (int i = 0; i < 4; ++i)
                        piece(5, {15.f * i - 22.5f, (15.f * i - 22.5f) / 2}, 0, false, kOverlap);
                    break;
                case 9:
                    for (int i = 0; i < 3; ++i) piece(4, {10.f * i - 10, 10.f * i - 10}, 0, false, kOverlap);
                    break;
                case 10:
                    for (int i = 0; i < 4; ++i)
                        piece(6, {15.f * i - 22.5f, (15.f * i - 22.5f) / 2}, 0, false, kOverlap);
                    break;
            }
        }
        look_.objectZ = look_.hasCustomChildren ? -7 : -6;
        look_.isTintObject = false;
        type_ = GameObjectType::Decoration;
        look_.zLayer = getMainColorMode() == channel::k3DLine ? zlayer::kMid : zlayer::kBot;
        if (inSet(kLBlockIds, id)) {
            setDefaultMainColorMode(3);
            look_.objectZ = -6;
        }
    }

    colors_.isDetailColorObject = getRelativeSpriteColor(1) == nullptr;
}

}  // namespace objects
