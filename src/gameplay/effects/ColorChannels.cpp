/*
 * Works out the colour of each channel in stages. updateColorEffects steps the fades and writes
 * base colours into the sprites; processColors then derives the active colours from them through
 * pulses and copies, so it has to run second. Definitions and sprites are each owned by one
 * container and also reachable by channel number through a table of plain pointers, and the two
 * must change together. Sprites outlive their definitions, and lookups create what is not there
 * yet.
 */
#include "gameplay/effects/ColorChannels.h"

#include <algorithm>

#include "platform/text/StringSplit.h"
#include "platform/toolbox/GameToolbox.h"

namespace gameplay {

namespace {

constexpr std::string_view kListSeparator = "|";
constexpr float kOpacityScale = 255.0f;

// The light background is the background lifted by these absolute amounts,
// leaning toward the given colour when the background is darker than this sum.
constexpr float kLightBgSaturation = -0.2f;
constexpr float kLightBgBrightness = 0.2f;
constexpr int kDarkBackgroundSum = 150;

// t is the share of the first value: 200 and 100 at 0.25 give 50 + 75 = 125. The result is cut
// down to a whole number.
uint8_t mixComponent(uint8_t a, uint8_t b, float t) {
    float value = static_cast<float>(a) * t + static_cast<float>(b) * (1 - t);
    return static_cast<uint8_t>(std::clamp(value, 0.0f, kOpacityScale));
}

}  // namespace

engine::Color3B getMixedColor(engine::Color3B a, engine::Color3B b, float t) {
    return {mixComponent(a.r, b.r, t), mixComponent(a.g, b.g, t), mixComponent(a.b, b.b, t)};
}

// A lookup of an undefined channel stores a default definition for it, which then takes part in
// stepping and saving. Null comes back only for a channel outside the table.
ColorAction* ColorChannels::getColorAction(int channel) {
    if (!isTableId(channel)) return nullptr;
    if (ColorAction* action = actionTable_[channel]) return action;
    return setColorAction(ColorAction{}, channel);
}

ColorAction* ColorChannels::setColorAction(const ColorAction& action, int channel) {
    if (!isTableId(channel)) return nullptr;
    // Stores a copy and overrides its channel number, so the stored definition agrees with its
    // table slot.
    auto stored = std::make_unique<ColorAction>(action);
    stored->channel = channel;
    ColorAction* raw = stored.get();
    actions_.set(channel, std::move(stored));
    actionTable_[channel] = raw;
    return raw;
}

void ColorChannels::removeColorAction(int channel) {
    if (!isTableId(channel)) return;
    actions_.erase(channel);
    actionTable_[channel] = nullptr;
}

ColorActionSprite* ColorChannels::getColorSprite(int channel) {
    if (!isTableId(channel)) return nullptr;
    if (ColorActionSprite* sprite = spriteTable_[channel]) return sprite;
    auto sprite = std::make_unique<ColorActionSprite>();
    sprite->channel = channel;
    // The table takes its pointer before the move empties the local owner.
    spriteTable_[channel] = sprite.get();
    sprites_.push_back(std::move(sprite));
    return spriteTable_[channel];
}

engine::Color3B ColorChannels::activeColorForIndex(int channel) {
    // These fixed colours are answered first, so they need no sprite and cannot be changed by
    // fades or pulses.
    if (channel == 0 || channel == Channel::White) return engine::colors::kWhite;
    if (channel == Channel::Black) return engine::colors::kBlack;
    ColorActionSprite* sprite = getColorSprite(channel);
    return sprite ? sprite->activeColor : engine::colors::kWhite;
}

float ColorChannels::activeOpacityForIndex(int channel) {
    ColorActionSprite* sprite = getColorSprite(channel);
    return sprite ? static_cast<float>(sprite->opacity) / kOpacityScale : 1.0f;
}

bool ColorChannels::shouldBlend(int channel) const {
    // The existence test has to come first, as the table slot may be null.
    return colorExists(channel) && actionTable_[channel]->blending;
}

void ColorChannels::updateColorEffects(float dt) {
    for (int channel : actions_.keys()) {
        ColorAction& action = **actions_.find(channel);
        action.step(dt);
        // A copying channel is stepped too, because calculateInheritedColor reads its elapsed time
        // and currentOpacity, but its sprite is written there and not here.
        if (action.copiesChannel()) continue;
        ColorActionSprite* sprite = getColorSprite(channel);
        sprite->color = action.currentColor;
        // Truncates: an opacity of 0.5 becomes 127.
        sprite->opacity = static_cast<int>(action.currentOpacity * kOpacityScale);
    }
}

void ColorChannels::updateColors(engine::Color3B player1, engine::Color3B player2) {
    for (int channel : actions_.keys()) (*actions_.find(channel))->updateCustomColor(player1, player2);
}

// Strength is how far the colour moves to the target: 1 gives the target itself, 0 or less the
// colour unchanged. An HSV pulse shifts the copied channel's active colour if it names one, else
// the colour passed in.
engine::Color3B ColorChannels::colorForPulseEffect(engine::Color3B color, const PulseEffectAction& pulse) {
    engine::Color3B target = color;
    if (pulse.type == static_cast<int>(PulseEffectType::Hsv)) {
        engine::Color3B source =
            pulse.copyColorIndex != 0 ? activeColorForIndex(pulse.copyColorIndex) : color;
        target = platform::GameToolbox::transformColor(source, pulse.hsv);
    } else if (pulse.type == static_cast<int>(PulseEffectType::Color)) {
        target = pulse.targetColor;
    }
    if (pulse.strength == 1) return target;
    if (pulse.strength > 0) return platform::GameToolbox::multipliedColorValue(color, target, pulse.strength);
    return color;
}

// The order matters: copies read active colours that already carry the plain pulses, and the
// pulses that copy a channel read the results of the copies.
void ColorChannels::processColors(const std::vector<PulseEffectAction>& channelPulses) {
    calculateBaseActiveColors();
    processPulseActions(channelPulses);
    processInheritedColors(channelPulses);
    processCopyColorPulseActions(channelPulses);
}

void ColorChannels::calculateBaseActiveColors() {
    // A copy channel's HSV already shifts its own base.
    for (auto& sprite : sprites_) {
        // Starts from the base colour each time, so the last pass's pulses on an ordinary channel
        // do not add up.
        engine::Color3B color = sprite->color;
        ColorAction* action = actionTable_[sprite->channel];
        if (action && action->copiesChannel() && !action->ignoreCopyColor)
            color = platform::GameToolbox::transformColor(color, action->hsv);
        sprite->activeColor = color;
    }
}

void ColorChannels::processPulseActions(const std::vector<PulseEffectAction>& channelPulses) {
    // Pulses on channels that copy nothing, one after another in start order.
    for (const PulseEffectAction& pulse : channelPulses) {
        if (pulse.copyColorIndex != 0) continue;
        // Copying channels get these pulses in calculateInheritedColor; applied here, they would
        // be overwritten by the copy.
        if (colorExists(pulse.target) && actionTable_[pulse.target]->copiesChannel()) continue;
        ColorActionSprite* sprite = getColorSprite(pulse.target);
        if (sprite) sprite->activeColor = colorForPulseEffect(sprite->activeColor, pulse);
    }
}

void ColorChannels::processCopyColorPulseActions(const std::vector<PulseEffectAction>& channelPulses) {
    // Pulses that shift another channel's colour all read the colours as the
    // copies left them; the last one on a channel wins.
    std::vector<ColorActionSprite*> queued;
    for (const PulseEffectAction& pulse : channelPulses) {
        if (pulse.copyColorIndex == 0) continue;
        ColorActionSprite* sprite = getColorSprite(pulse.target);
        if (!sprite) continue;
        // activeColor stays untouched until the loop ends, so the order of pulses cannot change
        // what another pulse reads. A sprite queued twice keeps the later value.
        sprite->queuedColorChange = colorForPulseEffect(sprite->activeColor, pulse);
        queued.push_back(sprite);
    }
    for (ColorActionSprite* sprite : queued) sprite->activeColor = sprite->queuedColorChange;
}

// Climbs from the channel to be copied through the links made so far. If 1 already copies 2, then
// letting 2 copy 1 climbs 1, 2 and finds the channel itself. A channel copying itself is found at
// once. The climb ends because links that would close a cycle are never added.
bool ColorChannels::wouldCreateLoop(int fromChannel, int channel) const {
    for (const InheritanceNode* node = graph_.find(fromChannel); node;
         node = node->parent < 0 ? nullptr : graph_.find(node->parent)) {
        if (node->channel == channel) return true;
    }
    return false;
}

void ColorChannels::processInheritedColors(const std::vector<PulseEffectAction>& channelPulses) {
    std::vector<ColorAction*> copies;
    for (int channel : actions_.keys()) {
        ColorAction* action = actions_.find(channel)->get();
        if (action->copiesChannel()) copies.push_back(action);
    }
    if (copies.empty()) return;

    graph_.clear();
    auto node = [this](int channel) -> InheritanceNode& {
        InheritanceNode& found = graph_.getOrCreate(channel);
        found.channel = channel;
        return found;
    };
    for (ColorAction* action : copies) {
        action->didProcess = false;
        action->ignoreCopyColor = false;
        // Both ends need a node before the loop test and the link below look them up.
        node(action->channel);
        node(action->inheritColorIndex);
        if (wouldCreateLoop(action->inheritColorIndex, action->channel)) {
            action->ignoreCopyColor = true;
        } else if (graph_.find(action->channel)->parent < 0) {
            graph_.find(action->channel)->parent = action->inheritColorIndex;
            // A copied channel is reached from the one that copies it, so only channels nobody
            // copies start a chain.
            graph_.find(action->inheritColorIndex)->isStart = false;
        }
    }

    for (int start : graph_.keys())
        if (graph_.find(start)->isStart) traverseInheritanceChain(start, channelPulses);
}

// If 5 copies 3 and 3 copies 1, starting at 5 collects 5, 3, 1 and works them out as 1, 3, 5, so
// each copy reads a finished colour.
void ColorChannels::traverseInheritanceChain(int start, const std::vector<PulseEffectAction>& channelPulses) {
    // Up to the root, then each channel after the one it copies.
    chain_.clear();
    for (const InheritanceNode* walk = graph_.find(start); walk;
         walk = walk->parent < 0 ? nullptr : graph_.find(walk->parent))
        chain_.push_back(walk->channel);
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) calculateInheritedColor(*it, channelPulses);
}

