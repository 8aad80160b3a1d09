#pragma once
// The level's colours as they stand at one x-position, for the editor's
// preview: the channels the level starts with, then every colour trigger
// left of that x in x order, each fading from where the one before it on
// its channel had got to when it started; the pulses still running there;
// and the groups' opacity after the alpha triggers left of it. Every pass
// starts again from the level's own channels, so a trigger that was
// deleted or moved away leaves nothing behind.

#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/seams/LevelColorChannels.h"

namespace editor {

struct ColorPreviewInput {
    // Colour, pulse and alpha triggers, each sorted by spawn x.
    const std::vector<objects::EffectGameObject*>* triggers = nullptr;
    const std::vector<objects::EffectGameObject*>* pulses = nullptr;
    const std::vector<objects::EffectGameObject*>* alphas = nullptr;
    float referenceX = 0;
    std::function<float(float)> timeForX;
    // Whether a trigger has fired by the reference x.
    std::function<bool(objects::EffectGameObject*, float)> isActive;
    const state::LevelColorChannels* level = nullptr;
    engine::Color3B player1 = engine::colors::kWhite, player2 = engine::colors::kWhite;
};

// One channel a colour trigger drives, with the blending and opacity it gives it.
struct DrivenChannel {
    int channel;
    bool blending;
    float opacity;
};
std::vector<DrivenChannel> channelsDrivenBy(const objects::EffectGameObject& trigger);

// Leaves the effect manager's channels, pulses and group fades as the level shows them at the
// reference x. The manager's pulses and fades are expected empty.
void previewLevelColors(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in);

}  // namespace editor
