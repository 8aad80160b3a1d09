#include "editor/layer/preview/ColorPreview.h"

#include <algorithm>
#include <map>

#include "editor/layer/preview/EditorVisibility.h"
#include "state/levels/ColorChannelData.h"

namespace editor {

namespace {

using gameplay::ColorAction;
using gameplay::ColorActionSprite;
namespace ch = state::ColorChannelID;

constexpr float kOpacityScale = 255;

// Triggers whose channel is fixed, and whether they may tint the ground too.
struct FixedTarget {
    int key;
    int channel;
};
constexpr FixedTarget kFixedTargets[] = {
    {29, ch::Background}, {30, ch::Ground}, {900, ch::Ground2}, {105, ch::Object}};
constexpr int kBackgroundTrigger = 29;

bool inTables(int channel) {
    return channel >= 1 && channel < gameplay::kEffectTableSize;
}

// Starts a fade on the channel from where its display state stands now.
void startFade(gameplay::ZVEffectManager& fx, int channel, engine::Color3B to, float duration, bool blend,
               float opacity, const platform::HSVValue& hsv, int copied, bool copyOpacity) {
    ColorActionSprite* sprite = fx.getColorSprite(channel);
    if (!sprite) return;
    ColorAction a = ColorAction::create(sprite->color, to, duration, blend, -1,
                                        static_cast<float>(sprite->opacity) / kOpacityScale, opacity);
    a.hsv = hsv;
    a.inheritColorIndex = inTables(copied) ? copied : 0;
    a.copyOpacity = copyOpacity;
    a.channel = channel;
    if (ColorAction* stored = fx.setColorAction(a, channel)) {
        stored->resetAction();
        stored->step(0);
    }
}

// Runs the channel's fade for `elapsed` seconds from its start and shows the result.
void runFadeFor(gameplay::ZVEffectManager& fx, int channel, float elapsed) {
    ColorAction* action = fx.getColorAction(channel);
    ColorActionSprite* sprite = fx.getColorSprite(channel);
    if (!action || !sprite) return;
    action->resetAction();
    action->step(std::max(0.0f, elapsed));
    if (action->copiesChannel()) return;
    sprite->color = action->currentColor;
    sprite->opacity = static_cast<int>(action->currentOpacity * kOpacityScale);
}

void loadLevelChannels(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in) {
    fx.channels().reset();
    if (in.level)
        for (const state::ColorChannelData& c : in.level->colorChannels()) {
            if (!c.hasValidIds()) continue;
            startFade(fx, c.channel, c.fromColor, 0, c.blending, c.fromOpacity, c.hsv, c.copiedChannel,
                      c.copyOpacity);
            if (ColorAction* stored = fx.getColorAction(c.channel)) stored->playerLink = c.playerLink;
        }
    startFade(fx, ch::Player1, in.player1, 0, true, 1, {}, 0, false);
    startFade(fx, ch::Player2, in.player2, 0, true, 1, {}, 0, false);
    fx.updateColors(in.player1, in.player2);
    for (gameplay::ColorAction* a : fx.channels().getAllColorActions()) runFadeFor(fx, a->channel, 0);
}

// Whether a trigger of a sorted list is still to be considered at the reference x: the walk over
// x-triggers ends at the first one further right than the look-ahead.
bool walkEnds(objects::EffectGameObject* t, float referenceX) {
    return t->activation().waitsForX() && t->spawnXPosition() > referenceX + kTriggerLookAhead;
}

// Pulses still running at the reference time, each as far into its run as the time since its x.
void previewPulses(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in, float now) {
    struct Running {
        objects::EffectGameObject* trigger;
        float elapsed;
    };
    std::vector<Running> running;
    for (objects::EffectGameObject* t : *in.pulses) {
        if (walkEnds(t, in.referenceX)) break;
        if (!in.isActive(t, in.referenceX)) continue;
        const objects::TriggerSettings& s = t->settings();
        float elapsed = now - in.timeForX(t->spawnXPosition());
        if (gameplay::PulseEffectAction::valueForDelta(elapsed, s.fadeInTime, s.holdTime, s.fadeOutTime) > 0)
            running.push_back({t, elapsed});
    }
    // Started oldest first and stepped between starts, so each pulse has run exactly its own time.
    std::stable_sort(running.begin(), running.end(),
                     [](const Running& a, const Running& b) { return a.elapsed > b.elapsed; });
    for (std::size_t i = 0; i < running.size(); ++i) {
        const objects::TriggerSettings& s = running[i].trigger->settings();
        fx.runPulseEffect(
            s.targetID, s.pulseTargetType == 1, s.fadeInTime, s.holdTime, s.fadeOutTime,
            s.pulseMode == 0 ? gameplay::PulseEffectType::Color : gameplay::PulseEffectType::Hsv, s.tintColor,
            s.hsvValue, s.copyColorIdx, s.groupMainOnly, s.groupSecondaryOnly);
        float next = i + 1 < running.size() ? running[i + 1].elapsed : 0;
        fx.updateEffects(running[i].elapsed - next);
    }
}

// A group's fade from an alpha trigger, run up to the reference time or to where the next trigger
// on the group takes over.
void runFade(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in, objects::EffectGameObject* t,
             objects::EffectGameObject* next, float now) {
    const objects::TriggerSettings& s = t->settings();
    float start = in.timeForX(t->spawnXPosition());
    float end = next ? std::min(now, in.timeForX(next->spawnXPosition())) : now;
    if (gameplay::OpacityEffectAction* fade =
            fx.runOpacityActionOnGroup(s.targetID, s.effectDuration, s.targetOpacity))
        fade->step(std::max(0.0f, std::min(end - start, s.effectDuration)));
}

void previewOpacity(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in, float now) {
    std::map<int, objects::EffectGameObject*> last;  // the last alpha trigger seen per group
    for (objects::EffectGameObject* t : *in.alphas) {
        if (walkEnds(t, in.referenceX)) break;
        if (!in.isActive(t, in.referenceX)) continue;
        auto [it, fresh] = last.try_emplace(t->getTargetID(), t);
        if (!fresh) {
            runFade(fx, in, it->second, t, now);
            it->second = t;
        }
    }
    for (const auto& [group, t] : last) runFade(fx, in, t, nullptr, now);
    fx.updateActiveOpacityEffects();
}

}  // namespace

std::vector<DrivenChannel> channelsDrivenBy(const objects::EffectGameObject& t) {
    const objects::TriggerSettings& s = t.settings();
    int key = t.getObjectKey();
    for (const FixedTarget& f : kFixedTargets)
        if (f.key == key) {
            float opacity = f.channel == ch::Object ? s.targetOpacity : 1;
            std::vector<DrivenChannel> out{{f.channel, false, opacity}};
            if (key == kBackgroundTrigger && s.tintGround) out.push_back({ch::Ground, false, 1});
            return out;
        }
    int channel = t.getTargetColorIndex();
    if (!inTables(channel)) return {};
    return {{channel, s.customColorBlend, s.targetOpacity}};
}

void previewLevelColors(gameplay::ZVEffectManager& fx, const ColorPreviewInput& in) {
    loadLevelChannels(fx, in);
    // Song time at which the fade now running on each channel began.
    std::map<int, float> startedAt;
    if (in.triggers)
        for (objects::EffectGameObject* t : *in.triggers) {
            if (walkEnds(t, in.referenceX)) break;
            if (!in.isActive(t, in.referenceX)) continue;
            const objects::TriggerSettings& s = t->settings();
            float ts = in.timeForX(t->spawnXPosition());
            engine::Color3B to = s.copyPlayerColor1   ? in.player1
                                 : s.copyPlayerColor2 ? in.player2
                                                      : s.tintColor;
            for (const DrivenChannel& d : channelsDrivenBy(*t)) {
                // A later trigger cuts the earlier fade where it starts.
                if (auto it = startedAt.find(d.channel); it != startedAt.end())
                    runFadeFor(fx, d.channel, ts - it->second);
                startFade(fx, d.channel, to, s.effectDuration, d.blending, d.opacity, s.hsvValue,
                          s.copyColorIdx, s.copyOpacity);
                startedAt[d.channel] = ts;
            }
        }
    float now = in.timeForX(in.referenceX);
    if (in.pulses) previewPulses(fx, in, now);
    for (const auto& [channel, ts] : startedAt) runFadeFor(fx, channel, now - ts);
    fx.processColors();
    if (in.alphas) previewOpacity(fx, in, now);
    fx.calculateLightBGColor(fx.activeColorForIndex(ch::Player1));
}

}  // namespace editor
