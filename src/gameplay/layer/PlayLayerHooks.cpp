// The operations triggers reach the play layer by: spawning and toggling
// groups, starting a channel's colour change, state objects and pulses.

#include <algorithm>

#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

void PlayLayer::spawnGroup(int group) {
    spawner_->spawn(group);
}

// A delay of zero or less spawns within this call; a positive one is handed to the effects to wait
// out.
void PlayLayer::spawnGroup(int group, float delay) {
    if (delay <= 0)
        spawnGroup(group);
    else
        effects_.spawnGroup(group, delay);
}

void PlayLayer::toggleGroup(int group, bool enable) {
    if (!GroupIndex::isGroupId(group)) return;
    // Asking for the state a group already has ends here, so its objects are told only about real
    // changes.
    if (effects_.isGroupEnabled(group) == enable) return;
    // The objects are told before the group's flag changes, so during these calls isGroupEnabled
    // still gives the old state.
    for (LevelObject* entry : groups_.group(group)) {
        if (enable)
            entry->object()->groupWasEnabled();
        else
            entry->object()->groupWasDisabled();
    }
    effects_.toggleGroup(group, enable);
}

// Starts a channel's colour change from the colour and opacity it has now. The new action takes
// over the old one's player link, while blending, HSV shift and copied channel come from the
// arguments.
void PlayLayer::updateColor(engine::Color3B color, float duration, int channel, bool blend, float opacity,
                            const platform::HSVValue& hsv, int copyColor, bool copyOpacity) {
    ColorActionSprite* sprite = effects_.getColorSprite(channel);
    if (!sprite) return;
    ColorAction* old = effects_.getColorAction(channel);
    // Blending and link are read out before setColorAction puts the new action in the old one's
    // place. A channel without an action counts as not blending.
    const bool oldBlend = old && old->blending;
    const int link = old ? old->playerLink : static_cast<int>(PlayerColorLink::None);
    ColorAction a = ColorAction::create(sprite->color, color, duration, blend, link,
                                        static_cast<float>(sprite->opacity) / 255, opacity);
    a.hsv = hsv;
    a.inheritColorIndex = copyColor;
    a.copyOpacity = copyOpacity;
    a.channel = channel;
    if (ColorAction* stored = effects_.setColorAction(a, channel)) {
        // The stored action is rewound and stepped by zero time, so it is evaluated at its start
        // without using up any of its duration.
        stored->resetAction();
        stored->step(0);
    }
    // The next culling pass receives the channel through this list, and updateVisibility empties
    // it once the pass has taken it.
    if (blend != oldBlend) changedChannels_.push_back(channel);
    // An instant change with a fixed colour is written straight into the channel, with an opacity
    // of 0.5 stored as 127. A copied colour depends on another channel, so no fixed value is
    // written for it.
    if (duration <= 0 && copyColor == 0) {
        sprite->color = color;
        sprite->opacity = static_cast<int>(opacity * 255);
    }
}

void PlayLayer::runPulseEffect(int target, bool targetIsGroup, float fadeIn, float hold, float fadeOut,
                               int pulseType, engine::Color3B color, const platform::HSVValue& hsv,
                               int copyColor, bool mainOnly, bool detailOnly) {
    effects_.runPulseEffect(target, targetIsGroup, fadeIn, hold, fadeOut,
                            static_cast<PulseEffectType>(pulseType), color, hsv, copyColor, mainOnly,
                            detailOnly);
}

// An object is listed once however often it registers, otherwise it would get updateState twice a
// frame. The list holds plain pointers, so an object must unregister before it is destroyed.
void PlayLayer::registerStateObject(objects::GameObject* object) {
    if (std::find(stateObjects_.begin(), stateObjects_.end(), object) == stateObjects_.end())
        stateObjects_.push_back(object);
}

void PlayLayer::unregisterStateObject(objects::GameObject* object) {
    stateObjects_.erase(std::remove(stateObjects_.begin(), stateObjects_.end(), object), stateObjects_.end());
}

void PlayLayer::pushButton(int button, bool playerOneSide) {
    step_.pushButton(button, playerOneSide);
}

void PlayLayer::releaseButton(int button, bool playerOneSide) {
    step_.releaseButton(button, playerOneSide);
}

void PlayLayer::recordAction(bool press, PlayerMotion& motion) {
    // A motion that belongs to no player of this layer is not recorded.
    if (PlayerObject* p = playerFor(motion)) input_.recordAction(press, p->getID());
}

void PlayLayer::setupReplay(std::string_view record) {
    // Outside playback the record is ignored.
    if (!playbackMode_) return;
    input_.setupReplay(record);
}

}  // namespace gameplay

namespace gameplay {

engine::ParticleSystem* PlayLayer::createParticle(int objectKey, std::string_view file, int tag,
                                                  int positionType) {
    ParticlePools* pools = screenFx_.pools();
    // Without particle pools the caller gets null and has to cope with having no system; the same
    // holds for claimParticle and spawnParticle.
    return pools ? pools->createParticle(objectKey, std::string(file), tag, positionType) : nullptr;
}

engine::ParticleSystem* PlayLayer::claimParticle(const std::string& key) {
    ParticlePools* pools = screenFx_.pools();
    return pools ? pools->claimParticle(key) : nullptr;
}

void PlayLayer::unclaimParticle(const std::string& key, engine::ParticleSystem* system) {
    if (ParticlePools* pools = screenFx_.pools()) pools->unclaimParticle(key, system);
}

engine::ParticleSystem* PlayLayer::spawnParticle(std::string_view file, int z, int positionType,
                                                 engine::Vec2 point) {
    ParticlePools* pools = screenFx_.pools();
    return pools ? pools->spawnParticle(std::string(file), z, positionType, point) : nullptr;
}

}  // namespace gameplay

namespace gameplay {

// The layer keeps a reference to the wave and becomes its delegate, so that
// circleWaveWillBeRemoved can let go of it when the wave ends.
void PlayLayer::addCircle(ui::CircleWave* wave) {
    if (!wave) return;
    wave->setDelegate(this);
    circleWaves_.emplace_back(wave);
}

void PlayLayer::circleWaveWillBeRemoved(ui::CircleWave* wave) {
    std::erase_if(circleWaves_, [wave](const engine::Ref<ui::CircleWave>& w) { return w.get() == wave; });
}

void PlayLayer::updateEffectPositions() {
    // The copy keeps the loop valid if a wave is removed during its update, and its references
    // keep that wave alive until the loop is over.
    for (const engine::Ref<ui::CircleWave>& wave : std::vector<engine::Ref<ui::CircleWave>>(circleWaves_))
        wave->updatePosition(0);
}

engine::Color3B PlayLayer::getPlayer1GlowColor() {
    const PlayerVisuals* p1 = pictures_.of(1);
    // White stands in when the first player has no picture.
    return p1 ? p1->getGlowColor1() : engine::colors::kWhite;
}

void PlayLayer::disableMenu() {
    PlayOverlays::get().setHudMenuEnabled(false);
}

}  // namespace gameplay
