#pragma once
// Recipes of the extra pieces an object id is drawn with: back plates, front
// outlines, the secondary colour sprite and its pieces, glow pieces, and the
// channel and flag changes that go with them. A recipe is a short list of
// steps that a small interpreter applies to a fresh object.

#include <span>
#include <string_view>

#include "engine/base/Types.h"

namespace objects {

enum class PieceOp : uint8_t {
    Back,          // a child of the object at z -1
    Front,         // a child of the object at z 1
    ColorSprite,   // the secondary colour sprite becomes this frame
    ColorPiece,    // a piece on the secondary colour sprite
    GlowPiece,     // a piece on the glow sprite
    OwnHidden,     // the object's own quad is not drawn
    ColorHidden,   // the secondary sprite's own quad is not drawn
    Secondary,     // the default secondary channel becomes `value`
    Main,          // the default main channel becomes `value`
    KeepColor,     // children keep their own colour
    ChildOpacity,  // children other than tag 997 take `amount` of the object's opacity
    NeverBlends,   // the object never draws additively
    OwnBlack,      // the object's own sprite is black, and stays so
    As,            // continue with the recipe of id `value`
};

// A piece opacity that stands for the darkened variant's own fraction.
inline constexpr float kRecipeDarkness = -1;

// An empty frame means the object's own frame.
struct PieceStep {
    PieceOp op;
    std::string_view frame = {};
    float rotation = 0;
    bool mirrorX = false, mirrorY = false;
    engine::Vec2 offset = {};
    bool black = false;
    int tag = -1;
    int value = 0;
    bool glowOf = false;                // the frame's glow variant
    bool flipX = false, flipY = false;  // the texture's flips, not the scale's
    float opacity = 0;                  // a fraction of full; 0 leaves it
    float amount = 0;
};

struct SpriteRecipe {
    int firstId, lastId;
    std::span<const PieceStep> steps;
    // Above 0, the darkened variants: the own sprite is black and locked,
    // children keep their colour, and black back pieces and children take
    // this fraction of the object's opacity.
    float darkness = 0;
};

// The recipe of an id, or null.
const SpriteRecipe* spriteRecipeFor(int id);

std::span<const SpriteRecipe> spriteRecipes();

}  // namespace objects
