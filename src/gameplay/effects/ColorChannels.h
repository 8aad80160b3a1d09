#pragma once
// The colour channels of a level: one definition and one display state per
// channel, the per-frame passes that resolve fades, pulses and copy links
// into active colours, the light background, and the level's channel list.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/effects/ColorAction.h"
#include "gameplay/effects/ColorActionSprite.h"
#include "gameplay/effects/EffectIds.h"
#include "gameplay/effects/OrderedMap.h"
#include "gameplay/effects/PulseEffectAction.h"

namespace gameplay {

class ColorChannels {
  public:
    // The channel's definition, created (default) when missing; null only
    // for an id outside the tables.
    ColorAction* getColorAction(int channel);
    // Stores a copy under the channel; nothing for an id outside the tables.
    ColorAction* setColorAction(const ColorAction& action, int channel);
    void removeColorAction(int channel);
    bool colorExists(int channel) const { return isTableId(channel) && actionTable_[channel] != nullptr; }
    // The display state, created when missing; null only outside the tables.
    ColorActionSprite* getColorSprite(int channel);

    engine::Color3B activeColorForIndex(int channel);
    float activeOpacityForIndex(int channel);
    bool shouldBlend(int channel) const;

    void updateColorEffects(float dt);
    void updateColors(engine::Color3B player1, engine::Color3B player2);
    // The four colour passes of a frame; channel pulses in start order.
    void processColors(const std::vector<PulseEffectAction>& channelPulses);
    void calculateLightBGColor(engine::Color3B color);
    engine::Color3B colorForPulseEffect(engine::Color3B color, const PulseEffectAction& pulse);

    std::vector<ColorAction*> getAllColorActions() const;
    std::vector<ColorActionSprite*> getAllColorSprites();
    // Definitions gone, every display state white and opaque.
    void reset();

    // The level's colour channel list: non-default definitions, each followed by "|".
    std::string getSaveString() const;
    void setupFromString(std::string_view text);

    // Every definition (in its stored order) and display state, by value.
    struct Snapshot {
        std::vector<ColorAction> actions;
        std::vector<ColorActionSprite> sprites;
    };
    Snapshot snapshot() const;
    // The definitions and display states come back in the records they live
    // in, so a pointer to one stays good; a display state made since reads
    // as new.
    void restore(const Snapshot& s);

  private:
    struct InheritanceNode {
        int channel = 0;
        int parent = -1;  // channel of the node it copies; -1 for a root
        bool isStart = true;
    };
    // The passes of processColors, in order.
    void calculateBaseActiveColors();
    void processPulseActions(const std::vector<PulseEffectAction>& channelPulses);
    void processInheritedColors(const std::vector<PulseEffectAction>& channelPulses);
    void processCopyColorPulseActions(const std::vector<PulseEffectAction>& channelPulses);
    // Computes every channel from the start node's root down to it.
    void traverseInheritanceChain(int start, const std::vector<PulseEffectAction>& channelPulses);
    bool wouldCreateLoop(int fromChannel, int channel) const;
    void calculateInheritedColor(int channel, const std::vector<PulseEffectAction>& channelPulses);

    OrderedMap<std::unique_ptr<ColorAction>> actions_;
    std::vector<std::unique_ptr<ColorActionSprite>> sprites_;  // creation order
    std::array<ColorAction*, kEffectTableSize> actionTable_{};
    std::array<ColorActionSprite*, kEffectTableSize> spriteTable_{};
    OrderedMap<InheritanceNode> graph_;
    std::vector<int> chain_;  // scratch of one walk
};

engine::Color3B getMixedColor(engine::Color3B a, engine::Color3B b, float t);

}  // namespace gameplay
