/*
 * Turns a type's definitions into cached animations, then into one entry per animation for a
 * single sprite, and decides by priority which entry plays. The cached objects are shared by all
 * sprites of a type, while the actions wrapped around them belong to one manager. A request enters
 * through runAnimation, which starts it or offers it to the queue. The end of a one-shot animation
 * is reported to the owner, and a call to finishAnimation starts what was queued. The owner is
 * held weakly and checked before use.
 */
#include "ui/sprites/SpriteAnimationManager.h"

#include <cstdio>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/text/StringSplit.h"
#include "ui/sprites/AnimatedSprite.h"
#include "ui/sprites/DictionaryValues.h"
#include "ui/sprites/ObjectManager.h"

namespace ui {

using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

std::string cacheName(std::string_view type, const std::string& animation) {
    return std::string(type) + "_" + animation;
}

// Pads the number to three digits: base "robot_run" and number 7 give "robot_run_007.png".
std::string frameName(const std::string& base, int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%03d.png", number);
    return base + buf;
}

// A frame name shown on the part sprite, or the sprite frame of that name.
Object* frameObject(const std::string& name, bool usesParts) {
    // Part frames are only names at this point and are looked up when shown, so this branch does
    // not return null. A sprite frame that the cache does not know does.
    if (usesParts) {
        String* s = String::create(name);
        s->setObjType(kPartFrameType);
        return s;
    }
    engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(name);
    if (f) f->setObjType(kSpriteFrameType);
    return f;
}

Dictionary* animationsOf(std::string_view type) {
    Dictionary* def = ObjectManager::instance()->getDefinition(type);
    return def ? def->get<Dictionary>("animations") : nullptr;
}

}  // namespace

void SpriteAnimationManager::createAnimations(std::string_view type) {
    ObjectManager* objects = ObjectManager::instance();
    if (objects->animLoaded(type)) return;
    // Marked before the definition is looked up, so a type without animations is not tried again
    // either.
    objects->setLoaded(type);
    Dictionary* animations = animationsOf(type);
    if (!animations) return;
    for (const std::string& name : animations->allKeys()) {
        const Dictionary* a = animations->get<Dictionary>(name);
        if (!a) continue;
        const bool parts = dictFlag(a, "usesParts");
        std::string base = a->valueForKey("animFrameName");
        // Without an explicit frame name the cache name serves as the base, so type "robot" and
        // animation "run" look for robot_run_001.png and so on.
        if (base.empty()) base = cacheName(type, name);

        const std::string& single = a->valueForKey("singleFrame");
        if (!single.empty()) {
            // A single frame is cached directly under the animation's name, without an Animation
            // around it; loadAnimations tells the two apart by their class. The name is used as
            // written, with no number added.
            if (Object* frame = frameObject(single, parts))
                engine::AnimationCache::get()->addAnimation(frame, cacheName(type, name));
            continue;
        }
        std::vector<int> numbers;
        // With "other" set, "frames" is a list of numbers played as written, so "1 3 3 5" repeats
        // frame 3. Otherwise it is a count, and 3 gives 1, 2, 3.
        if (dictFlag(a, "other")) {
            for (const std::string& n : platform::splitAtCharacters(a->valueForKey("frames"), " "))
                if (!n.empty()) numbers.push_back(String(n).intValue());
        } else {
            for (int k = 1; k <= dictInt(a, "frames"); ++k) numbers.push_back(k);
        }
        std::vector<Object*> frames;
        for (int k : numbers)
            if (Object* frame = frameObject(frameName(base, k), parts)) frames.push_back(frame);
        engine::AnimationCache::get()->addAnimation(
            engine::Animation::createWithFrames(frames, dictFloat(a, "delay")), cacheName(type, name));
    }
}

SpriteAnimationManager* SpriteAnimationManager::createWithOwner(AnimatedSprite* owner,
                                                                std::string_view type) {
    auto* m = new SpriteAnimationManager();
    m->initWithOwner(owner, type);
    m->autorelease();
    return m;
}

// The order matters: loadAnimations reads from the cache what createAnimations puts there.
bool SpriteAnimationManager::initWithOwner(AnimatedSprite* owner, std::string_view type) {
    owner_ = owner;
    resetAnimState();
    createAnimations(type);
    loadAnimations(type);
    return true;
}

void SpriteAnimationManager::loadAnimations(std::string_view type) {
    Dictionary* animations = animationsOf(type);
    if (!animations) return;
    for (const std::string& name : animations->allKeys()) {
        const Dictionary* a = animations->get<Dictionary>(name);
        if (!a) continue;
        Entry e;
        e.prio = dictInt(a, "prio");
        e.mode = dictFlag(a, "usesParts") ? SpriteMode::Parts : SpriteMode::Frames;
        const std::string& sound = a->valueForKey("sound");
        // A sound of "0" means no sound, just like an empty one.
        if (!sound.empty() && sound != "0") {
            e.sound = sound;
            e.soundDelay = dictFloat(a, "soundDelay");
        }
        Object* cached = engine::AnimationCache::get()->objectByName(cacheName(type, name));
        // An animation that is not cached, or has no frames, gets no entry. Lookups then return
        // the defaults: priority 99, mode None and null objects.
        if (!cached) continue;
        auto* animation = dynamic_cast<engine::Animation*>(cached);
        if (!animation) {
            cached->setObjType(kSpriteFrameType);
            e.singleFrame = true;
            e.runnable = e.firstFrame = cached;
        } else {
            if (animation->getFrames().empty()) continue;
            e.firstFrame = animation->getFrames().front()->getSpriteFrame();
            // Kept apart from the runnable so that updateAnimationSpeed can reach the Animate
            // inside whatever wraps it.
            e.animate = engine::Animate::create(animation);
            engine::FiniteTimeAction* animate = e.animate.get();
            // A looped animation has no end, and a "dontPlayNext" one ends without a report. Only
            // the remaining kind gets a callback after its last frame; "looped" wins if both flags
            // are set.
            if (dictFlag(a, "looped"))
                e.runnable = engine::create<engine::RepeatForever>(animate);
            else if (dictFlag(a, "dontPlayNext"))
                e.runnable = animate;
            else
                e.runnable = engine::create<engine::Sequence>(
                    animate, engine::create<engine::CallFunc>([this] { animationFinished(); }));
        }
        storeAnimation(name, std::move(e));
    }
}