void ColorChannels::calculateInheritedColor(int channel,
                                            const std::vector<PulseEffectAction>& channelPulses) {
    ColorAction* action = getColorAction(channel);
    if (!action) return;
    // Chains can share their upper channels; the flag lets the first chain do the work and later
    // ones pass.
    if (action->didProcess || !action->copiesChannel()) {
        action->didProcess = true;
        return;
    }
    // Sprites are allocated one by one, so creating the second cannot move the first.
    ColorActionSprite* parent = getColorSprite(action->inheritColorIndex);
    ColorActionSprite* sprite = getColorSprite(channel);
    // A copy of a channel outside the tables copies white at full opacity.
    engine::Color3B color = parent ? parent->activeColor : engine::colors::kWhite;
    float opacity = parent ? static_cast<float>(parent->opacity) : kOpacityScale;
    // The fade of a copying channel runs from its own start colour to the copied one, not to
    // toColor. With t 0.25, fromOpacity 1 and a parent opacity of 51, the opacity is (0.75 + 0.05)
    // * 255 = 204.
    if (action->duration > 0 && action->elapsed < action->duration) {
        float t = std::clamp(action->elapsed / action->duration, 0.0f, 1.0f);
        color = platform::GameToolbox::multipliedColorValue(action->fromColor, color, t);
        opacity = (action->fromOpacity * (1 - t) + (opacity / kOpacityScale) * t) * kOpacityScale;
    }
    // The shift comes after the fade, so it also applies to the start colour while fading.
    color = platform::GameToolbox::transformColor(color, action->hsv);
    for (const PulseEffectAction& pulse : channelPulses)
        if (pulse.target == channel && pulse.copyColorIndex == 0) color = colorForPulseEffect(color, pulse);
    sprite->activeColor = color;
    sprite->color = color;
    // Copied opacity is scaled by the channel's own: 204 at 0.5 gives 102. Without copyOpacity the
    // parent's value is ignored.
    sprite->opacity = action->copyOpacity ? static_cast<int>(opacity * action->currentOpacity)
                                          : static_cast<int>(action->currentOpacity * kOpacityScale);
    action->didProcess = true;
}

