#pragma once
// The colour state of an object: its two colour records, the sprites of the
// secondary part and the glow, and what the last colour update decided.

#include "engine/base/Object.h"
#include "engine/nodes/Node.h"
#include "engine/render/Sprite.h"
#include "objects/colors/ZVSpriteColor.h"

namespace objects {

struct ObjectColors {
    engine::Ref<ZVSpriteColor> spriteColor01;  // the main part's record
    engine::Ref<ZVSpriteColor> spriteColor02;  // the secondary part's record
    engine::Ref<engine::Sprite> colorSprite;
    engine::Ref<engine::Sprite> glowSprite;
    engine::Weak<engine::Node> mainColorNode, secondaryColorNode;
    float childOpacityFactor = 0;
    float glowOpacityMod = 1;
    int customColorIdx = 1;
    int savedMainColorMode = 0, savedSecondaryColorMode = 0;
    bool mainColorBlack = false, secondaryColorBlack = false;
    bool mainBlend = false, secondaryBlend = false;
    bool addedToBlend = false;
    bool colorOnTop = false;
    bool lockColorAsChild = false;
    bool colorSpriteIsChild = false;
    bool neverBlends = false;
    bool colorLocked = false;
    bool childrenKeepColor = false;
    bool tintParticle = false;
    bool glowUseBGColor = false;
    bool isDetailColorObject = false;
    bool savedMainHSVEnabled = false, savedSecondaryHSVEnabled = false;
};

}  // namespace objects