void SpriteAnimationManager::storeAnimation(const std::string& name, Entry entry) {
    animations_[name] = std::move(entry);
}

const SpriteAnimationManager::Entry* SpriteAnimationManager::find(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// The placeholder for no animation normally has no entry, so it too gets 99 and gives way to any
// request with a priority up to 99.
int SpriteAnimationManager::getPrio(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->prio : kUnknownAnimationPrio;
}

SpriteMode SpriteAnimationManager::getAnimType(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->mode : SpriteMode::None;
}

Object* SpriteAnimationManager::getAnimation(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->runnable.get() : nullptr;
}

Object* SpriteAnimationManager::getFirstFrame(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->firstFrame.get() : nullptr;
}

std::string SpriteAnimationManager::getSound(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->sound : std::string();
}

// With priority 2 active, a request of priority 5 is queued, while one of priority 2 or 1 takes
// over and the displaced animation is offered to the queue. Equal priorities therefore favour the
// newer request.
void SpriteAnimationManager::runAnimation(const std::string& name) {
    if (name == activeAnimation_) return;
    if (getPrio(activeAnimation_) < getPrio(name)) {
        queueAnimation(name);
        return;
    }
    queueAnimation(activeAnimation_);
    executeAnimation(name);
}

void SpriteAnimationManager::queueAnimation(const std::string& name) {
    // The single place goes to the more important name, and on a tie to the later one; the loser
    // is dropped. An empty queue counts as 99.
    if (getPrio(queuedAnimation_) >= getPrio(name)) queuedAnimation_ = name;
}

// The finished name is first taken out of the queue, so it is not started again. If another
// animation is active by now, the queue is left waiting.
void SpriteAnimationManager::finishAnimation(const std::string& name) {
    if (queuedAnimation_ == name) queuedAnimation_ = kNoAnimation;
    if (activeAnimation_ == name) runQueuedAnimation();
}

void SpriteAnimationManager::runQueuedAnimation() {
    if (queuedAnimation_ == kNoAnimation) return;
    // The copy is needed because the queue is cleared before the start, and executeAnimation takes
    // its name by reference.
    std::string next = queuedAnimation_;
    queuedAnimation_ = kNoAnimation;
    executeAnimation(next);
}

void SpriteAnimationManager::executeAnimation(const std::string& name) {
    AnimatedSprite* owner = owner_.get();
    if (name == activeAnimation_ || !owner) return;
    // Actions are stopped before the mode switch, since getSprite may return the other sprite
    // afterwards.
    if (engine::Sprite* shown = owner->getSprite()) shown->stopAllActions();
    // Set before the lookup, so an unknown name also becomes active, with nothing playing.
    activeAnimation_ = name;
    const Entry* e = find(name);
    if (!e) return;
    if (!e->sound.empty() && e->soundDelay == 0) playSound(e->sound);

    const SpriteMode before = owner->getActiveSpriteMode();
    owner->willPlayAnimation();
    owner->switchToMode(e->mode);
    engine::Sprite* shown = owner->getSprite();
    if (!shown) return;
    // A single frame runs no action, so its end is never reported and it stays active until
    // something replaces it.
    if (e->singleFrame) {
        shown->setDisplayFrame(e->firstFrame);
        return;
    }
    // After a mode switch the sprite coming into view may still hold an old picture, so the first
    // frame is set without waiting for the action.
    if (before != e->mode || name == "spawn") shown->setDisplayFrame(e->firstFrame);
    auto* action = static_cast<engine::Action*>(e->runnable.get());
    action->setTag(kAnimationActionTag);
    shown->runAction(action);
}

// Only passes the name on; the active name and the queue do not change here.
void SpriteAnimationManager::animationFinished() {
    if (AnimatedSprite* owner = owner_.get()) owner->animationFinished(activeAnimation_);
}

// Stops both sprites, not just the shown one. The queued name is kept.
void SpriteAnimationManager::stopAnimations() {
    activeAnimation_ = kNoAnimation;
    AnimatedSprite* owner = owner_.get();
    if (!owner) return;
    if (owner->getAnimatedSprite()) owner->getAnimatedSprite()->stopAllActions();
    if (owner->getNormalSprite()) owner->getNormalSprite()->stopAllActions();
}

void SpriteAnimationManager::updateAnimationSpeed(float factor) {
    for (auto& [name, e] : animations_)
        if (e.animate) e.animate->setSpeedMod(factor);
}

void SpriteAnimationManager::offsetCurrentAnimation(float seconds) {
    AnimatedSprite* owner = owner_.get();
    engine::Sprite* shown = owner ? owner->getSprite() : nullptr;
    engine::Action* action = shown ? shown->getActionByTag(kAnimationActionTag) : nullptr;
    if (!action) return;
    // An action that has not ticked yet gets a step of zero first, so the offset arrives as its
    // second tick and not as its first.
    if (auto* interval = dynamic_cast<engine::ActionInterval*>(action);
        interval && interval->isFirstTickPending())
        action->step(0);
    action->step(seconds);
}

}  // namespace ui