// A background of (20, 30, 40) sums to 90, so the result is 0.6 of the lifted colour and 0.4 of
// the given one. At 150 and above only the lifted colour is used. It reads the background's active
// colour, so processColors must have run for pulses to show.
void ColorChannels::calculateLightBGColor(engine::Color3B color) {
    engine::Color3B bg = getColorSprite(Channel::Background)->activeColor;
    engine::Color3B light =
        platform::GameToolbox::transformColor(bg, 0, kLightBgSaturation, kLightBgBrightness);
    int sum = bg.r + bg.g + bg.b;
    if (sum < kDarkBackgroundSum)
        light = getMixedColor(light, color, static_cast<float>(sum) / static_cast<float>(kDarkBackgroundSum));
    getColorSprite(Channel::LightBackground)->activeColor = light;
}

// The pointers still belong to this object and end with their definitions.
std::vector<ColorAction*> ColorChannels::getAllColorActions() const {
    std::vector<ColorAction*> all;
    for (int channel : actions_.keys()) all.push_back(actions_.find(channel)->get());
    return all;
}

std::vector<ColorActionSprite*> ColorChannels::getAllColorSprites() {
    std::vector<ColorActionSprite*> all;
    for (auto& sprite : sprites_) all.push_back(sprite.get());
    return all;
}

void ColorChannels::reset() {
    actions_.clear();
    actionTable_.fill(nullptr);
    // Sprites are whitened in place and not freed, so pointers to them and the sprite table stay
    // valid.
    for (auto& sprite : sprites_) {
        sprite->color = engine::colors::kWhite;
        sprite->activeColor = engine::colors::kWhite;
        sprite->opacity = kFullOpacity;
    }
}

ColorChannels::Snapshot ColorChannels::snapshot() const {
    Snapshot s;
    for (int channel : actions_.keys()) s.actions.push_back(**actions_.find(channel));
    for (const auto& sprite : sprites_) s.sprites.push_back(*sprite);
    return s;
}

// Puts the saved values into the existing objects where it can, so pointers to definitions that
// are also in the snapshot stay valid. Definitions the snapshot lacks are freed with kept at the
// end.
void ColorChannels::restore(const Snapshot& s) {
    std::vector<std::unique_ptr<ColorAction>> kept(kEffectTableSize);
    for (int channel : actions_.keys())
        kept[static_cast<std::size_t>(channel)] = std::move(*actions_.find(channel));
    actions_.clear();
    actionTable_.fill(nullptr);
    for (const ColorAction& action : s.actions) {
        std::unique_ptr<ColorAction>& stored = kept[static_cast<std::size_t>(action.channel)];
        if (!stored) stored = std::make_unique<ColorAction>();
        *stored = action;
        // The table needs its pointer before the next line moves the owner away.
        actionTable_[action.channel] = stored.get();
        actions_.set(action.channel, std::move(stored));
    }
    for (auto& sprite : sprites_) {
        // The number is kept across the clearing because the sprite table still points here for
        // that channel. Sprites absent from the snapshot end up white and opaque.
        const int channel = sprite->channel;
        *sprite = ColorActionSprite{};
        sprite->channel = channel;
    }
    for (const ColorActionSprite& saved : s.sprites) *getColorSprite(saved.channel) = saved;
}

std::string ColorChannels::getSaveString() const {
    std::string list;
    for (int channel : actions_.keys()) {
        const ColorAction& action = **actions_.find(channel);
        if (!action.differsFromDefault()) continue;
        list += action.getSaveString();
        // Follows each definition, the last one too.
        list += kListSeparator;
    }
    return list;
}

// Adds to what is there: channels not named in the text stay as they are, and a channel named
// twice takes the later definition. The fresh action starts at channel 0, which lets the record
// supply the number.
void ColorChannels::setupFromString(std::string_view text) {
    for (const std::string& piece : platform::splitAtCharacters(text, kListSeparator)) {
        ColorAction action;
        action.setupFromString(piece);
        setColorAction(action, action.channel);
    }
}

}  // namespace gameplay
